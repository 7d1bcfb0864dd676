// The output validator's report for the verdicts that the comparator never
// gives: partial credit, and a comment left empty. `finish` ends the process,
// so each row is a death test; judgemessage.txt is read after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "runtime/validator/feedback_folder.h"
#include "runtime/verdict.h"
#include "support/test_folder.h"

namespace {

struct Row {
    const char* name;
    VerdictCode code;
    const char* comment;
    int status;
    const char* judge_message;  // UTF-8
};

const Row rows[] = {
    {"partial_credit_without_a_number", verdict_partial_credit, "half", 43, "PC Частично верный ответ half"},
    {"partial_credit_numbered", 7, "", 43, "PC1 Частично верный ответ"},
    {"partial_credit_most_negative", -128, "", 43, "PC-134 Частично верный ответ"},
    {"wrong_answer_with_empty_comment", verdict_wrong_answer, "", 43, "WA Неверный ответ"},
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
        std::filesystem::remove(directory + "judgemessage.txt");
        EXPECT_EXIT(finish(row.code, outside_text(row.comment)), ::testing::ExitedWithCode(row.status),
                    ::testing::Eq(std::string()));
        std::ifstream file(directory + "judgemessage.txt", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        EXPECT_EQ(row.judge_message, bytes.str());
    }
}

}  // namespace
