// ShortText: a byte string of 0 to 255 bytes, held by value. Every text of
// the checker is one. Assigning and joining keep the first 255 bytes and drop
// the rest without notice; that cut is made here and nowhere else.
//
// Beside its bytes a text remembers which of them came from outside the
// program (the command line or a test file), so that the console can convert
// the program's own code page 866 texts and pass outside bytes unchanged,
// and where it shows a name that the judge gave (platform::NameSpan), so
// that a system that spells names in bytes of their own shows the name
// there and nowhere else. Joins and cuts keep both with the bytes. Equality
// looks at the length and the bytes only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text_bytes.h"

struct ShortText {
    static constexpr int capacity = 255;
    // More names than any message shows: a test file's and the program's.
    // A name beyond them is shown by its bytes.
    static constexpr int name_capacity = 4;

    unsigned char length = 0;
    unsigned char name_count = 0;
    unsigned char bytes[capacity] = {};
    unsigned char outside[platform::outside_marks_size(capacity)] = {};
    platform::NameSpan names[name_capacity] = {};
};

// A text of the given bytes, all marked as coming from outside the program.
ShortText outside_text(const unsigned char* bytes, std::size_t count);
// A text of a NUL-terminated string from outside the program.
ShortText outside_text(const char* string);

// Appends one byte, keeping its origin; does nothing to a full text.
constexpr void append(ShortText& text, unsigned char byte, bool from_outside) {
    if (text.length == ShortText::capacity) return;
    int at = text.length++;
    text.bytes[at] = byte;
    platform::mark_outside(text.outside, static_cast<std::size_t>(at), from_outside);
}

constexpr bool is_outside(const ShortText& text, int at) {
    return platform::marked_outside(text.outside, static_cast<std::size_t>(at));
}

// Marks the `length` bytes from `start`, already in the text, as showing
// argument `argument`'s bytes from its byte `from`.
constexpr void mark_name(ShortText& text, int start, int length, int argument, std::uint32_t from) {
    if (length <= 0 || argument < 0 || argument > 255 || text.name_count == ShortText::name_capacity) return;
    text.names[text.name_count++] = platform::NameSpan{from, static_cast<unsigned char>(argument),
                                                       static_cast<std::uint16_t>(start),
                                                       static_cast<std::uint16_t>(length)};
}

// The two texts joined, cut at 255 bytes; the right one's names move with
// its bytes, and a name cut short keeps the part that stays.
constexpr ShortText operator+(ShortText left, const ShortText& right) {
    const int at = left.length;
    for (int i = 0; i < right.length; ++i) append(left, right.bytes[i], is_outside(right, i));
    for (int n = 0; n < right.name_count; ++n) {
        const platform::NameSpan& name = right.names[n];
        const int start = at + name.start;
        const int kept = start + name.length > left.length ? left.length - start : name.length;
        mark_name(left, start, kept, name.argument, name.from);
    }
    return left;
}

constexpr bool operator==(const ShortText& left, const ShortText& right) {
    if (left.length != right.length) return false;
    for (int i = 0; i < left.length; ++i) {
        if (left.bytes[i] != right.bytes[i]) return false;
    }
    return true;
}

// The decimal form of a number: shortest, with a minus sign for negatives.
ShortText decimal_text(long long number);

namespace short_text_detail {
void not_a_code_page_866_character();  // never defined: a compile-time error
}

// The program's own text, written in UTF-8 in the source and held as the code
// page 866 bytes that the program writes. Only ASCII and the Russian letters
// are accepted; anything else stops the compilation.
consteval ShortText cp866(const char* utf8) {
    ShortText text;
    for (int i = 0; utf8[i] != 0;) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            append(text, lead, false);
            ++i;
            continue;
        }
        if ((lead & 0xE0) != 0xC0) short_text_detail::not_a_code_page_866_character();
        unsigned point = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        i += 2;
        unsigned char byte = 0;
        if (point >= 0x410 && point <= 0x43F) {
            byte = static_cast<unsigned char>(0x80 + (point - 0x410));
        } else if (point >= 0x440 && point <= 0x44F) {
            byte = static_cast<unsigned char>(0xE0 + (point - 0x440));
        } else if (point == 0x401) {
            byte = 0xF0;
        } else if (point == 0x451) {
            byte = 0xF1;
        } else {
            short_text_detail::not_a_code_page_866_character();
        }
        append(text, byte, false);
    }
    return text;
}
