// A result file that the checker cannot finish over an older, longer report:
// a write cut short by a file size limit, or a cut to the new length that the
// file refuses. Either is a checker error, never a death by signal nor a
// verdict that a judge would read from a file still holding old bytes.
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

// An accepted test: the verdict that a judge must not read from the file.
void write_accepted_test(const Folder& folder) {
    write_file(folder / "input.txt", "");
    write_file(folder / "output.txt", "42\n");
    write_file(folder / "answer.txt", "42\n");
}

// The checker runs under a file size limit of 10 bytes: the file must keep
// no byte of the older report beyond the new ones.
TEST(ResultFile, WriteCutShortByAFileSizeLimitLeavesNoOldBytes) {
    if (has_prefix()) GTEST_SKIP() << "the limit would fall on the prefix's own files too";
    Folder folder;
    write_accepted_test(folder);
    write_file(folder / "result.txt", result_file(0, texts::accepted, std::string(200, 'x')));

    // The console goes through a pipe: a file would fall under the limit too.
    const RunResult run = run_checker({.arguments = {"input.txt", "output.txt", "answer.txt", "result.txt"},
                                       .folder = folder.path(),
                                       .error_to = ErrorTo::pipe,
                                       .limits = {{RLIMIT_FSIZE, 10}}});

    EXPECT_EQ(exit_status(5), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, console_line(texts::checker_error, texts::cannot_create + "result.txt"),
                        run.standard_error);
    EXPECT_PRED_FORMAT2(same_bytes, result_file(0, texts::accepted, "").substr(0, 10),
                        read_file(folder / "result.txt").value_or("none"));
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

}  // namespace
