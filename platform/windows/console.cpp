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
// The arguments that a console text may name: the runtime's messages name
// arguments 0 to 4, and the one opened last comes first.
constexpr std::size_t console_names = 6;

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

// Where a run of outside bytes starts in `name`'s bytes when it shows the
// name, as the runtime's messages do: from its start or from after its last
// "\" or "/", to its end or, at the end of the text, cut. -1 otherwise.
long run_in_name(const unsigned char* run, std::size_t length, bool ends_text, const char* name) {
    std::size_t name_length = 0;
    std::size_t after_separator = 0;
    for (; name[name_length] != '\0'; ++name_length) {
        if (name[name_length] == '\\' || name[name_length] == '/') after_separator = name_length + 1;
    }
    const std::size_t starts[] = {0, after_separator};
    for (std::size_t from : starts) {
        if (from + length > name_length || (from + length < name_length && !ends_text)) continue;
        bool same = true;
        for (std::size_t i = 0; i < length && same; ++i) same = static_cast<unsigned char>(name[from + i]) == run[i];
        if (same) return static_cast<long>(from);
    }
    return -1;
}

// The real characters of a name that a run of outside bytes shows: the
// UTF-16 units of the characters whose bytes lie whole in the run. Returns
// false, having written nothing, when the run shows none of the names.
bool show_name(const unsigned char* run, std::size_t length, bool ends_text, unsigned code_page,
               const NamedArgument* names, std::size_t name_count, wchar_t* into, std::size_t capacity,
               std::size_t& written) {
    for (std::size_t n = 0; n < name_count; ++n) {
        long from = run_in_name(run, length, ends_text, names[n].bytes);
        const wchar_t* wide = from < 0 ? nullptr : wide_at(code_page, names[n].wide, static_cast<std::size_t>(from));
        if (wide == nullptr) continue;
        std::size_t shown = 0;
        for (;;) {
            std::size_t bytes = character_bytes(code_page, wide);
            std::size_t units = character_units(wide);
            if (bytes == 0 || shown + bytes > length || written + units > capacity) break;
            for (std::size_t i = 0; i < units; ++i) into[written++] = wide[i];
            shown += bytes;
            wide += units;
        }
        return true;
    }
    return false;
}

// The UTF-16 units of a run of bytes, `start` to `end`, of the same origin:
// the program's own read in code page 866, an outside run as the name it
// shows. False, having written nothing, for an outside run that shows none.
bool run_units(const unsigned char* bytes, std::size_t start, std::size_t end, bool from_outside, bool ends_text,
               unsigned code_page, const NamedArgument* names, std::size_t name_count, wchar_t* into,
               std::size_t capacity, std::size_t& written) {
    if (from_outside) {
        return show_name(bytes + start, end - start, ends_text, code_page, names, name_count, into, capacity, written);
    }
    for (std::size_t i = start; i < end && written < capacity; ++i) {
        into[written++] = static_cast<wchar_t>(cp866_to_unicode(bytes[i]));
    }
    return true;
}

// Where the run of bytes of the same origin that starts at `start` ends.
std::size_t run_end(const unsigned char* outside, std::size_t start, std::size_t count) {
    std::size_t end = start + 1;
    while (end < count && marked_outside(outside, end) == marked_outside(outside, start)) ++end;
    return end;
}

}  // namespace

std::uint16_t console_attribute(std::uint16_t at_start, unsigned colour) {
    return static_cast<std::uint16_t>((at_start & ~0x000Fu) | (colour & 0x000Fu));
}

std::size_t console_text(const unsigned char* bytes, std::size_t count, const unsigned char* outside,
                         unsigned outside_code_page, const NamedArgument* names, std::size_t name_count,
                         wchar_t* into, std::size_t capacity) {
    std::size_t written = 0;
    // A capacity of 0 would make MultiByteToWideChar report the room needed.
    for (std::size_t start = 0; start < count && written < capacity;) {
        std::size_t end = run_end(outside, start, count);
        if (!run_units(bytes, start, end, marked_outside(outside, start), end == count, outside_code_page, names,
                       name_count, into, capacity, written)) {
            written += convert_run(outside_code_page, bytes + start, end - start, into + written, capacity - written);
        }
        start = end;
    }
    return written;
}

std::size_t utf8_text(const unsigned char* bytes, std::size_t count, const unsigned char* outside,
                      unsigned char* into) {
    NamedArgument names[console_names];
    std::size_t name_count = named_arguments(names, console_names);
    std::size_t length = 0;
    for (std::size_t start = 0; start < count;) {
        std::size_t end = run_end(outside, start, count);
        wchar_t units[longest_console_text];
        std::size_t unit_count = 0;
        if (run_units(bytes, start, end, marked_outside(outside, start), end == count, GetACP(), names, name_count, units,
                      longest_console_text, unit_count)) {
            int got = unit_count == 0 ? 0
                                      : WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(unit_count),
                                                            reinterpret_cast<char*>(into + length),
                                                            static_cast<int>((end - start) * utf8_bytes_per_byte),
                                                            nullptr, nullptr);
            length += got > 0 ? static_cast<std::size_t>(got) : 0;
        } else {
            for (std::size_t i = start; i < end; ++i) into[length++] = bytes[i];
        }
        start = end;
    }
    return length;
}

void console_write(unsigned colour, const unsigned char* bytes, std::size_t count, const unsigned char* outside) {
    Console& c = the_console();
    if (!c.is_console) {
        write_all(c.handle, bytes, count);
        return;
    }
    SetConsoleTextAttribute(c.handle, console_attribute(c.at_start, colour));
    c.coloured = true;
    NamedArgument names[console_names];
    std::size_t name_count = named_arguments(names, console_names);
    wchar_t wide[longest_console_text];
    std::size_t units = console_text(bytes, count, outside, GetACP(), names, name_count, wide, longest_console_text);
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
