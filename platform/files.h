// Files, as the checker sees them: opened for reading, read in blocks,
// report files written whole, and one status that a failing operation sets
// and file_failed() returns and clears.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/command_line.h"

namespace platform {

// A file opened by this layer; `handle` is negative when no file is open.
struct File {
    std::int64_t handle = -1;
};

// True if a file operation failed since the last call; clears the status.
bool file_failed();

// What an attempt to open a file came to. Only a file that is not there is
// `missing`; every other failure (no permission, a loop of links, a socket,
// no descriptor left, a sharing violation) is `refused`.
enum class OpenStatus : unsigned char { opened, missing, refused };

struct OpenedFile {
    File file;
    OpenStatus status = OpenStatus::refused;
};

// Opens a file for reading only, without waiting: a FIFO with no writer
// opens at once and reads as empty. A failure is in the result alone: the
// status is left as it was.
OpenedFile open_for_reading(JudgeName name);
OpenedFile open_for_reading(const char* name);
// Standard input, as the process received it. A process started without
// one gets no file, and the status is set.
File standard_input();
// True when `name` names a directory (or a link to one).
bool is_directory(JudgeName name);
// Makes the directory `name`; true when it is there afterwards, made now or
// before. A "/" in the leaf separates directories on every system.
bool make_directory(JudgeName name);
// Removes the file `name`; true when it is gone.
bool remove_file(JudgeName name);
// Reads up to `capacity` bytes; returns the count, 0 at the end of the file,
// or -1 after a failure (which also sets the status).
std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity);
// Closes a file; a failure here is never reported.
void close_file(File file);
// Moves the position that read_block reads from; a failure sets the status
// and returns false.
bool seek_file(File file, std::int64_t offset);

// Whether a report file is written through a symbolic link that its name
// is: a classic result file is, a feedback file never.
enum class Links : unsigned char { followed, refused };

// Writes `bytes` as the whole of the named report file, creating it or
// writing over what it held; true when every step, the close included,
// worked, and a failure also sets the status. No partial or mixed report is
// ever left: a file created here is removed again, an existing one is cut to
// the new length before anything is written (so a cut it refuses leaves it
// untouched) and emptied when a write or the close fails. While a regular
// file is written and cut, the signals a judge sends to stop a process are
// held back and arrive after the close. A FIFO with no reader fails at once;
// one whose reader has stopped reading fails within the console's longest
// wait, as a write to a full console does.
bool write_report(JudgeName name, const unsigned char* bytes, std::size_t count, Links links);
bool write_report(const char* name, const unsigned char* bytes, std::size_t count, Links links);

// A read of `file` that must not wait for ever, between `begin` and `end`:
// when no byte and no end has come within `milliseconds`, `on_silence` is
// called, and it ends the process. On POSIX systems with threads in the C
// library a thread of its own watches while the read waits, so that a read
// costs no more than a read (the read's thread, if it comes back after the
// watch has called, waits for the process to end); elsewhere `begin` waits
// for the bytes first. Only a program that names watched_reads (pipes.h)
// links it.
struct ReadWatch {
    void (*begin)(File file, std::int64_t milliseconds, void (*on_silence)()) = nullptr;
    void (*end)() = nullptr;
};

}  // namespace platform
