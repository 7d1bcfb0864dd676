// What the Windows file calls' answers mean, kept apart from the calls so
// that it can be tested where Wine does not give the answer.
#pragma once

namespace platform {

// True when a ReadFile that failed with `error` has reached the end of the
// file: a pipe whose writer has closed its end, as every judge's pipe ends.
bool failed_read_is_end(unsigned long error);

// True when a standard handle is a file: a process started without standard
// input has a null handle, which is no file to read.
bool is_open_handle(void* handle);

}  // namespace platform
