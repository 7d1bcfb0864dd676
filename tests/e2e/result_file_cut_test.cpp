// A result file whose cut fails after all its new bytes were written: the
// rest of an older report stays behind them, so the run must end in a
// checker error, never in a verdict that a judge would read from the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"

namespace {

using namespace test_support;
using namespace test_support::texts;

TEST(ResultFile, CutThatFailsIsACheckerError) {
    if (has_prefix()) GTEST_SKIP() << "the result file is named by a path of this system's /proc";
    Folder folder;
    write_file(folder / "input.txt", "");
    write_file(folder / "output.txt", "42\n");
    write_file(folder / "answer.txt", "42\n");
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

}  // namespace
