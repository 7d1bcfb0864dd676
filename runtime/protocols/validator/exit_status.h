// The exit statuses of an output validator: accepted, any other verdict, and
// a checker error (a judge error to the judge).
#pragma once

inline constexpr int exit_status_validator_accepted = 42;
inline constexpr int exit_status_validator_rejected = 43;
inline constexpr int exit_status_validator_error = 1;
