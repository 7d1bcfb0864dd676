// The arithmetic behind the Windows console, kept apart from the console
// calls so that it can be tested: the attribute a colour gives, and the
// UTF-16 text that a console write shows; and the colour put back at the end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/windows/command_line.h"

namespace platform {

// The attribute that shows `colour` (0 to 15, the console's own palette) over
// `at_start`: its foreground bits replaced, its background and the rest kept.
std::uint16_t console_attribute(std::uint16_t at_start, unsigned colour);

// A text as UTF-16 for the console: the program's own bytes read in code
// page 866, the outside bytes in `outside_code_page`, each run of them
// converted as a whole so that a double-byte character stays whole, and
// each name that the text marks in the characters of its argument in `wide`
// (those whose bytes lie whole in the name's bytes), or as its bytes when
// `wide` has no such argument. Writes at most `capacity` units, which is
// enough when it is at least twice the text's count, and returns how many
// it wrote.
std::size_t console_text(TextBytes text, unsigned outside_code_page, const WideArguments& wide, wchar_t* into,
                         std::size_t capacity);

// Gives the console back the colour it had when the run first wrote to it.
void restore_console_colour();

}  // namespace platform
