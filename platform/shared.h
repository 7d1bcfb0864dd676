// What the POSIX and the Windows layers share, written once: the file status
// and the table of mapped windows. Each system supplies the few calls
// declared at the end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace platform {

// Records a failure for file_failed() to report.
void note_failure();
// Records a failure from inside a signal handler.
void note_failure_in_handler();

// A window mapped now.
struct WindowSlot {
    unsigned char* start = nullptr;
    std::size_t length = 0;
};

// The slot whose window holds the byte at `at`, or null; safe to call in a
// signal handler.
const WindowSlot* window_slot_holding(const unsigned char* at);

// Opens the null device as each of standard input, output and error that
// the process was started without (on Windows, output and error; standard
// input is then no file to read).
void reserve_standard_streams();

// Each system's own part of the shared operations.
// True when the file names of the folder that argument `folder` names
// follow its name with no separator between them: it ends with one, or it
// is empty.
bool joins_without_separator(int folder);
// Maps `length` bytes of the file from `offset`; null when the system refuses.
unsigned char* map_view(File file, std::int64_t offset, std::int64_t length);
// Unmaps what map_view mapped.
void unmap_view(unsigned char* start, std::size_t length);

}  // namespace platform
