// The programs of an interaction, for the interaction runner alone: both
// started, joined through this process, waited for and stopped. Not
// installed: no jury's program starts another.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

// Two programs of an interaction, started by run_interaction: the interactor,
// which judges, and the solution that it talks with.
enum class Side : unsigned char { interactor, solution };

// A program to start: argument `first` of the command line names it, and
// the `count - 1` arguments after it are its own.
struct Command {
    int first = 0;
    int count = 0;
};

// How a program of an interaction ended: it exited with `code` (on Windows
// the whole 32-bit exit code, which also tells of a crash), it was killed by
// signal `code`, or it was still running at the limit and was stopped then.
enum class Ending : unsigned char { exited, signalled, stopped_at_limit };
struct ProcessEnd {
    Ending ending = Ending::exited;
    std::int64_t code = 0;
};

// Which program ended first; neither when both were stopped at the limit.
enum class EndedFirst : unsigned char { interactor, solution, neither };

// What run_interaction came to: `finished` with both ends and which came
// first; `not_started` when the program of side `failed_side` could not
// be started (nothing is left running then); `failed` when the system
// failed the run itself (both programs are stopped then); `interrupted`
// when the runner was asked to stop (SIGINT, SIGTERM, SIGHUP or Ctrl+C),
// after stopping both.
enum class InteractionStatus : unsigned char { finished, not_started, failed, interrupted };
struct Interaction {
    InteractionStatus status = InteractionStatus::failed;
    Side failed_side = Side::interactor;
    ProcessEnd interactor;
    ProcessEnd solution;
    EndedFirst first = EndedFirst::neither;
};

// Told about the bytes that one side sent to the other as they pass, in the
// order in which they passed, and of the end of a side's output once all it
// sent before has passed; either may be null.
struct RelayWatch {
    void (*passed)(void* context, Side from, const unsigned char* bytes, std::size_t count) = nullptr;
    void (*ended)(void* context, Side from) = nullptr;
    void* context = nullptr;
};

// The rules of a run: the wall-clock limit, and the interactor's exit code
// that accepts, after which the solution's output is kept readable until the
// solution ends (after any other end of the interactor it is closed).
struct InteractionRules {
    std::int64_t limit_milliseconds = 0;
    std::int64_t accepting_exit = 0;
};

// Starts both programs joined through this process, the interactor's
// standard output passed on to the solution's standard input and the
// solution's standard output to the interactor's standard input, their
// standard error this process's own; waits for both, and stops what is
// still running after the limit, with anything it started. Each byte and
// each end of an output is passed on as it comes, never a closing before a
// byte that came before it. Which ended first is decided by cause: a
// program that ends of what the other's end made it see (the end of its
// input, a broken pipe) ended after it, whatever order the system tells of
// the ends in. A program whose reader has gone is never killed by a broken
// pipe: what it writes is dropped. On POSIX systems a pipe holds 1 MiB
// where the system allows it. On Windows the relay stands between them only
// with a watch, the pipes hold what the system gives, and the order of the
// ends is the system's exit times.
Interaction run_interaction(Command interactor, Command solution, InteractionRules rules, RelayWatch watch);

}  // namespace platform
