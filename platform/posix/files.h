// What the POSIX files share with the report files and the console.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace platform {

// Writes all `count` bytes to `fd`; returns how many it wrote, fewer after a
// failure.
std::size_t write_all(int fd, const unsigned char* bytes, std::size_t count);

// Has a write to a pipe whose reader has gone fail with EPIPE rather than
// raise SIGPIPE, once for the run.
void let_broken_pipes_fail_writes();

// Opens a regular file that a judge holds a lease on, for open's `flags`;
// -1 with errno EWOULDBLOCK when it stays refused.
int open_under_lease(const char* name, int flags);

// The bytes that open `name`: the argument's own, or joined with the leaf;
// empty, and so opening nothing, when they do not fit.
const char* name_path(JudgeName name);

}  // namespace platform
