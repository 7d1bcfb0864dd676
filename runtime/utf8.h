// The one test of a well-formed UTF-8 character and the one escape of a
// byte, for the texts that quote bytes of a test's files: the heads in
// messages and the CMS escape.
#pragma once

#include <cstddef>

namespace runtime_detail {

// The least lead byte of a two-byte character: 0xC2 takes every code point
// from U+0080 on; 0xC3 leaves out U+0080 to U+00BF, which CMS refuses.
inline constexpr unsigned utf8_any_lead = 0xC2;
inline constexpr unsigned utf8_lead_past_c1 = 0xC3;

// The length of the well-formed UTF-8 character of more than one byte at
// `at`, with `left` bytes there, or 0. The ranges of the second byte keep
// out overlong forms, surrogates and everything past U+10FFFF. `Byte` is the
// element of the caller's array, which may be wider than a byte.
template <typename Byte>
std::size_t utf8_length(const Byte* at, std::size_t left, unsigned least_two_byte_lead) {
    unsigned lead = at[0];
    std::size_t length = 0;
    unsigned second_low = 0x80;
    unsigned second_high = 0xBF;
    if (lead >= least_two_byte_lead && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) second_low = 0xA0;
        if (lead == 0xED) second_high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) second_low = 0x90;
        if (lead == 0xF4) second_high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || at[1] < second_low || at[1] > second_high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (at[i] < 0x80 || at[i] > 0xBF) return 0;
    }
    return length;
}

// How many bytes at `at` a quoting text keeps as they are: 1 for printable
// ASCII other than the backslash, a well-formed character's length, and 0
// for a byte to be written as its escape, so that every escape reads back as
// the byte it stands for.
template <typename Byte>
std::size_t kept_as_is(const Byte* at, std::size_t left, unsigned least_two_byte_lead) {
    unsigned byte = at[0];
    if (byte >= 0x20 && byte < 0x7F) return byte == '\\' ? 0 : 1;
    return utf8_length(at, left, least_two_byte_lead);
}

// Whether the well-formed character of `length` bytes at `at` shows as
// nothing or as something a reader takes for a plain space: C1 controls,
// the no-break and other spaces, zero widths and joiners, direction marks,
// the soft hyphen, variation selectors, the byte order mark and tags. A
// quoting text writes its bytes as escapes, so that "\xEF\xBB\xBF3" shows
// what "3" alone would hide.
template <typename Byte>
bool unseen_character(const Byte* at, std::size_t length) {
    constexpr unsigned marks[] = {0x80, 0x9F, 0xA0, 0xA0, 0xAD, 0xAD, 0x34F, 0x34F, 0x61C, 0x61C,
                                  0x115F, 0x1160, 0x1680, 0x1680, 0x180E, 0x180E, 0x2000, 0x200F,
                                  0x2028, 0x202F, 0x205F, 0x206F, 0x3000, 0x3000, 0x3164, 0x3164,
                                  0xFE00, 0xFE0F, 0xFEFF, 0xFEFF, 0xFFA0, 0xFFA0, 0xFFF0, 0xFFFB,
                                  0xE0000, 0xE0FFF};
    unsigned code = static_cast<unsigned>(at[0]) & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned>(at[i]) & 0x3F);
    for (std::size_t i = 0; i < sizeof marks / sizeof marks[0]; i += 2) {
        if (code >= marks[i] && code <= marks[i + 1]) return true;
    }
    return false;
}

// The escape of a byte: "\x" and two capital hexadecimal digits.
inline constexpr std::size_t escape_length = 4;
inline void write_escape(unsigned char byte, unsigned char* into) {
    constexpr char digits[] = "0123456789ABCDEF";
    into[0] = '\\';
    into[1] = 'x';
    into[2] = static_cast<unsigned char>(digits[byte >> 4]);
    into[3] = static_cast<unsigned char>(digits[byte & 15]);
}

}  // namespace runtime_detail
