// The console on Windows: standard error in the console's colours and in
// UTF-16, names from the command line in their own characters, and the
// speaker.
#include "platform/shared.h"
#include "platform/cp866.h"
#include "platform/windows/console.h"
#include "platform/windows/files.h"
#include "platform/windows/command_line.h"

#include <windows.h>

namespace platform {
namespace {

// Standard error, and whether it is a console: looked at once, on the first
// write, before the checker has changed anything.
struct Console {
    bool looked = false;
    bool is_console = false;
    bool coloured = false;
    HANDLE handle = INVALID_HANDLE_VALUE;
    WORD at_start = 0;
};

Console console;

Console& the_console() {
    if (!console.looked) {
        console.looked = true;
        console.handle = GetStdHandle(STD_ERROR_HANDLE);
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(console.handle, &info)) {
            console.is_console = true;
            console.at_start = info.wAttributes;
        }
    }
    return console;
}

// A run of outside bytes in UTF-16; the number of units written.
std::size_t convert_run(unsigned code_page, const unsigned char* bytes, std::size_t count, wchar_t* into,
                        std::size_t capacity) {
    int got = MultiByteToWideChar(code_page, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(count),
                                  into, static_cast<int>(capacity));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Room for the UTF-16 form of the longest text that the console is given at
// once: a name's character outside the ANSI code page may take two units,
// where its bytes show one "?".
constexpr std::size_t longest_console_text = 2 * console_text_limit;

// The UTF-16 units of the character at `units`: two for a surrogate pair.
std::size_t character_units(const wchar_t* units) {
    return units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 && units[1] < 0xE000 ? 2 : 1;
}

// The bytes of its ANSI form; 0 at the end of the text.
std::size_t character_bytes(unsigned code_page, const wchar_t* units) {
    if (units[0] == L'\0') return 0;
    char form[8];
    return static_cast<std::size_t>(ansi_bytes(code_page, units, static_cast<int>(character_units(units)), form, 8));
}

// Where byte `from` of a name's ANSI form starts in its UTF-16 form, or null
// when it falls inside a character.
const wchar_t* wide_at(unsigned code_page, const wchar_t* wide, std::size_t from) {
    std::size_t at = 0;
    while (at < from) {
        std::size_t bytes = character_bytes(code_page, wide);
        if (bytes == 0) return nullptr;
        at += bytes;
        wide += character_units(wide);
    }
    return at == from ? wide : nullptr;
}

// The real characters of the name that `span` marks: those whose bytes lie
// whole in its bytes, which a cut may have shortened. False, having written
// nothing, when the argument has no UTF-16 form to show.
bool copy_name_units(const NameSpan& span, unsigned code_page, const WideArguments& wide, wchar_t* into,
                     std::size_t capacity, std::size_t& written) {
    const wchar_t* name = span.argument < wide.count ? wide.arguments[span.argument] : nullptr;
    if (name != nullptr) name = wide_at(code_page, name, span.from);
    if (name == nullptr) return false;
    for (std::size_t shown = 0;;) {
        std::size_t bytes = character_bytes(code_page, name);
        std::size_t units = character_units(name);
        if (bytes == 0 || shown + bytes > span.length || written + units > capacity) break;
        for (std::size_t i = 0; i < units; ++i) into[written++] = name[i];
        shown += bytes;
        name += units;
    }
    return true;
}

// The name that starts at byte `at` of the text, or null.
const NameSpan* name_at(const TextBytes& text, std::size_t at) {
    for (std::size_t n = 0; n < text.name_count; ++n) {
        if (text.names[n].start == at && text.names[n].length != 0) return &text.names[n];
    }
    return nullptr;
}

// Where the run of bytes of the same origin that starts at `start` ends: at
// a change of origin or where a name starts.
std::size_t run_end(const TextBytes& text, std::size_t start) {
    std::size_t end = start + 1;
    bool from_outside = marked_outside(text.outside, start);
    while (end < text.count && marked_outside(text.outside, end) == from_outside && name_at(text, end) == nullptr) {
        ++end;
    }
    return end;
}

// The UTF-16 units of the piece of the text that starts at `start`: a name
// in its real characters, or a run of bytes of one origin, the program's own
// read in code page 866 and the outside bytes in `code_page`, converted as a
// whole so that a double-byte character stays whole. Returns where the
// piece ends.
std::size_t piece_units(const TextBytes& text, std::size_t start, unsigned code_page, const WideArguments& wide,
                        wchar_t* into, std::size_t capacity, std::size_t& written) {
    const NameSpan* name = name_at(text, start);
    std::size_t end = run_end(text, start);
    if (name != nullptr) {
        end = start + name->length < text.count ? start + name->length : text.count;
        if (copy_name_units(*name, code_page, wide, into, capacity, written)) return end;
    }
    if (marked_outside(text.outside, start)) {
        written += convert_run(code_page, text.bytes + start, end - start, into + written, capacity - written);
        return end;
    }
    for (std::size_t i = start; i < end && written < capacity; ++i) {
        into[written++] = static_cast<wchar_t>(cp866_to_unicode(text.bytes[i]));
    }
    return end;
}

}  // namespace

std::uint16_t console_attribute(std::uint16_t at_start, unsigned colour) {
    return static_cast<std::uint16_t>((at_start & ~0x000Fu) | (colour & 0x000Fu));
}

std::size_t console_text(TextBytes text, unsigned outside_code_page, const WideArguments& wide, wchar_t* into,
                         std::size_t capacity) {
    std::size_t written = 0;
    // A capacity of 0 would make MultiByteToWideChar report the room needed.
    for (std::size_t start = 0; start < text.count && written < capacity;) {
        start = piece_units(text, start, outside_code_page, wide, into, capacity, written);
    }
    return written;
}

std::size_t utf8_text(TextBytes text, unsigned char* into) {
    std::size_t length = 0;
    for (std::size_t start = 0; start < text.count;) {
        if (name_at(text, start) == nullptr && marked_outside(text.outside, start)) {
            std::size_t end = run_end(text, start);
            for (; start < end; ++start) into[length++] = text.bytes[start];
            continue;
        }
        // A verdict's comment may be longer than the console's text: it is
        // converted a console text's length at a time, which holds any name
        // whole (a name is cut at that length where it is put in a text).
        TextBytes piece = text;
        if (piece.count - start > console_text_limit) piece.count = start + console_text_limit;
        wchar_t units[longest_console_text];
        std::size_t unit_count = 0;
        std::size_t end = piece_units(piece, start, GetACP(), command_line_arguments(), units, longest_console_text,
                                      unit_count);
        int got = unit_count == 0 ? 0
                                  : WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(unit_count),
                                                        reinterpret_cast<char*>(into + length),
                                                        static_cast<int>((end - start) * utf8_bytes_per_byte),
                                                        nullptr, nullptr);
        length += got > 0 ? static_cast<std::size_t>(got) : 0;
        start = end;
    }
    return length;
}

void console_write(unsigned colour, TextBytes text) {
    Console& c = the_console();
    if (text.count > console_text_limit) text.count = console_text_limit;
    if (!c.is_console) {
        write_all(c.handle, text.bytes, text.count);
        return;
    }
    SetConsoleTextAttribute(c.handle, console_attribute(c.at_start, colour));
    c.coloured = true;
    wchar_t wide[longest_console_text];
    std::size_t units = console_text(text, GetACP(), command_line_arguments(), wide, longest_console_text);
    DWORD shown = 0;
    WriteConsoleW(c.handle, wide, static_cast<DWORD>(units), &shown, nullptr);
}

void console_tone(unsigned hertz, unsigned milliseconds) {
    if (the_console().is_console) Beep(hertz, milliseconds);
}

void restore_console_colour() {
    if (console.coloured) SetConsoleTextAttribute(console.handle, console.at_start);
}

}  // namespace platform
