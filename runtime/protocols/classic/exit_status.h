// The exit statuses of a checker: the verdict code's low 8 bits for a
// report on the console, these two for the rest.
#pragma once

#include "runtime/verdict.h"

// A run whose report went to the result file.
inline constexpr int exit_status_result_written = 0;
// A checker error, wherever it was reported.
inline constexpr int exit_status_checker_error = verdict_checker_error;
