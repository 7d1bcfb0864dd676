// The exit statuses that ejudge reads: accepted, presentation error, wrong
// answer and "check failed", a checker error. It also takes 1 and 2 for a
// wrong answer and a presentation error; these are the ones it names.
#pragma once

inline constexpr int exit_status_ejudge_accepted = 0;
inline constexpr int exit_status_ejudge_presentation_error = 4;
inline constexpr int exit_status_ejudge_wrong_answer = 5;
inline constexpr int exit_status_ejudge_check_failed = 6;
