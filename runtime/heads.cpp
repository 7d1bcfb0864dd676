/*
 * Builds a message's quoted text in one walk over a head's bytes, asking at each position whether
 * a whole UTF-8 character starts there; a byte that fits nowhere is escaped alone.
 */
#include "runtime/heads.h"

namespace runtime_detail {
namespace {

constexpr ShortText text_quote = cp866("\"");
constexpr ShortText text_cut = cp866("...");

// The length of the well-formed UTF-8 character of more than one byte at
// `at`, or 0.
int utf8_length(const std::uint16_t* at, int left) {
    unsigned lead = at[0];
    int length = 0;
    // Four leads narrow the second byte's range: E0 and F0 to bar overlong forms, ED surrogates,
    // F4 values above U+10FFFF.
    unsigned second_low = 0x80;
    unsigned second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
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
    // The length test comes first, so at[1] is not read past the head; a character cut off there
    // is escaped bytewise.
    if (left < length || at[1] < second_low || at[1] > second_high) return 0;
    for (int i = 2; i < length; ++i) {
        if (at[i] < 0x80 || at[i] > 0xBF) return 0;
    }
    return length;
}

}  // namespace

ShortText quoted(const Head& head) {
    // Tested before each character, so it can be passed: 63 plus an escape is 67, dots and closing
    // quote make 71.
    constexpr int quoted_limit = 64;
    constexpr char hex[] = "0123456789ABCDEF";
    ShortText text = text_quote;
    int at = 0;
    while (at < head.length && text.length < quoted_limit) {
        unsigned char byte = static_cast<unsigned char>(head.bytes[at]);
        int length = utf8_length(head.bytes + at, head.length - at);
        if (byte >= 0x20 && byte < 0x7F) {
            append(text, byte, true);
            ++at;
        } else if (length > 1) {
            for (int i = 0; i < length; ++i) append(text, static_cast<unsigned char>(head.bytes[at + i]), true);
            at += length;
        } else {
            append(text, '\\', false);
            append(text, 'x', false);
            append(text, static_cast<unsigned char>(hex[byte >> 4]), false);
            append(text, static_cast<unsigned char>(hex[byte & 15]), false);
            ++at;
        }
    }
    // Sixteen escapes after the opening quote reach 65, so the loop can stop with bytes left.
    if (head.more || at < head.length) text = text + text_cut;
    return text + text_quote;
}

}  // namespace runtime_detail
