// The result file's close, failing. Where the data reach the disk only at the
// close (a remote file system, a full quota), a close that fails is a report
// that the disk never got, and so a checker error. A local file system never
// fails a close, and the dynamic loader of a checker built with shared
// libraries ends the run at a failing close of its own before the checker
// starts; so the close is made to fail here, by a system-call filter set up
// inside the process that calls `finish`.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#endif

#ifdef _WIN32
#include <windows.h>
#endif

#include <string>

#include "runtime/checker_runtime.h"
#include "runtime/protocols/classic/result_file.h"
#include "support/folder.h"
#include "support/report.h"
#include "support/same_bytes.h"
#include "support/short_text_bytes.h"
#include "support/test_folder.h"

namespace {

#ifndef _WIN32
// From here on every close in this process fails with EIO and closes nothing.
bool make_every_close_fail() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_close, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}
#endif

using FinishTest = test_support::FolderTest;

TEST_F(FinishTest, ResultFileWhoseCloseFailsIsACheckerError) {
#ifdef _WIN32
    GTEST_SKIP() << "the close is made to fail by a system-call filter of Linux";
#else
    const std::string path = folder + "/result.txt";
    auto accept_into_result_file = [&] {
        if (!make_every_close_fail()) ::_exit(99);
        output_stream.set_end(true);
        // The result file as the judge names it: argument 4.
        char* arguments[] = {const_cast<char*>("checker"), nullptr, nullptr, nullptr, const_cast<char*>(path.c_str())};
        platform::keep_command_line(5, arguments);
        runtime_detail::result_file = runtime_detail::ResultFile{true, platform::JudgeName{4}};
        result_file_name = test_support::outside_string(path);
        finish(verdict_ok, ShortText{});
    };
    EXPECT_EXIT(accept_into_result_file(), ::testing::ExitedWithCode(5),
                ::testing::Eq(test_support::console_line(test_support::texts::checker_error,
                                                         test_support::texts::cannot_create + path)));
#endif
}

#ifdef _WIN32
// What a judge on Windows may do with the result file while the checker
// writes it: hold a handle of its own to write through, or map it.
class JudgeHolds : public test_support::FolderTest {
protected:
    std::string path() const { return folder + "/result.txt"; }
    HANDLE open_as_judge() const {
        return CreateFileA(path().c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    bool write_new_report() const {
        const bool written = platform::write_report(path().c_str(),
                                                    reinterpret_cast<const unsigned char*>(new_report.data()),
                                                    new_report.size(), platform::Links::followed);
        // The shared status tells the same, and is left clear for the tests after this one.
        EXPECT_EQ(!written, platform::file_failed());
        return written;
    }
    const std::string old_report = test_support::result_file(1, "WA", std::string(200, 'x'));
    const std::string new_report = test_support::result_file(0, "ok", "");
};

TEST_F(JudgeHolds, AWriteHandleAndTheReportIsWrittenWhole) {
    test_support::write_file(path(), old_report);
    HANDLE judge = open_as_judge();
    ASSERT_NE(INVALID_HANDLE_VALUE, judge);
    const bool written = write_new_report();
    CloseHandle(judge);
    EXPECT_TRUE(written);
    EXPECT_PRED_FORMAT2(test_support::same_file, new_report, test_support::read_file(path()));
}

// A mapped file refuses the cut; the old report is then kept whole, never
// the new one followed by the old one's tail.
TEST_F(JudgeHolds, AMappingAndTheOldReportIsKeptWhole) {
    test_support::write_file(path(), old_report);
    HANDLE judge = open_as_judge();
    ASSERT_NE(INVALID_HANDLE_VALUE, judge);
    HANDLE mapping = CreateFileMappingA(judge, nullptr, PAGE_READONLY, 0, 0, nullptr);
    ASSERT_NE(nullptr, mapping);
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    ASSERT_NE(nullptr, view);
    const bool written = write_new_report();
    UnmapViewOfFile(view);
    CloseHandle(mapping);
    CloseHandle(judge);
    EXPECT_FALSE(written);
    EXPECT_PRED_FORMAT2(test_support::same_file, old_report, test_support::read_file(path()));
}
#endif

}  // namespace
