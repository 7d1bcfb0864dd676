// Names as messages show them and the console writes: pieces that the
// runtime's reports and the programs on its texts share
// (runtime/texts/pieces.h).
#include <cstdint>

#include "runtime/texts/pieces.h"

namespace checker_pieces {

namespace {

std::size_t length_of(const char* string) {
    std::size_t length = 0;
    while (string[length] != 0) ++length;
    return length;
}

}  // namespace

ShortText judge_name_text(platform::JudgeName name) {
    // Cut at 255 bytes, as every text is.
    char bytes[ShortText::capacity + 1];
    platform::judge_name_bytes(name, bytes, sizeof bytes);
    ShortText text = outside_text(bytes);
    const std::size_t folder = length_of(platform::argument(name.argument));
    mark_name(text, 0, static_cast<int>(folder < text.length ? folder : text.length), name.argument, 0);
    return text;
}

ShortText program_name_text() {
    const std::size_t from = platform::file_name_start(0);
    ShortText program_name = outside_text(platform::argument(0) + from);
    mark_name(program_name, 0, program_name.length, 0, static_cast<std::uint32_t>(from));
    return program_name;
}

void console_write(unsigned colour, const ShortText& text) { platform::console_write(colour, text_bytes_of(text)); }

}  // namespace checker_pieces
