// Runs a built program (by default the checker under test) as a judge would,
// in a child process set up from one plain record, and reports how it ended
// and what it wrote. Every suite starts its programs here.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// The path of a built program: the value of the environment variable
// `variable` when it is set and not empty, else `built`; made absolute, since
// the program starts in a folder of its own.
std::string program_path(const char* variable, const char* built);

// The checker under test: $CHECKER_EXE, or the one this build made.
std::string checker_path();

// The wrapper put before the program: the words of $CHECKER_PREFIX (for
// instance "wine"), none when it is unset.
std::vector<std::string> checker_prefix();
bool has_prefix();

enum class InputFrom {
    null_device,  // /dev/null
    file,         // the file named by `input`, opened by the launcher
    pipe,         // a pipe fed with the bytes of `input`, closed after them
    // The same pipe set not to block, fed only once the program waits in
    // poll(2): a judge's non-blocking pipe whose writer is late.
    slow_pipe,
    closed,       // no descriptor 0
};

enum class ErrorTo {
    capture,           // an unnamed file, read back after the run
    terminal,          // a pseudo-terminal in raw mode, read as the bytes come
    pipe,              // a pipe, read as the bytes come
    pipe_reader_gone,  // a pipe whose reading end is already closed
    // A pipe full to the brim and set not to block, read only once the
    // program waits in poll(2) or has ended (what filled it is not in
    // standard_error).
    full_pipe,
    // The same pipe, read only once the program has ended: a judge that
    // has stopped reading.
    stalled_pipe,
    closed,            // no descriptor 2
};

// One resource limit, soft and hard: {RLIMIT_FSIZE, 10}.
struct Limit {
    int resource;
    rlim_t value;
};

struct RunOptions {
    std::vector<std::string> arguments = {};
    // Argument 0; none: the program's path. A wrapper takes argument 0 for
    // itself, and then this is not used.
    std::optional<std::string> argument0 = std::nullopt;
    std::filesystem::path folder = {};  // the working folder; empty: this process's
    bool inherit_environment = true;    // else the child starts with only `environment`
    std::vector<std::string> environment = {};  // "NAME=value", set over the inherited ones
    std::vector<std::string> unset = {};        // names removed from the inherited ones
    InputFrom input_from = InputFrom::null_device;
    std::string input = "";
    // With InputFrom::file: how many of its bytes were read before the
    // program starts, as by a judge or a wrapper that reads some first.
    std::int64_t input_read = 0;
    bool output_closed = false;  // no descriptor 1; else standard output is captured
    bool output_full = false;    // standard output /dev/full, where every write fails
    ErrorTo error_to = ErrorTo::capture;
    bool nonblocking_error = false;  // O_NONBLOCK on standard error
    std::vector<int> blocked_signals = {};  // the child starts with these blocked
    std::vector<Limit> limits = {};
    bool unprivileged = false;  // when run as root: uid and gid 65534, no groups
    // The words put before the program; none: those of $CHECKER_PREFIX.
    std::optional<std::vector<std::string>> wrapper = std::nullopt;
    std::string program = "";  // the executable; empty: checker_path()
    // Stop the program at its start and its end and list its descriptors
    // (needs ptrace; where it is refused, the run does not start).
    bool list_descriptors = false;
    // Longer than any honest run, Wine's start-up included; the program is
    // then killed with its process group, which it leads, and the run
    // reported as timed out.
    std::chrono::milliseconds time_limit = std::chrono::seconds(30);
};

enum class Ending { exited, killed, timed_out, not_started };

struct RunResult {
    Ending ending = Ending::not_started;
    int code = 0;           // the exit status, or the signal that killed it
    std::string why = "";   // why the run did not start
    std::string standard_output;
    std::string standard_error;  // captured, or read from the terminal or pipe
    // With `list_descriptors`: "fd -> what it names", one a line, sorted.
    std::string descriptors_at_start;
    std::string descriptors_at_exit;
    // With `list_descriptors`: the most memory the program held resident
    // at once, in KiB, as the system counts it at its exit; -1 without.
    std::int64_t peak_memory_kib = -1;

    // "exit status N", "killed by signal N", "still running after the time
    // limit" or "could not start: why".
    std::string status() const;
};

// "exit status N", as RunResult::status says it.
std::string exit_status(int status);

RunResult run_checker(const RunOptions& options);

// The environment under which Wine runs a Windows program with the ANSI code
// page `code_page` (1251, 1252 or 932), from locales made on first use; empty
// when they cannot be made.
std::vector<std::string> code_page_environment(unsigned code_page);

}  // namespace test_support
