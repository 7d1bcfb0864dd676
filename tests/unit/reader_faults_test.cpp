// The reader when the system fails it in the middle of a file: a window
// refused after others were mapped, and a file cut behind the place that the
// reader has reached. Either way the stream sees the file's own bytes or a
// read error, and the process never dies by a signal.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/test_stream.h"
#include "support/report.h"
#include "support/short_text_bytes.h"
#include "support/test_folder.h"

namespace {

constexpr std::int64_t window = StreamReader::window_size;

using test_support::bytes_of;
using ReaderFaultTest = test_support::FolderTest;

#ifndef _WIN32
// "42", LF, spaces up to `at`, then `tail`, then `trailing` spaces.
std::string file_with_spaces(std::int64_t at, const std::string& tail, std::int64_t trailing = 0) {
    return "42\n" + std::string(static_cast<std::size_t>(at - 3), ' ') + tail +
           std::string(static_cast<std::size_t>(trailing), ' ');
}

// While it lives, the process may map nothing more: a judge's limit of the
// checker's address space, reached. It is set below what is in use by half a
// window, so that a window unmapped leaves no room to map the next one.
class AddressSpaceFull {
public:
    AddressSpaceFull() {
        std::int64_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        ::getrlimit(RLIMIT_AS, &before_);
        rlimit full = before_;
        full.rlim_cur = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) - window / 2);
        EXPECT_EQ(0, ::setrlimit(RLIMIT_AS, &full));
    }
    ~AddressSpaceFull() { ::setrlimit(RLIMIT_AS, &before_); }
    AddressSpaceFull(const AddressSpaceFull&) = delete;
    AddressSpaceFull& operator=(const AddressSpaceFull&) = delete;

private:
    rlimit before_{};
};
#endif

TEST_F(ReaderFaultTest, RefusedWindowIsReadInBlocksFromWhereItWouldStart) {
#ifdef _WIN32
    GTEST_SKIP() << "the address space is limited by a resource limit of POSIX systems";
#else
    // The second window starts with "x"; a reader that read its blocks from
    // the start of the file would find "42" there instead.
    const std::string path = fixture(file_with_spaces(window, "x\n", window + 7));
    struct Row {
        const char* name;
        bool refused_from_the_start;
    };
    const Row rows[] = {{"refused_at_the_first_window", true}, {"refused_at_the_second_window", false}};
    for (const Row& row : rows) {
        TestStream stream;
        std::optional<AddressSpaceFull> full;
        if (row.refused_from_the_start) full.emplace();
        stream.open(path.c_str(), role_output);
        if (!row.refused_from_the_start) {
            ASSERT_NE(nullptr, stream.reader.window.bytes) << row.name;
            full.emplace();
        }
        ShortText first = stream.read_line();
        bool only_blanks = stream.only_blanks_left();
        full.reset();
        EXPECT_EQ("42", bytes_of(first)) << row.name;
        EXPECT_FALSE(only_blanks) << row.name;
        EXPECT_EQ('x', stream.current) << row.name;
        EXPECT_TRUE(stream.reader.window.bytes == nullptr && !stream.reader.mapping)
            << row.name << ": the window was not refused";
        EXPECT_EQ("x", bytes_of(stream.read_line())) << row.name;
        EXPECT_TRUE(stream.only_blanks_left()) << row.name;
        stream.close();
    }
#endif
}

TEST_F(ReaderFaultTest, FileCutBehindTheReaderIsAReadError) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses to cut a file while a view of it is mapped";
#else
    // The reader stands in the middle of a page when the file is cut to less
    // than it has read: the next byte it reads faults at an address that is
    // not the start of a page.
    const std::int64_t at = window / 2 + 1000;
    const std::string path = fixture(file_with_spaces(at, "y", 2 * window));
    TestStream stream;
    stream.open(path.c_str(), role_output);
    EXPECT_EQ("42", bytes_of(stream.read_line()));
    stream.skip_over(blank_chars);
    ASSERT_EQ('y', stream.current);
    ASSERT_EQ(0, ::truncate(path.c_str(), window / 4));
    EXPECT_EXIT(stream.advance(), ::testing::ExitedWithCode(5),
                ::testing::Eq(test_support::console_line(test_support::texts::checker_error,
                                                         test_support::texts::read_error)));
    stream.close();
#endif
}

}  // namespace
