// TestStream over small fixture files. Failures end the process through
// `finish`, so they are checked as death tests: exit status and console bytes.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "support/death_test_bytes.h"
#include "support/report.h"
#include "support/short_text_bytes.h"
#include "support/test_folder.h"

namespace {

// The reader under the streams is the runtime's own.
using namespace runtime_detail;

using namespace test_support::texts;
using test_support::bytes_of;
using test_support::named;

// GoogleTest builds a new object for each test, so `stream` starts unopened every time. Tests that
// compare several files or roles add local streams beside it.
class TestStreamTest : public test_support::FolderTest {
protected:
    void TearDown() override {
        // Windows removes no folder that still holds an open file.
        stream.close();
        FolderTest::TearDown();
    }

    // Closed by TearDown whether or not the test opened it, which relies on `close` accepting a
    // stream that was never opened.
    TestStream stream;
};

// The console after a verdict, as a death test sees it.
std::string console(const std::string& verdict, const std::string& comment) {
    return test_support::as_a_death_test_sees(test_support::console_line(verdict, comment));
}

// Looking at the current character and reading a line are both allowed at the end of the file;
// neither ends the process, unlike `advance` and `peek` further down.
TEST_F(TestStreamTest, EmptyFileIsAtItsEndAtOnce) {
    stream.open(fixture("").c_str(), role_answer);
    EXPECT_EQ(stream.current(), end_marker);
    EXPECT_EQ(bytes_of(stream.read_line()), "");
    EXPECT_TRUE(stream.only_blanks_left());
}

TEST_F(TestStreamTest, ReadLineTable) {
    // Two lines are read and then the character that follows is looked at, which shows exactly how
    // much the line ends took. `current_after` holds either a byte or end_marker.
    struct Row { const char* name; std::string file; std::string first; std::string second; int current_after; };
    // CR LF counts as one line end, but LF CR as two: in "AB\n\rCD" the LF ends "AB", the CR ends
    // an empty line, and the stream stands on 'C'. Nothing after a byte 26 is read, not even a
    // further line. The row with a NUL passes its length, 5, because the literal alone would be
    // cut at that byte.
    const Row rows[] = {
        {"crlf_ends_one_line", "AB\r\nCD", "AB", "CD", end_marker},
        {"lf_cr_is_two_line_ends", "AB\n\rCD", "AB", "", 'C'},
        {"lf_lf_leaves_an_empty_line", "A\n\nB\n", "A", "", 'B'},
        {"crlf_then_an_empty_lf_line", "A\r\n\nB", "A", "", 'B'},
        {"crlf_then_an_empty_crlf_line", "A\r\n\r\nB", "A", "", 'B'},
        {"lf_then_an_empty_crlf_line", "A\n\r\nB", "A", "", 'B'},
        {"cr_cr_leaves_an_empty_line", "A\r\rB", "A", "", 'B'},
        {"cr_alone_ends_a_line", "AB\rCD\n", "AB", "CD", end_marker},
        {"byte_26_ends_the_file", std::string("12\x1a" "34"), "12", "", end_marker},
        {"byte_26_mid_line", std::string("1\x1a\n2"), "1", "", end_marker},
        {"blanks_are_kept_in_a_line", " 7 \t\n8", " 7 \t", "8", end_marker},
        {"nul_is_an_ordinary_byte", std::string("a\0b\nc", 5), std::string("a\0b", 3), "c", end_marker},
        {"line_of_255_is_read_whole", std::string(255, 'x') + "\n", std::string(255, 'x'), "", end_marker},
    };
    for (const Row& row : rows) {
        TestStream s;
        s.open(fixture(row.file).c_str(), role_answer);
        // The order of these three checks is part of the test, as each read moves the stream on
        // for the next.
        EXPECT_EQ(bytes_of(s.read_line()), row.first) << row.name;
        EXPECT_EQ(bytes_of(s.read_line()), row.second) << row.name;
        EXPECT_EQ(s.current(), row.current_after) << row.name;
        s.close();
    }
}

TEST_F(TestStreamTest, LineEndsSeparatedByAReadBlock) {
    // A CR at the last byte of one block and its LF at the first of the next.
    std::string file = std::string(StreamReader::block_size - 1, 'a') + "\r\nb";
    // The letters fill offsets 0 to block_size - 2, so the CR sits at block_size - 1 and the LF at
    // block_size, the first byte of the next block.
    stream.open(fixture(file).c_str(), role_answer);
    stream.skip_over(char_set("a"));
    // Starts on the CR and has to fetch a new block to see the LF. If the pair were not joined
    // across the blocks, the stream would stop on the LF and not on 'b'.
    stream.to_next_line();
    EXPECT_EQ(stream.current(), 'b');
}

// Reading a line or a token at the end may be repeated and gives empty text, so a caller has to
// use `at_end` to tell an empty line from no line.
TEST_F(TestStreamTest, ReadLineAtTheEndChangesNothing) {
    stream.open(fixture("5").c_str(), role_output);
    EXPECT_EQ(bytes_of(stream.read_line()), "5");
    EXPECT_EQ(bytes_of(stream.read_line()), "");
    EXPECT_EQ(bytes_of(stream.read_until(blank_chars, line_break_chars)), "");
    EXPECT_TRUE(stream.at_end());
}

TEST_F(TestStreamTest, OnlyBlanksLeft) {
    stream.open(fixture("  \t\r\n").c_str(), role_output);
    EXPECT_TRUE(stream.only_blanks_left());
    TestStream other;
    other.open(fixture("  x").c_str(), role_output);
    EXPECT_FALSE(other.only_blanks_left());
    // The blanks before the 'x' have been passed even though the answer was no: the question moves
    // the stream.
    EXPECT_EQ(other.current(), 'x');
    TestStream vertical_tab;
    vertical_tab.open(fixture(" \v").c_str(), role_output);
    // A vertical tab is not counted among the blanks, though the C library's isspace would accept
    // it.
    EXPECT_FALSE(vertical_tab.only_blanks_left());
}

TEST_F(TestStreamTest, ReadUntilSkipsThenStopsBeforeTheStopCharacter) {
    stream.open(fixture("  12 34").c_str(), role_answer);
    // The first set is skipped and the second stops the reading: two spaces are passed, "12" is
    // returned, and the space after it is left in the stream.
    EXPECT_EQ(bytes_of(stream.read_until(blank_chars, blank_chars)), "12");
    EXPECT_EQ(stream.current(), ' ');
}

// `is_open` is what tells an absent file from an empty one here, since the reads behave alike for
// both.
TEST_F(TestStreamTest, MissingInputOrAnswerFileReadsAsEmpty) {
    stream.open((folder + "/absent").c_str(), role_answer);
    EXPECT_FALSE(stream.is_open());
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(bytes_of(stream.read_line()), "");
    TestStream input;
    input.open((folder + "/absent").c_str(), role_input);
    EXPECT_TRUE(input.at_end());
}

TEST_F(TestStreamTest, NeverOpenedStreamClosesQuietly) {
    TestStream never;
    never.close();
    EXPECT_FALSE(never.is_open());
    EXPECT_EQ(never.current(), 0);
}

TEST_F(TestStreamTest, MissingOutputFileIsAPresentationError) {
    std::string name = folder + "/absent";
    // `open` itself ends the process, before anything is read. It runs in the death test's child,
    // so `stream` stays unopened in this process.
    EXPECT_EXIT(stream.open(name.c_str(), role_output), ::testing::ExitedWithCode(2),
                ::testing::Eq(console(presentation_error, missing_file + name)));
}

TEST_F(TestStreamTest, LongLineFailureDependsOnTheRole) {
    // One byte more than the longest line that read_line accepts, 255.
    std::string name = fixture(std::string(256, '7'));
    TestStream answer;
    answer.open(name.c_str(), role_answer);
    // The same long line is the checker's error with status 5 in an answer file, and a
    // presentation error with status 2 in the output. The message names the file for the answer
    // but not for the output.
    EXPECT_EXIT(answer.read_line(), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, named(long_line, name))));
    TestStream output;
    output.open(name.c_str(), role_output);
    EXPECT_EXIT(output.read_line(), ::testing::ExitedWithCode(2), ::testing::Eq(console(presentation_error, long_line)));
}

