// The verdict of an interaction from how its two programs ended, by the
// rules of the judges whose exit codes the interactor speaks.
#pragma once

#include <cstdint>

#include "runner/sides.h"

// Whose exit codes the interactor uses: the problem-package judges' (42
// accepts, 43 rejects, anything else is a judge error) or ejudge's (0
// accepts, 1 or 5 a wrong answer, 2 or 4 a presentation error, anything
// else a failed check).
enum class ExitCodes : unsigned char { package, ejudge };

enum class RunVerdict : unsigned char {
    accepted,
    wrong_answer,
    presentation_error,
    run_time_error,
    time_limit,
    judge_error,
};

// The exit code with which the interactor accepts.
std::int64_t accepting_exit(ExitCodes codes);

// In this order: the interactor's own failure (a signal, or an exit code
// that is no verdict) is a judge error; under ejudge's codes, a solution
// still running at the limit is a time limit; the interactor's rejection,
// when the interactor ended first, stands even of a solution that then
// crashed or (under the package judges' codes) ran out of time; then the
// solution's crash; then its time limit; then the interactor's own
// verdict. An interactor stopped at the limit after the solution had ended
// is a judge error.
RunVerdict judge_interaction(const Interaction& run, ExitCodes codes);
