// The output validator's report for the verdicts that the comparator never
// gives: partial credit, and a comment left empty. `finish` ends the process,
// so each row is a death test; judgemessage.txt is read after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "runtime/readers.h"
#include "runtime/feedback/feedback_folder.h"
#include "runtime/verdict.h"
#include "support/cp866.h"
#include "support/report.h"
#include "support/test_folder.h"
#include "support/vocabulary.h"

namespace {

using test_support::feedback_file;
using test_support::partial_credit;
using namespace test_support::texts;

struct Row {
    const char* name;
    VerdictCode code;
    const char* comment;
    int status;
    std::string judge_message;
};

const Row rows[] = {
    {"partial_credit_without_a_number", verdict_partial_credit, "half", 43, feedback_file(partial_credit(""), "half")},
    {"partial_credit_numbered", 7, "", 43, feedback_file(partial_credit("1"), "")},
    {"partial_credit_most_negative", -128, "", 43, feedback_file(partial_credit("-134"), "")},
    {"wrong_answer_with_empty_comment", verdict_wrong_answer, "", 43, feedback_file(wrong_answer, "")},
};

class ValidatorReport : public test_support::FolderTest {};

TEST_F(ValidatorReport, WritesVerdictAndCommentToJudgeMessage) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string directory = folder + "/";
        // The feedback directory as the judge names it: argument 3.
        char* arguments[] = {const_cast<char*>("validator"), nullptr, nullptr, const_cast<char*>(directory.c_str())};
        platform::keep_command_line(4, arguments);
        runtime_detail::feedback_folder_found = true;
        std::filesystem::remove(directory + test_support::judge_message_name);
        EXPECT_EXIT(finish(row.code, outside_text(row.comment)), ::testing::ExitedWithCode(row.status),
                    ::testing::Eq(std::string()));
        std::ifstream file(directory + test_support::judge_message_name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(row.judge_message, bytes.str());
    }
}

// A main body that ends before it starts up: there is no feedback directory
// yet, and the report must not land in the current folder or in the folder
// that the command line names before start-up has looked at it.
TEST_F(ValidatorReport, ReportBeforeStartUpIsACheckerErrorOnTheConsole) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    const std::string directory = folder + "/";
    char* arguments[] = {const_cast<char*>("validator"), nullptr, nullptr, const_cast<char*>(directory.c_str())};
    const int counts[] = {1, 4};
    for (int count : counts) {
        SCOPED_TRACE(count);
        platform::keep_command_line(count, arguments);
        runtime_detail::feedback_folder_found = false;
        EXPECT_EXIT(
            {
                std::filesystem::current_path(folder);
                finish(verdict_wrong_answer, outside_text("early"));
            },
            ::testing::ExitedWithCode(1),
            ::testing::Eq(test_support::console_line(checker_error, test_support::cp866("Результат проверки сообщён до вызова start_up"))));
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

// The jury's message to the team goes alone to teammessage.txt, in UTF-8,
// beside any verdict but a checker error, which the team never sees.
TEST_F(ValidatorReport, WritesTheTeamMessageBesideTheVerdict) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    struct TeamRow { const char* name; VerdictCode code; int status; bool written; };
    const TeamRow team_rows[] = {
        {"accepted", verdict_ok, 42, true},
        {"rejected", verdict_wrong_answer, 43, true},
        {"not_beside_a_checker_error", verdict_checker_error, 1, false},
    };
    const std::string directory = folder + "/";
    char* arguments[] = {const_cast<char*>("validator"), nullptr, nullptr, const_cast<char*>(directory.c_str())};
    for (const TeamRow& row : team_rows) {
        SCOPED_TRACE(row.name);
        platform::keep_command_line(4, arguments);
        runtime_detail::feedback_folder_found = true;
        std::filesystem::remove(directory + "teammessage.txt");
        // finish(verdict_ok) looks for extra output in the global output stream.
        output_stream.set_end(true);
        EXPECT_EXIT(
            {
                tell_team(message(::cp866("Ответ "), 42, " ≤ ", 1.5));
                finish(row.code, outside_text("for the jury"));
            },
            ::testing::ExitedWithCode(row.status), "");
        output_stream.set_end(false);
        std::ifstream file(directory + "teammessage.txt", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(bytes.str(), row.written ? "Ответ 42 ≤ 1.5" : "");
        EXPECT_EQ(std::filesystem::exists(directory + "teammessage.txt"), row.written);
    }
}

// Both files take a comment past 255 bytes, up to 4096, and cut it
// between characters: the team's here ends before a "≤" that the cut would
// split.
TEST_F(ValidatorReport, WritesLongCommentsWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    const std::string directory = folder + "/";
    char* arguments[] = {const_cast<char*>("validator"), nullptr, nullptr, const_cast<char*>(directory.c_str())};
    platform::keep_command_line(4, arguments);
    runtime_detail::feedback_folder_found = true;
    const std::string jury(5000, 'j');
    const std::string team(4094, 't');
    EXPECT_EXIT(
        {
            tell_team(message(team.c_str(), "≤≤"));
            finish(verdict_wrong_answer, message(jury.c_str()));
        },
        ::testing::ExitedWithCode(43), "");
    auto contents = [&directory](const std::string& name) {
        std::ifstream file(directory + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    };
    EXPECT_EQ(contents(test_support::judge_message_name), feedback_file(wrong_answer, jury.substr(0, 4096)));
    EXPECT_EQ(contents("teammessage.txt"), team);
}

}  // namespace
