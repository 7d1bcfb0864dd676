// The operating system, as the checker sees it: the command line, files, the
// console, the tone and the end of the process. Everything here is a free
// function over plain values; nothing else in the program includes a system
// header.
//
// File operations share one status: a failing operation sets it, and
// file_failed() returns it and clears it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A file opened by this layer; `handle` is negative when no file is open.
struct File {
    std::int64_t handle = -1;
};

// Remembers the command line that main received (on Windows, the command
// line itself is read in UTF-16, and main's ANSI arguments serve only where
// it cannot be had).
void keep_command_line(int argc, char** argv);
// The number of arguments, argument 0 not counted.
int argument_count();
// Argument `index` (0 is the program's own path) as bytes for messages: as
// the system gave them, or on Windows in the ANSI code page with "?" for a
// character that it has no form for. Given to an open call, this very pointer
// opens the file that the argument names, whatever its bytes can spell.
const char* argument(int index);

// True if a file operation failed since the last call; clears the status.
bool file_failed();

// Opens a file for reading only.
File open_for_reading(const char* name);
// Standard input, as the process received it.
File standard_input();
// True when `name` names a directory (or a link to one).
bool is_directory(const char* name);
// Reads up to `capacity` bytes; returns the count, 0 at the end of the file,
// or -1 after a failure (which also sets the status).
std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity);
// Closes a file; a failure here is never reported.
void close_file(File file);
// Moves the position that read_block reads from; a failure sets the status
// and returns false.
bool seek_file(File file, std::int64_t offset);

// Part of a file seen in memory, read only; `bytes` is null for no window.
struct Window {
    const unsigned char* bytes = nullptr;
    std::int64_t length = 0;
};

// Window offsets are multiples of this: the mapping granularity of Windows,
// and a multiple of the page size elsewhere.
inline constexpr std::int64_t window_alignment = 1 << 16;

// The size of a file that can be seen through windows (a regular file with
// some bytes in it, read from its start), or -1 for anything else: a pipe, a
// device, an empty file, a redirected file already read from.
std::int64_t mappable_size(File file);
// Maps `length` bytes from `offset`, a multiple of window_alignment. Returns
// no window when the system refuses or too many windows are mapped already;
// the status is not set, the caller reads instead. Should the file shrink under the window, the bytes that are gone
// read as zeros and the status is set.
Window map_window(File file, std::int64_t offset, std::int64_t length);
// Unmaps a window; does nothing for no window.
void unmap_window(Window window);
// Opens the file a second time with read and write access and returns its size
// in bytes; a failure to open sets the status and returns 0.
std::int64_t measure_size(const char* name);

// Creates the result file, or opens it to be written over: bytes left
// beyond the new ones are cut off when it is closed.
File create_result_file(const char* name);
// Writes bytes; once the status holds a failure, it writes nothing.
void write_bytes(File file, const unsigned char* bytes, std::size_t count);
// Cuts off what is left of the old contents and closes the file; a failure
// sets the status.
void close_result_file(File file);

// The most bytes that console_write writes at once: one text of the runtime.
inline constexpr std::size_t console_text_limit = 255;

// Writes up to console_text_limit bytes to the console in a colour of the
// 16-colour text palette, where the console shows colour, with the program's
// own code page 866 bytes in the console's character set. `outside` marks, one bit a byte
// (bit i%8 of outside[i/8]), the bytes that came from the command line or the
// test files rather than from the program; they are written unchanged (on a
// Windows console, read in the ANSI code page, and a name from the command
// line shown in its own characters, "?" or not).
void console_write(unsigned colour, const unsigned char* bytes, std::size_t count,
                   const unsigned char* outside);
// Sounds a tone, where the console has one (a terminal's bell, the speaker of
// a Windows console).
void console_tone(unsigned hertz, unsigned milliseconds);

// A monotonic clock in nanoseconds from some fixed moment, for timing the
// ways of reading a file against each other.
std::int64_t clock_nanoseconds();

// Ends the process with an 8-bit exit status.
[[noreturn]] void end_process(int status);

}  // namespace platform
