// A result file that stops growing part-way: the checker runs under a file
// size limit of 10 bytes over an older, longer result file. The failed write
// must be a checker error, not a death by signal, and the file must keep no
// byte of the older report beyond the new ones.
#include <gtest/gtest.h>

#include <string>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"

namespace {

using namespace test_support;

TEST(ResultFile, WriteCutShortByAFileSizeLimitLeavesNoOldBytes) {
    if (has_prefix()) GTEST_SKIP() << "the limit would fall on the prefix's own files too";
    Folder folder;
    write_file(folder / "input.txt", "");
    write_file(folder / "output.txt", "42\n");
    write_file(folder / "answer.txt", "42\n");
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

}  // namespace
