// The runner's English texts: ASCII alone, alike on any console and in the
// report's UTF-8.
#include "runner/runner_texts.h"

using checker_pieces::ascii;

// The extern declaration in the header gives this const object external linkage; without that
// include it would be local to this file and chosen_runner_texts could not link to it. The
// initializers must keep the order of the fields in RunnerTexts, and a field left out still
// compiles. Labels end in a space because a value is appended.
const RunnerTexts english_runner_texts = {
    .accepted = ascii("OK Accepted"),
    .run_time_error = ascii("RE Run-time error"),
    .time_limit = ascii("TL Time limit exceeded"),
    .judge_error = ascii("JE Judge error"),
    .interactor = ascii("Interactor: "),
    .solution = ascii("Solution: "),
    .exit_code = ascii("exit code "),
    .signal = ascii("signal "),
    .stopped = ascii("stopped at the time limit"),
    .first = ascii("First to end: "),
    .first_interactor = ascii("interactor"),
    .first_solution = ascii("solution"),
    .first_neither = ascii("neither"),

    .bad_time_limit = ascii("Bad time limit: "),
    .bad_exit_codes = ascii("Unknown exit codes: "),
    .cannot_start = ascii("Cannot start program "),
    .system_failure = ascii("System failure in the interaction of the programs"),
    .interrupted = ascii("Interrupted"),
    .record_cut = ascii("Interaction record cut: "),
};
