// Report files that the checker cannot finish: a write cut short by a file
// size limit (a full disk fails the same way), a cut to the new length that
// the file refuses, a FIFO whose reader has stopped reading. Each is a
// checker error, never a death by signal nor a hang, and no partial or mixed
// report stands: a judge that reads the file without looking at the exit
// status must not find a verdict there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using namespace test_support;
using namespace test_support::texts;

// A test that the checker would accept, and one that the validator rejects
// with a message longer than 40 bytes.
void write_test(const Folder& folder) {
    write_file(folder / input_name, "");
    write_file(folder / output_name, "42\n");
    write_file(folder / answer_name, "42\n");
    write_file(folder / "wrong.txt", "41\n");
    ::mkdir((folder / "feedback").c_str(), 0777);
}

std::string validator_path() { return program_path("CHECKER_VALIDATOR_EXE", CHECKER_VALIDATOR_PATH); }

enum class Program { checker, validator };

// The run of either program on the test above, its report file at `report`.
RunOptions run_of(Program program, const Folder& folder) {
    if (program == Program::checker) {
        return {.arguments = {input_name, output_name, answer_name, result_name}, .folder = folder.path()};
    }
    return {.arguments = {input_name, answer_name, "feedback/"},
            .folder = folder.path(),
            .input_from = InputFrom::file,
            .input = (folder / "wrong.txt").string(),
            .program = validator_path()};
}

std::string report_of(Program program) {
    return program == Program::checker ? result_name : "feedback/" + judge_message_name;
}

// The console of the checker error for a report file that was not written,
// and the exit status of either program's checker error.
std::string cannot_write(Program program) { return console_line(checker_error, cannot_create + report_of(program)); }
int checker_error_status(Program program) { return program == Program::checker ? 5 : 1; }

struct LimitRow {
    std::string name;
    Program program;
    std::optional<std::string> before;  // the report file before the run; none: no such file
    rlim_t limit;
    std::optional<std::string> after;
};

void PrintTo(const LimitRow& row, std::ostream* out) { *out << row.name; }

const std::string old_report = result_file(1, wrong_answer, std::string(200, 'x'));

// The program runs under a file size limit: a file it created is removed,
// an existing one left empty. The validator's judge error file falls under
// the limit too, and is removed as well.
class FileSizeLimit : public ::testing::TestWithParam<LimitRow> {};

TEST_P(FileSizeLimit, LeavesNoPartOfTheReport) {
    const LimitRow& row = GetParam();
    if (has_prefix()) GTEST_SKIP() << "the limit would fall on the prefix's own files too";
    Folder folder;
    write_test(folder);
    if (row.before) {
        write_file(folder / report_of(row.program), *row.before);
        ::chmod((folder / report_of(row.program)).c_str(), 0666);
    }

    RunOptions options = run_of(row.program, folder);
    // The console goes through a pipe: a file would fall under the limit too.
    options.error_to = ErrorTo::pipe;
    options.limits = {{RLIMIT_FSIZE, row.limit}};
    const RunResult run = run_checker(options);

    EXPECT_EQ(exit_status(checker_error_status(row.program)), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, cannot_write(row.program), run.standard_error);
    EXPECT_PRED_FORMAT2(same_file, row.after, read_file(folder / report_of(row.program))) << report_of(row.program);
    EXPECT_FALSE(read_file(folder / "feedback" / judge_error_name)) << judge_error_name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FileSizeLimit,
    ::testing::Values(LimitRow{"checker_over_a_longer_report", Program::checker, old_report, 40, ""},
                      LimitRow{"checker_over_an_empty_file", Program::checker, "", 0, ""},
                      LimitRow{"checker_creating_cut_short", Program::checker, std::nullopt, 40, std::nullopt},
                      LimitRow{"checker_creating_with_no_room", Program::checker, std::nullopt, 0, std::nullopt},
                      LimitRow{"validator_over_a_longer_message", Program::validator, old_report, 40, ""},
                      LimitRow{"validator_creating_cut_short", Program::validator, std::nullopt, 40, std::nullopt},
                      LimitRow{"validator_creating_with_no_room", Program::validator, std::nullopt, 0,
                               std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(ResultFile, CutThatFailsLeavesTheOldReportUntouched) {
    if (has_prefix()) GTEST_SKIP() << "the result file is named by a path of this system's /proc";
    Folder folder;
    write_test(folder);
    // A file that cannot shrink, holding an older and longer report: a file
    // in memory sealed against shrinking, which the checker opens by the
    // name that this process's descriptor of it has.
    const int older = ::memfd_create("result", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    ASSERT_GE(older, 0);
    ASSERT_EQ(static_cast<ssize_t>(old_report.size()), ::write(older, old_report.data(), old_report.size()));
    ASSERT_EQ(0, ::fcntl(older, F_ADD_SEALS, F_SEAL_SHRINK));
    const std::string name = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(older);

    const RunResult run =
        run_checker({.arguments = {input_name, output_name, answer_name, name}, .folder = folder.path()});
    std::string kept(old_report.size() + 1, '\0');
    kept.resize(static_cast<std::size_t>(std::max<ssize_t>(0, ::pread(older, kept.data(), kept.size(), 0))));
    ::close(older);

    EXPECT_EQ(exit_status(5), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, console_line(checker_error, cannot_create + name), run.standard_error);
    EXPECT_PRED_FORMAT2(same_bytes, old_report, kept);
}

// A report file that is a FIFO whose reader holds it open and reads nothing,
// full to the brim: the write is given up within the longest wait, a checker
// error, where a write that waited for the reader would never end.
TEST(StalledFifo, IsACheckerErrorWithinTheLongestWait) {
    if (has_prefix()) GTEST_SKIP() << "the FIFO is filled by this system's calls";
    for (Program program : {Program::checker, Program::validator}) {
        Folder folder;
        write_test(folder);
        const std::string fifo = (folder / report_of(program)).string();
        ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0666));
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'f');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        while (::write(filler, block.data(), 1) > 0) {
        }

        const RunResult run = run_checker(run_of(program, folder));
        ::close(filler);
        ::close(reader);

        EXPECT_EQ(exit_status(checker_error_status(program)), run.status()) << report_of(program);
        EXPECT_PRED_FORMAT2(same_bytes, cannot_write(program), run.standard_error) << report_of(program);
        if (program == Program::validator) {
            EXPECT_PRED_FORMAT2(same_file, feedback_file(checker_error, cannot_create + report_of(program)),
                                read_file(folder / "feedback" / judge_error_name));
        }
    }
}

}  // namespace
