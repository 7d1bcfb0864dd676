// A regular file seen in memory, through windows.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace platform {

// Part of a file seen in memory, read only; `bytes` is null for no window.
struct Window {
    const unsigned char* bytes = nullptr;
    std::int64_t length = 0;
};

// Window offsets are multiples of this: the mapping granularity of Windows,
// and a multiple of the page size elsewhere.
inline constexpr std::int64_t window_alignment = 1 << 16;

// The size of a file that can be seen through windows (a regular file with
// some bytes in it), or -1 for anything else: a pipe, a device, an empty file.
std::int64_t mappable_size(File file);
// Where the next read of a regular file starts: 0 for a file this program
// opened, more for standard input that was partly read before the program
// started. A failure sets the status and gives 0.
std::int64_t read_position(File file);
// Maps `length` bytes from `offset`, a multiple of window_alignment. Returns
// no window when the system refuses or too many windows are mapped already;
// the status is not set, the caller reads instead. Should the file shrink
// under the window, the bytes that are gone read as zeros: where they were
// on pages that the file lost, the status is set; the zeros at the end of the
// page that holds the new end are found only by note_if_shrunk.
Window map_window(File file, std::int64_t offset, std::int64_t length);
// Unmaps a window; does nothing for no window.
void unmap_window(Window window);
// The open file's size in bytes (0 for a pipe or a device). A file that is
// no file to read, a directory, sets the status and gives 0.
std::int64_t measure_size(File file);
// Sets the status when the regular file no longer holds `size` bytes.
void note_if_shrunk(File file, std::int64_t size);

}  // namespace platform
