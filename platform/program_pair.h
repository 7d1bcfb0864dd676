// Two programs run as a pair, for the interaction runner alone: both
// started, each one's standard output passed on through this process to the
// other's standard input, waited for and stopped. What the two are and what
// their ends mean is the caller's: here they are programs 0 and 1. Not
// installed: no jury's program starts another.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

constexpr int pair_size = 2;

// A program to start: argument `first` of the command line names it, and
// the `count - 1` arguments after it are its own.
struct Command {
    int first = 0;
    int count = 0;
};

// How a program ended: it exited with `code` (on Windows the whole 32-bit
// exit code, which also tells of a crash), it was killed by signal `code`,
// or it was still running at the limit and was stopped then.
enum class Ending : unsigned char { exited, signalled, stopped_at_limit };
struct ProcessEnd {
    Ending ending = Ending::exited;
    std::int64_t code = 0;
};

// Told, in the order in which they came to pass, of the bytes that program
// `from` sent to the other as they pass, of the end of its output once all
// it sent before has passed, and of the end of a program as this process
// learns of it, never of one that was stopped. A program that ends of what
// the other's end made it see (the end of its input, a broken pipe) is told
// of after the other; two that did not cause each other, in the order the
// system tells. Any may be null.
struct PairWatch {
    void (*passed)(void* context, int from, const unsigned char* bytes, std::size_t count) = nullptr;
    void (*output_ended)(void* context, int from) = nullptr;
    void (*ended)(void* context, int program) = nullptr;
    void* context = nullptr;
};

// The rules of a run: the wall-clock limit, and the exit code of program 0
// after which the output of program 1 is read on until program 1 ends;
// after any other end of program 0 it is closed, and program 1's writes
// fail.
struct PairRules {
    std::int64_t limit_milliseconds = 0;
    std::int64_t reads_on_after_exit = 0;
};

// What run_pair came to: `finished` with both ends; `not_started` when
// program `not_started` could not be started (nothing is left running
// then); `failed` when the system failed the run itself (both programs are
// stopped then); `interrupted` when this process was asked to stop
// (SIGINT, SIGTERM, SIGHUP or Ctrl+C), after stopping both.
enum class PairStatus : unsigned char { finished, not_started, failed, interrupted };
struct PairRun {
    PairStatus status = PairStatus::failed;
    int not_started = 0;
    ProcessEnd ends[pair_size];
};

// Starts both programs joined through this process, their standard error
// this process's own; waits for both, and stops what is still running
// after the limit, with anything it started. Each byte and each end of an
// output is passed on as it comes, never a closing before a byte that came
// before it, and the end of a program is learnt of before the end of its
// output is passed on. A program whose reader has gone is never killed by a
// broken pipe: what it writes is dropped. On POSIX systems a pipe holds
// 1 MiB where the system allows it. On Windows this process stands between
// them only when the watch takes the bytes, the pipes hold what the system
// gives, the order of the ends is the system's exit times, and once
// program 0 has ended, whatever its exit code, program 1's writes fail:
// `reads_on_after_exit` is not kept there.
PairRun run_pair(const Command (&programs)[pair_size], PairRules rules, PairWatch watch);

}  // namespace platform
