// The bytes that reach a terminal: colour sequences for the palette colours,
// and the program's code page 866 texts in the character set of the user's
// locale. Plain functions without system headers, so that they can be tested
// apart from any terminal.
#pragma once

#include <cstddef>

namespace platform {

enum class CharsetKind : unsigned char {
    as_they_stand,  // the C locale: code page 866 bytes, as in the result file
    utf8,
    eight_bit,  // one byte a character, ASCII below 128
};

// The character set that the console's texts are written in.
struct ConsoleCharset {
    CharsetKind kind = CharsetKind::as_they_stand;
    // For eight_bit: the code points of the bytes 128 to 255, 0 for a byte
    // that has none; null for a set of which only ASCII is known.
    const char16_t* upper_half = nullptr;
};

// The character set for the locale that setlocale() named (null when it
// failed, which leaves the C locale) and its nl_langinfo(CODESET).
ConsoleCharset console_charset(const char* locale_name, const char* codeset);

// Whether colour is written: on a terminal, unless NO_COLOR is set and not
// empty or TERM is "dumb" (either may be null when unset).
bool colour_wanted(bool terminal, const char* no_color, const char* term);

// The ANSI foreground number (SGR parameter) for a colour of the 16-colour
// text palette: 30 to 37 and 90 to 97, with light grey (7) as the terminal's
// own default foreground, 39.
unsigned ansi_foreground(unsigned colour);

// Room that a converted byte may take: three bytes of UTF-8 at most.
inline constexpr std::size_t console_bytes_per_byte = 3;
// Room that a colour sequence may take.
inline constexpr std::size_t colour_sequence_capacity = 8;

// Writes ESC [ n m for `colour` into `into`; returns its length.
std::size_t put_colour_sequence(unsigned colour, unsigned char* into);

// Converts `count` bytes of code page 866 into `charset`, leaving the bytes
// marked in `outside` (marked_outside) as they are; a character the
// set lacks becomes '?'. `into` holds count * console_bytes_per_byte bytes;
// returns the length written.
std::size_t convert_for_console(ConsoleCharset charset, const unsigned char* bytes,
                                std::size_t count, const unsigned char* outside,
                                unsigned char* into);

}  // namespace platform
