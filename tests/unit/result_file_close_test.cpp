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

#include <string>

#include "runtime/checker_runtime.h"
#include "support/report.h"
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
        result_file_path = path.c_str();
        result_file_name = test_support::outside_string(path);
        finish(verdict_ok, ShortText{});
    };
    EXPECT_EXIT(accept_into_result_file(), ::testing::ExitedWithCode(5),
                ::testing::Eq(test_support::console_line(test_support::texts::checker_error,
                                                         test_support::texts::cannot_create + path)));
#endif
}

}  // namespace
