// The output validator's flags and score: the tolerance flags read from the
// arguments after the feedback directory, and score.txt beside the
// accepting exit status. Each failure and each score is a death test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/readers.h"
#include "runtime/feedback/feedback_folder.h"
#include "support/test_folder.h"

namespace {

// Each test hands the runtime an argument list through command_line, which must run before the
// judge calls, then checks the flags read or the file left in the feedback directory. The calls
// that end the process run inside EXPECT_EXIT, in a child process, so the test itself goes on and
// reads through file() what the child wrote.
class ValidatorReaders : public test_support::FolderTest {
protected:
    // The command line of a validator with `flags` after its feedback
    // directory, kept for the runtime as the judge would give it.
    void command_line(const std::vector<std::string>& flags) {
        directory = folder + "/";
        words = {"validator", "in", "ans", directory};
        words.insert(words.end(), flags.begin(), flags.end());
        pointers.clear();
        // Taken only once words is complete: growing the vector may move its strings, and pointers
        // to their characters would dangle.
        for (std::string& word : words) pointers.push_back(word.data());
        platform::keep_command_line(static_cast<int>(pointers.size()), pointers.data());
        runtime_detail::feedback_folder_found = true;
    }
    // A file that is missing reads as empty, so an expected "" holds whether the file is absent or
    // has no bytes.
    std::string file(const char* name) {
        std::ifstream in(directory + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Members, not locals, because pointers holds addresses into words and the runtime reads them
    // after command_line has returned.
    std::string directory;
    std::vector<std::string> words;
    std::vector<char*> pointers;
};

TEST_F(ValidatorReaders, ToleranceFlags) {
#ifdef _WIN32
    GTEST_SKIP() << "the flags are arguments, and Windows reads a process's own command line";
#endif
    const Tolerance fallback = tolerance("1e-6", nullptr);
    command_line({"case_sensitive", "float_relative_tolerance", "0.5"});
    EXPECT_EQ(judge_flags().count, 3);
    EXPECT_STREQ(judge_flag(judge_flags(), 0), "case_sensitive");
    Tolerance relative = judge_tolerance(fallback);
    EXPECT_FALSE(relative.has_absolute);
    EXPECT_TRUE(relative.has_relative);
    command_line({"float_tolerance", "1e-3"});
    Tolerance both = judge_tolerance(fallback);
    EXPECT_TRUE(both.has_absolute && both.has_relative);
    command_line({"space_change_sensitive"});
    EXPECT_TRUE(judge_tolerance(fallback).has_absolute);
    EXPECT_FALSE(judge_tolerance(fallback).has_relative);
    // The main body's own flags, named, beside the judge's.
    command_line({"verbose", "points", "float_tolerance", "float_tolerance", "1e-3"});
    EXPECT_TRUE(judge_tolerance(fallback, {"verbose"}, {"points"}).has_relative);

    struct Row { const char* name; std::vector<std::string> flags; std::string error; };  // UTF-8
    const Row rows[] = {
        {"value_missing", {"float_absolute_tolerance"}, std::string("Нет значения флага ") + "float_absolute_tolerance"},
        {"value_malformed", {"float_tolerance", "1e-6x"}, std::string("Неверное значение флага ") + "float_tolerance"},
        {"value_negative", {"float_relative_tolerance", "-1"}, std::string("Неверное значение флага ") + "float_relative_tolerance"},
        {"given_twice", {"float_absolute_tolerance", "1", "float_absolute_tolerance", "2"},
         std::string("Флаг задан дважды: ") + "float_absolute_tolerance"},
        {"beside_another", {"float_relative_tolerance", "1", "float_tolerance", "2"},
         std::string("Флаг float_tolerance задан вместе с флагом ") + "float_relative_tolerance"},
        // A misspelt flag would leave the fallback in force.
        {"misspelt", {"float_tolerence", "1e-6"}, std::string("Неизвестный флаг ") + "float_tolerence"},
        {"own_flag_not_named", {"case_sensitive", "verbose"}, std::string("Неизвестный флаг ") + "verbose"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        command_line(row.flags);
        std::filesystem::remove(directory + "judgeerror.txt");
        EXPECT_EXIT(judge_tolerance(fallback), ::testing::ExitedWithCode(1), ::testing::ContainsRegex(""));
        EXPECT_EQ(file("judgeerror.txt"), "ОШИБКА " + row.error);
    }
}

TEST_F(ValidatorReaders, JurysUtf8TextGoesIntoTheJudgeMessageAsItIs) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    command_line({});
    EXPECT_EXIT(finish(verdict_wrong_answer, jury_text("x ≤ 5, ") + integer_text(-7) + outside_text(" ") + real_text(0.1)),
                ::testing::ExitedWithCode(43), ::testing::Eq(std::string()));
    // Code page 866 has no ≤, so the sign arrives only if the jury's bytes skip that conversion.
    EXPECT_EQ(file("judgemessage.txt"), "WA Неверный ответ x ≤ 5, -7 0.1");
}

TEST_F(ValidatorReaders, ScoreGoesIntoScoreTxt) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    // finish(verdict_ok) looks for extra output in the global output stream.
    output_stream.set_end(true);
    struct Row { long long points; long long maximum; int status; const char* score; };
    // Any points above zero exit with 42, even below the maximum, and are written as plain digits;
    // zero exits with 43 and leaves no score.
    const Row rows[] = {{3, 10, 42, "3"}, {10, 10, 42, "10"}, {1000000, 1000001, 42, "1000000"}, {0, 10, 43, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.points);
        command_line({});
        // The last row needs this most: it expects nothing, and would otherwise find the 1000000
        // of the row before.
        std::filesystem::remove(directory + "score.txt");
        EXPECT_EXIT(finish_with_score(row.points, row.maximum, ShortText{}), ::testing::ExitedWithCode(row.status),
                    ::testing::Eq(std::string()));
        EXPECT_EQ(file("score.txt"), row.score);
    }
    // The stream is global, so later tests in this process would see the changed end; a failed
    // EXPECT does not return, so this line is still reached.
    output_stream.set_end(false);
}

// A fraction of the test's maximum goes alone into score_multiplier.txt, in
// decimal to 18 significant digits, for any maximum a long long holds.
TEST_F(ValidatorReaders, FractionGoesIntoScoreMultiplierTxtAlone) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    output_stream.set_end(true);
    const long long most = 9223372036854775807;
    struct Row { long long points; long long maximum; int status; const char* multiplier; };
    const Row rows[] = {
        {1, 4, 42, "0.25"},
        {1, 3, 42, "0.333333333333333333"},
        {2, 3, 42, "0.666666666666666666"},
        {7, 7, 42, "1"},
        {most - 1, most, 42, "0.999999999999999999"},
        {1, most, 42, "0.000000000000000000108420217248550443"},
        {0, 3, 43, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.multiplier);
        command_line({});
        std::filesystem::remove(directory + "score_multiplier.txt");
        EXPECT_EXIT(finish_with_fraction(row.points, row.maximum, ShortText{}), ::testing::ExitedWithCode(row.status),
                    ::testing::Eq(std::string()));
        EXPECT_EQ(file("score_multiplier.txt"), row.multiplier);
        EXPECT_FALSE(std::filesystem::exists(directory + "score.txt"));
    }
    output_stream.set_end(false);
}

// Points stand beside an accepting verdict alone: extra output after the
// values is a presentation error, and no score.txt goes with it.
TEST_F(ValidatorReaders, ScoreBesideExtraOutputIsRejectedWithoutScoreTxt) {
#ifdef _WIN32
    GTEST_SKIP() << "the feedback directory is an argument, and Windows reads a process's own command line";
#endif
    command_line({});
    const std::string output = fixture("3 of 10\nthanks\n");
    EXPECT_EXIT(
        {
            output_stream.open(output.c_str(), role_output);
            static_cast<void>(output_stream.read_line());
            finish_with_score(3, 10, ShortText{});
        },
        ::testing::ExitedWithCode(43), ::testing::Eq(std::string()));
    EXPECT_EQ(file("judgemessage.txt"), "PE Неверный формат вывода Лишняя информация в выходном файле");
    EXPECT_FALSE(std::filesystem::exists(directory + "score.txt"));
}

// Under this protocol a byte 26 is a byte of the file, but for a single one
// that closes it; the checker's table keeps the other rule.
TEST_F(ValidatorReaders, Byte26EndsAFileOnlyWhereItClosesIt) {
    struct Row { const char* name; std::string bytes; std::string read; };
    const Row rows[] = {
        {"amid_the_file", "a\x1a" "b", "a\x1a" "b"},
        {"closing_the_file", "a b\x1a", "a b"},
        {"two_closing_the_file", "a\x1a\x1a", "a\x1a"},
        {"alone", "\x1a", ""},
        {"first_of_many", "\x1a" "ab", "\x1a" "ab"},
        // The first read takes 4096 bytes: the 26 is the last of them.
        {"last_of_the_first_read", std::string(4095, 'a') + "\x1a" "b", std::string(4095, 'a') + "\x1a" "b"},
        {"last_of_the_first_read_closing_the_file", std::string(4095, 'a') + "\x1a", std::string(4095, 'a')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream stream;
        stream.open(fixture(row.bytes).c_str(), role_answer);
        std::string read;
        while (!stream.at_end()) read.push_back(static_cast<char>(stream.advance()));
        EXPECT_EQ(read, row.read);
        stream.close();
    }
}

}  // namespace
