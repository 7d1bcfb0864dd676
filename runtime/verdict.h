// Verdict codes and `finish`, the one way in which a run of the checker ends.
#pragma once

#include <cstdint>

#include "runtime/short_text.h"

using VerdictCode = std::int8_t;

inline constexpr VerdictCode verdict_ok = 0;
inline constexpr VerdictCode verdict_wrong_answer = 1;
inline constexpr VerdictCode verdict_presentation_error = 2;
// 3 and 4 are not valid: a checker that gives either has a fault.
inline constexpr VerdictCode verdict_invalid_low = 3;
inline constexpr VerdictCode verdict_invalid_high = 4;
inline constexpr VerdictCode verdict_checker_error = 5;
// 6 is partial credit without a number; every other value (7 to 127, -128 to
// -1) is partial credit numbered code - verdict_partial_credit.
inline constexpr VerdictCode verdict_partial_credit = 6;

// Exit status of a run whose report went to the result file.
inline constexpr int exit_status_result_written = 0;
// Exit status of a checker error, wherever it was reported.
inline constexpr int exit_status_checker_error = verdict_checker_error;

// The exit statuses of an output validator: accepted, any other verdict, and
// a checker error (a judge error to the judge).
inline constexpr int exit_status_validator_accepted = 42;
inline constexpr int exit_status_validator_rejected = 43;
inline constexpr int exit_status_validator_error = 1;

// The exit statuses that ejudge reads: accepted, presentation error, wrong
// answer and "check failed", a checker error. It also takes 1 and 2 for a
// wrong answer and a presentation error; these are the ones it names.
inline constexpr int exit_status_ejudge_accepted = 0;
inline constexpr int exit_status_ejudge_presentation_error = 4;
inline constexpr int exit_status_ejudge_wrong_answer = 5;
inline constexpr int exit_status_ejudge_check_failed = 6;

// The exit statuses of a CMS checker: 0 with the outcome on standard
// output, anything else a failed evaluation, shown to the administrators.
inline constexpr int exit_status_cms_judged = 0;
inline constexpr int exit_status_cms_error = 1;

// Reports `code` with `comment` the way of the protocol the program was
// linked for (the console or the result file of a checker, the feedback
// files of an output validator), closes the test streams and ends the
// process with the matching exit status.
[[noreturn]] void finish(VerdictCode code, const ShortText& comment);
