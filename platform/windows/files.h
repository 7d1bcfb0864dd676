// What the Windows files share with the mapping, the report files and the
// console, and what the file calls' answers mean, kept apart from the calls
// so that it can be tested where Wine does not give the answer.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace platform {

// The system's handle of an open file, and the file of a handle.
void* handle_of(File file);
File file_of(void* handle);

// Writes all `count` bytes to `handle`; returns how many it wrote, fewer
// after a failure.
std::size_t write_all(void* handle, const unsigned char* bytes, std::size_t count);

// The sharing that every file is opened with: all of it.
extern const unsigned long share_all;

// True when a ReadFile that failed with `error` has reached the end of the
// file: a pipe whose writer has closed its end, as every judge's pipe ends.
bool failed_read_is_end(unsigned long error);

// True when a standard handle is a file: a process started without standard
// input has a null handle, which is no file to read.
bool is_open_handle(void* handle);

}  // namespace platform