TEST_F(TestStreamTest, ReadingPastTheEndIsAFailure) {
    std::string name = fixture("1");
    stream.open(name.c_str(), role_answer);
    stream.read_line();
    // The read before this one reached the end without failing; stepping beyond it is what fails.
    // The output stream below gets status 5 as well, so this counts as the checker's error
    // whichever of the two files it happens in.
    EXPECT_EXIT(stream.advance(), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, named(read_past_end, name))));
    TestStream output;
    output.open(fixture("").c_str(), role_output);
    EXPECT_EXIT(output.peek(), ::testing::ExitedWithCode(5), ::testing::Eq(console(checker_error, read_past_end)));
}

TEST_F(TestStreamTest, ReadFailureIsNeverTakenForTheEnd) {
#ifdef _WIN32
    GTEST_SKIP() << "/proc/self/mem is a file of POSIX systems";
#endif
    // This process's own memory opens for reading and writing, but reading
    // it from offset 0 fails (nothing is mapped there).
    std::string name = "/proc/self/mem";
    // The failure is expected from `open` already, with no read asked for. Taken for the end of
    // the file, it would make the answer look empty.
    EXPECT_EXIT(stream.open(name.c_str(), role_answer), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, named(read_error, name))));
    TestStream output;
    EXPECT_EXIT(output.open(name.c_str(), role_output), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, read_error)));
}

// A directory is treated unlike an absent file, which reads as empty for the input and the answer
// and gives status 2 for the output: here the three roles all end with status 5, and the path is
// printed for each.
TEST_F(TestStreamTest, DirectoryIsAnOpenErrorWhateverItsRole) {
    for (StreamRole role : {role_input, role_output, role_answer}) {
        TestStream s;
        EXPECT_EXIT(s.open(folder.c_str(), role), ::testing::ExitedWithCode(5),
                    ::testing::Eq(console(checker_error, open_error + folder)))
            << int(role);
    }
}

#ifdef _WIN32
TEST_F(TestStreamTest, ReadOnlyAndHeldFilesAreRead) {
    // A file with the read-only attribute (an ordinary user's view under
    // Wine: root writes to it all the same), and one that a judge still
    // holds open for writing and lets others only read.
    std::string read_only = fixture("7\n");
    // Taking away the write permissions is what sets the read-only attribute on Windows.
    std::filesystem::permissions(read_only, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    std::string held = fixture("8\n");
    // The holder has write access, so a later open succeeds only if its own share mode permits
    // writing by others; a reader that shared for reading alone would be turned away.
    HANDLE holder = CreateFileA(held.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without the handle the second file would be an ordinary one and its row would prove nothing,
    // so the test stops here.
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    for (const auto& [name, line] : {std::pair{read_only, "7"}, {held, "8"}}) {
        TestStream s;
        s.open(name.c_str(), role_answer);
        EXPECT_EQ(bytes_of(s.read_line()), line) << name;
        s.close();
    }
    CloseHandle(holder);
    // Windows does not delete a file marked read-only, so the permission is restored before
    // TearDown removes the folder; the holder's handle is closed above for the same reason.
    std::filesystem::permissions(read_only, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}
#endif

}  // namespace
