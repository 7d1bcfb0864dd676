// The operating system, as the checker sees it: the command line, files, the
// console, the tone and the end of the process, the part of the platform
// that a jury's program is built on and that is installed with the runtime.
// The pipes of an interactor (pipes.h) and the programs of an interaction
// (processes.h) are the platform's too, beside it. Everything here is a
// free function over plain values; nothing else in the program includes a
// system header.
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
// it cannot be had). Elsewhere it first opens /dev/null as any of standard
// input, output and error that the program was started without, so that no
// file it opens takes their number: a test file as descriptor 0 would be
// read as standard input.
void keep_command_line(int argc, char** argv);
// The number of arguments, argument 0 not counted.
int argument_count();
// Argument `index` (0 is the program's own path) as bytes for messages: as
// the system gave them, or on Windows in the ANSI code page with "?" for a
// character that it has no form for. These bytes open the file that they
// spell; the file that the argument names opens by its JudgeName.
const char* argument(int index);

// A file that the judge named: the argument `argument`, or with a `leaf`,
// the file of that name in the folder that the argument names. It opens the
// file that the command line names, whatever its bytes can spell: on
// Windows from the argument's own UTF-16 form. A name that the checker makes
// itself opens by its bytes, with the calls that take a `const char*`.
struct JudgeName {
    int argument = 0;
    const char* leaf = nullptr;
};

// The bytes that show `name` in messages: the argument's bytes, and for a
// leaf a separator unless the system's rules join the two without one (the
// folder's name ends in one, or it is a drive alone or empty), and the leaf.
// Written into `into` of `capacity` bytes with a NUL, cut to fit; false
// when cut.
bool judge_name_bytes(JudgeName name, char* into, std::size_t capacity);

// Where the file's own name starts in argument `index`'s bytes: after its
// last folder separator ("/" or "\\"), judged by characters on Windows,
// where the second byte of a double-byte character may be a backslash.
std::size_t file_name_start(int index);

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

// The most bytes that console_write writes at once: one text of the runtime.
inline constexpr std::size_t console_text_limit = 255;

// Which bytes of a text came from the command line or the test files rather
// than from the program: one bit a byte, bit at%8 of outside[at/8], in
// outside_marks_size(count) bytes for `count` bytes.
constexpr std::size_t outside_marks_size(std::size_t count) { return (count + 7) / 8; }
constexpr bool marked_outside(const unsigned char* outside, std::size_t at) { return (outside[at / 8] >> (at % 8)) & 1u; }
constexpr void mark_outside(unsigned char* outside, std::size_t at, bool from_outside) {
    const auto bit = static_cast<unsigned char>(1u << (at % 8));
    outside[at / 8] = static_cast<unsigned char>(from_outside ? outside[at / 8] | bit : outside[at / 8] & ~bit);
}

// Where a text shows a name that the judge gave: its `length` bytes from
// byte `start` are the bytes of argument `argument` (as argument() gives
// them) from the argument's byte `from`, perhaps cut. The name is known as
// a name where it is put into a text, so that a system whose bytes cannot
// spell every name (Windows' ANSI code page) writes the argument's own
// characters there, and never takes other bytes for a name.
struct NameSpan {
    std::uint32_t from = 0;
    unsigned char argument = 0;
    // Wide enough for a verdict's comment, whose names lie beyond byte 255.
    std::uint16_t start = 0;
    std::uint16_t length = 0;
};

// The bytes of a text and where they came from: the bits of `outside`
// (marked_outside) mark the bytes from the command line or the test files,
// and `names` the judge's names among them.
struct TextBytes {
    const unsigned char* bytes = nullptr;
    std::size_t count = 0;
    const unsigned char* outside = nullptr;
    const NameSpan* names = nullptr;
    std::size_t name_count = 0;
};

// Writes up to console_text_limit bytes to the console in a colour of the
// 16-colour text palette, where the console shows colour, with the program's
// own code page 866 bytes in the console's character set. The outside bytes
// are written unchanged (on a Windows console, read in the ANSI code page,
// and a judge's name shown in its own characters, "?" or not).
void console_write(unsigned colour, TextBytes text);
// The most bytes that utf8_text writes for one byte: a name's character that
// the ANSI code page shows as one "?" takes four in UTF-8 when it lies beyond
// the first 65536.
inline constexpr std::size_t utf8_bytes_per_byte = 4;
// A text in UTF-8, for a file that a judge shows: the program's own code
// page 866 bytes converted, the outside bytes as they are, except on
// Windows, where a judge's name is written from its UTF-16 form, as
// console_write shows it. `into` holds count * utf8_bytes_per_byte bytes;
// returns the length written.
std::size_t utf8_text(TextBytes text, unsigned char* into);

// The standard streams that a judge reads a report from, beside the exit
// status.
enum class StandardStream : unsigned char { output, error };
// Writes `bytes` to standard output or standard error as they are: no
// colour, no conversion, but for a Windows console, which is given the
// characters of the UTF-8 bytes that a judge's report is written in. True
// when every byte was written; a stream that would block is waited for as a
// console write is. A process started without the stream writes into
// nothing, as into the null device that stands in for it.
bool write_standard(StandardStream stream, const unsigned char* bytes, std::size_t count);

// Sounds a tone, where the console has one (a terminal's bell, the speaker of
// a Windows console).
void console_tone(unsigned hertz, unsigned milliseconds);

// The value of the environment variable `name`, or null when it is not set:
// the judge's choices that it gives no flag for (CHECKER_LANGUAGE). The
// bytes stay valid until the next call.
const char* environment_variable(const char* name);

// A monotonic clock in nanoseconds from some fixed moment, for timing the
// ways of reading a file against each other.
std::int64_t clock_nanoseconds();

// ---- A watched read, of a solution's output ----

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

// Ends the process with an 8-bit exit status.
[[noreturn]] void end_process(int status);

}  // namespace platform
