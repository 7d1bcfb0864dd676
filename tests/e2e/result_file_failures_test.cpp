// A result file whose last steps fail after all its bytes were written: the
// cut that removes an older report's rest, or the close. The report did not
// reach the file as the checker meant it, so the run must end in a checker
// error, never in a verdict that a judge would then read from the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"

namespace {

using namespace test_support;
using namespace test_support::texts;

// An accepted test: the verdict that a judge must not read.
void write_accepted_test(const Folder& folder) {
    write_file(folder / "input.txt", "");
    write_file(folder / "output.txt", "42\n");
    write_file(folder / "answer.txt", "42\n");
}

TEST(ResultFile, CutThatFailsIsACheckerError) {
    if (has_prefix()) GTEST_SKIP() << "the result file is named by a path of this system's /proc";
    Folder folder;
    write_accepted_test(folder);
    // A file that cannot shrink, holding an older and longer report: a file
    // in memory sealed against shrinking, which the checker opens by the
    // name that this process's descriptor of it has.
    const int older = ::memfd_create("result", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    ASSERT_GE(older, 0);
    const std::string old_report = result_file(1, wrong_answer, std::string(200, 'x'));
    ASSERT_EQ(static_cast<ssize_t>(old_report.size()), ::write(older, old_report.data(), old_report.size()));
    ASSERT_EQ(0, ::fcntl(older, F_ADD_SEALS, F_SEAL_SHRINK));
    const std::string name = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(older);

    const RunResult run =
        run_checker({.arguments = {"input.txt", "output.txt", "answer.txt", name}, .folder = folder.path()});
    ::close(older);

    EXPECT_EQ(exit_status(5), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, console_line(checker_error, cannot_create + name), run.standard_error);
}

TEST(ResultFile, CloseThatFailsIsACheckerError) {
    if (has_prefix()) GTEST_SKIP() << "the close is made to fail by a filter of this system's calls";
    Folder folder;
    write_accepted_test(folder);
    // A local file system does not fail a close; a remote one or a full quota
    // can, when the data are written back only then. Here the call fails.
    const RunResult run = run_checker({.arguments = {"input.txt", "output.txt", "answer.txt", "result.txt"},
                                       .folder = folder.path(),
                                       .failing_calls = {SYS_close}});

    EXPECT_EQ(exit_status(5), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, console_line(checker_error, cannot_create + "result.txt"), run.standard_error);
    EXPECT_PRED_FORMAT2(same_file, result_file(0, accepted, ""), read_file(folder / "result.txt"));
}

}  // namespace
