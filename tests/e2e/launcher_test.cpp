// The launcher's options, each seen from inside the program it starts: a
// shell that reports what it got, or grep where the shell would change it.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/same_bytes.h"

namespace {

using namespace test_support;

// One run and what it must report. The expected fields are compared exactly, so a row that leaves
// `error` out demands that nothing was written to standard error.
struct Row {
    const char* name;
    RunOptions options;  // the program and arguments are a shell's with the script
    std::string script;  // empty: the options' own program and arguments
    std::string status;
    std::string output;
    std::string error = "";
};

TEST(Launcher, EachOptionReachesTheProgram) {
    Folder folder;
    write_file(folder / "in.txt", "from a file\n");
    const std::string big(1 << 20, 'b');  // more than a pipe holds
    const std::string grep = "/usr/bin/grep";
    // Changing to another user takes root, so a run as root expects the id 65534 and any other run
    // expects the id it already has.
    const std::string user = ::geteuid() == 0 ? "65534" : std::to_string(::geteuid());
    // Two of the expected texts are worked out by hand. SigBlk is a hexadecimal mask in which
    // signal n is bit n - 1: SIGINT, 2, gives 0x2 and SIGTERM, 15, gives 0x4000, together 0x4002.
    // The flags in fdinfo are octal: 04001 is O_NONBLOCK, 04000, with O_WRONLY, 01.
    const Row rows[] = {
        {"pipe_fed_with_more_than_it_holds", {.input_from = InputFrom::pipe, .input = big}, "wc -c",
         exit_status(0), std::to_string(big.size()) + "\n"},
        {"pipe_reader_that_stops_early", {.input_from = InputFrom::pipe, .input = big}, "head -c 3",
         exit_status(0), "bbb"},
        {"file_as_input", {.input_from = InputFrom::file, .input = (folder / "in.txt").string()}, "cat",
         exit_status(0), "from a file\n"},
        {"input_and_output_closed", {.input_from = InputFrom::closed, .output_closed = true},
         "for fd in 0 1 2; do [ -e /proc/$$/fd/$fd ] || printf \"$fd \" >&2; done", exit_status(0), "", "0 1 "},
        {"error_closed", {.error_to = ErrorTo::closed}, "[ -e /proc/$$/fd/2 ] || echo closed", exit_status(0),
         "closed\n"},
        {"error_on_a_pipe_without_blocking", {.error_to = ErrorTo::pipe, .nonblocking_error = true},
         "grep flags /proc/$$/fdinfo/2 >&2", exit_status(0), "", "flags:\t04001\n"},
        // The shell would unblock every signal at its start.
        {"signals_blocked",
         {.arguments = {"SigBlk", "/proc/self/status"}, .blocked_signals = {SIGINT, SIGTERM}, .program = grep}, "",
         exit_status(0), "SigBlk:\t0000000000004002\n"},
        {"no_signal_blocked_by_default", {.arguments = {"SigBlk", "/proc/self/status"}, .program = grep}, "",
         exit_status(0), "SigBlk:\t0000000000000000\n"},
        {"resource_limit", {.limits = {{RLIMIT_NOFILE, 8}}}, "ulimit -n", exit_status(0), "8\n"},
        {"environment_set_and_unset", {.environment = {"CHECKER_TEST_A=1"}, .unset = {"HOME"}},
         "echo \"$CHECKER_TEST_A ${HOME-unset}\"", exit_status(0), "1 unset\n"},
        {"environment_of_its_own", {.inherit_environment = false, .environment = {"A=2"}},
         "echo \"$A ${HOME-no home}\"", exit_status(0), "2 no home\n"},
        {"argument0_and_folder", {.argument0 = "chosen", .folder = folder.path()}, "echo \"$0\"; pwd",
         exit_status(0), "chosen\n" + folder.path().string() + "\n"},
        {"unprivileged", {.unprivileged = true}, "id -u", exit_status(0), user + "\n"},
        {"wrapper_found_in_path", {.wrapper = std::vector<std::string>{"env", "A=3"}}, "echo \"$A\"",
         exit_status(0), "3\n"},
        {"exit_status", {}, "exit 3", exit_status(3), ""},
        {"killed_by_a_signal", {}, "kill -9 $$", "killed by signal 9", ""},
        {"time_limit", {.time_limit = std::chrono::milliseconds(200)}, "sleep 10", "still running after the time limit",
         ""},
    };
    for (const Row& row : rows) {
        RunOptions options = row.options;
        // An empty list still counts as a set option, which an absent one does not. Giving it to
        // the rows without a wrapper leaves wrapper_found_in_path as the one row that asks for
        // one.
        if (!options.wrapper) options.wrapper = std::vector<std::string>{};
        // The two signal rows have no script and keep their own program and arguments; for the
        // others the shell replaces both.
        if (!row.script.empty()) {
            options.program = "/bin/sh";
            options.arguments = {"-c", row.script};
        }
        const RunResult run = run_checker(options);
        // These expectations do not end the loop, so a failing row does not hide the rows after
        // it, and the name tells which one failed.
        EXPECT_EQ(row.status, run.status()) << row.name;
        EXPECT_PRED_FORMAT2(same_bytes, row.output, run.standard_output) << row.name;
        EXPECT_PRED_FORMAT2(same_bytes, row.error, run.standard_error) << row.name;
    }
}

// A time-out ends what the program started too: the shell's background
// sleep, whose id it wrote, is gone or a zombie soon after.
TEST(Launcher, TimeOutEndsTheProgramsGroup) {
    const RunResult run = run_checker({.arguments = {"-c", "sleep 377 & echo $!; wait"},
                                       .wrapper = std::vector<std::string>{},
                                       .program = "/bin/sh",
                                       .time_limit = std::chrono::milliseconds(500)});
    ASSERT_EQ("still running after the time limit", run.status());
    // The shell may not have come so far on a busy machine: then nothing
    // outlives it.
    if (run.standard_output.empty()) return;
    const std::string stat = "/proc/" + std::to_string(std::stol(run.standard_output)) + "/stat";
    auto running = [&] {
        std::optional<std::string> line = read_file(stat);
        if (!line) return false;
        const std::size_t state = line->rfind(')') + 2;
        return state < line->size() && (*line)[state] != 'Z';
    };
    // SIGKILL ends a process at its next scheduling: waited for, within a
    // bound far past any machine's.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (running() && std::chrono::steady_clock::now() < deadline) ::usleep(10000);
    EXPECT_FALSE(running()) << "the background sleep outlived the time-out";
}

// A failed start must come back as a result: the ending tells it apart from a program that ran,
// and the status text gives the failed step, the path and the system's error.
TEST(Launcher, ProgramThatCannotStartIsSaidSo) {
    const RunResult run = run_checker({.wrapper = std::vector<std::string>{}, .program = "/nonexistent/program"});
    EXPECT_EQ(Ending::not_started, run.ending);
    EXPECT_EQ("could not start: exec for /nonexistent/program: No such file or directory", run.status());
}

}  // namespace
