// This process: its environment, its clock and its end.
#pragma once

#include <cstdint>

namespace platform {

// The value of the environment variable `name`, or null when it is not set:
// the judge's choices that it gives no flag for (CHECKER_LANGUAGE). The
// bytes stay valid until the next call.
const char* environment_variable(const char* name);

// A monotonic clock in nanoseconds from some fixed moment, for timing the
// ways of reading a file against each other.
std::int64_t clock_nanoseconds();

// Ends the process with an 8-bit exit status.
[[noreturn]] void end_process(int status);

}  // namespace platform
