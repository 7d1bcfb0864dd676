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
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "kernels/blank_scan.h"
#include "kernels/blank_scan_kernels.h"
#include "platform/shared.h"
#include "runtime/streams/span_step.h"
#include "runtime/test_stream.h"
#include "support/death_test_bytes.h"
#include "support/report.h"
#include "support/short_text_bytes.h"
#include "support/test_folder.h"
#include "support/usable_kernels.h"

namespace {

// The reader under the streams is the runtime's own.
using namespace runtime_detail;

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
            ASSERT_NE(nullptr, StreamAccess::reader(stream).window.bytes) << row.name;
            full.emplace();
        }
        ShortText first = stream.read_line();
        bool only_blanks = stream.only_blanks_left();
        full.reset();
        EXPECT_EQ("42", bytes_of(first)) << row.name;
        EXPECT_FALSE(only_blanks) << row.name;
        EXPECT_EQ('x', stream.current()) << row.name;
        EXPECT_TRUE(StreamAccess::reader(stream).window.bytes == nullptr && !StreamAccess::reader(stream).mapping)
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
    ASSERT_EQ('y', stream.current());
    ASSERT_EQ(0, ::truncate(path.c_str(), window / 4));
    EXPECT_EXIT(stream.advance(), ::testing::ExitedWithCode(5),
                ::testing::Eq(test_support::console_line(test_support::texts::checker_error,
                                                         test_support::texts::read_error)));
    stream.close();
#endif
}

TEST_F(ReaderFaultTest, FileCutAfterItsLastSpanWasReadIsAReadError) {
    // The end of a regular file's size is its end only if the file still
    // reaches that far: one cut once its last span has been read would
    // otherwise pass for whole.
    const ReadWay ways[] = {
        ReadWay::blocks,
#ifndef _WIN32
        ReadWay::windows_where_possible,
#endif
    };
    for (ReadWay way : ways) {
        const std::string path = fixture("42\n" + std::string(static_cast<std::size_t>(3 * window - 4), ' ') + "x");
        TestStream stream;
        StreamAccess::reader(stream).way = way;
        stream.open(path.c_str(), role_output);
        EXPECT_EQ("42", bytes_of(stream.read_line()));
        stream.skip_over(blank_chars);
        ASSERT_EQ('x', stream.current());
        ASSERT_EQ(StreamAccess::reader(stream).position, StreamAccess::reader(stream).limit) << "x is not the last byte of its span";
        std::filesystem::resize_file(path, 1000);
        EXPECT_EXIT(stream.advance(), ::testing::ExitedWithCode(5),
                    ::testing::Eq(test_support::as_a_death_test_sees(test_support::console_line(
                        test_support::texts::checker_error, test_support::texts::read_error))))
            << (way == ReadWay::blocks ? "read" : "mapped");
        stream.close();
    }
}

TEST_F(ReaderFaultTest, CutUnderAVectorRoundPastTheFirstNonBlankIsAReadError) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses to cut a file while a view of it is mapped";
#else
    // A vector round of the blank scan loads a whole block of bytes: the one
    // that holds the first non-blank, near a page's end, reaches into the
    // next page. When the file is cut at that page, the fault under the load
    // is all that tells of the cut: the bytes the scan stops at are still
    // the file's.
    const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    for (const platform::BlankScanKernel& kernel : test_support::usable_kernels(platform::blank_scan_kernels())) {
        if (std::string(kernel.name) == "plain") continue;
        ASSERT_TRUE(platform::force_blank_scan(kernel.name));
        const std::string path = fixture(file_with_spaces(page - 6, "x", 2 * window));
        TestStream stream;
        stream.open(path.c_str(), role_output);
        EXPECT_EQ("42", bytes_of(stream.read_line()));
        ASSERT_NE(nullptr, StreamAccess::reader(stream).window.bytes);
        ASSERT_EQ(0, ::truncate(path.c_str(), page));
        EXPECT_EXIT(stream.only_blanks_left(), ::testing::ExitedWithCode(5),
                    ::testing::Eq(test_support::console_line(test_support::texts::checker_error,
                                                             test_support::texts::read_error)))
            << kernel.name;
        stream.close();
    }
#endif
}

TEST_F(ReaderFaultTest, OutputCutUnderAWindowThatStartsWhereTheAnswersEndsIsAReadError) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses to cut a file while a view of it is mapped";
#else
    // The system maps a window where the last one was unmapped, and the one
    // mapped between them just below it: here the output's second window
    // starts at the end of the answer's. A fault at its first byte is the
    // output's: taken for the answer's window, there would be no pages past
    // that one's end to replace, and the fault would end the process.
    const std::string output_path = fixture(file_with_spaces(window - 1, "y", 2 * window));
    const std::string answer_path = fixture(file_with_spaces(window, "", 10));
    TestStream output;
    output.open(output_path.c_str(), role_output);
    EXPECT_EQ("42", bytes_of(output.read_line()));
    output.skip_over(blank_chars);
    ASSERT_EQ('y', output.current());
    TestStream answer;
    answer.open(answer_path.c_str(), role_answer);
    EXPECT_EQ("42", bytes_of(answer.read_line()));
    // The output's next window, mapped and not yet touched.
    ASSERT_TRUE(fetch_more(StreamAccess::reader(output)));
    const unsigned char* past_answer = StreamAccess::reader(answer).window.bytes + StreamAccess::reader(answer).window.length;
    const platform::WindowSlot* holder = platform::window_slot_holding(past_answer);
    EXPECT_TRUE(holder == nullptr || holder->start != StreamAccess::reader(answer).window.bytes)
        << "the byte past the answer's window taken for one of it";
    if (past_answer != StreamAccess::reader(output).window.bytes) {
        answer.close();
        output.close();
        GTEST_SKIP() << "the system placed the windows apart (as under the sanitizers)";
    }
    ASSERT_EQ(0, ::truncate(output_path.c_str(), window));
    EXPECT_EXIT(output.advance(), ::testing::ExitedWithCode(5),
                ::testing::Eq(test_support::console_line(test_support::texts::checker_error,
                                                         test_support::texts::read_error)));
    answer.close();
    output.close();
#endif
}

}  // namespace
