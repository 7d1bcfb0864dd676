// Writing to the console and the standard streams, and the tone.
#pragma once

#include <cstddef>

#include "platform/text_bytes.h"

namespace platform {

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

}  // namespace platform
