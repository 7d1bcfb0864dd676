// Verdict codes and `finish`, the one way in which a run of the checker ends.
#pragma once

#include <cstdint>

#include "runtime/comment.h"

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

// Reports `code` with `comment` the way of the protocol the program was
// linked for (runtime/protocols/protocol.h lists them: the console or the
// result file of a checker, the feedback files of an output validator or an
// interactor of the problem-package judges, the standard streams of a
// checker or an interactor of ejudge or CMS, the two standard streams of a
// validator of test data), closes the test streams and ends the process with
// the exit status that protocol gives the verdict (docs/judges/,
// docs/interactive.md, docs/validators.md).
[[noreturn]] void finish(VerdictCode code, const Comment& comment);
// The same with a ShortText as the comment, none when it is left out: made a
// Comment (runtime/comment.h) here, so that no caller's frame holds one.
[[noreturn]] void finish(VerdictCode code, const ShortText& comment = ShortText{});
