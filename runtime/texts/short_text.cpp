/*
 * Builds ShortText values from raw bytes, C strings and integers, one append at a time; the last
 * argument of append marks a byte as outside, true for quoted input and false for the digits made
 * here. Input past ShortText::capacity is dropped silently.
 */
#include "runtime/short_text.h"

ShortText outside_text(const unsigned char* bytes, std::size_t count) {
    ShortText text;
    for (std::size_t i = 0; i < count && text.length < ShortText::capacity; ++i) {
        append(text, bytes[i], true);
    }
    return text;
}

ShortText outside_text(const char* string) {
    ShortText text;
    for (; *string != 0 && text.length < ShortText::capacity; ++string) {
        append(text, static_cast<unsigned char>(*string), true);
    }
    return text;
}

ShortText decimal_text(long long number) {
    // Built from the last digit backwards; unsigned arithmetic keeps the most
    // negative number representable.
    unsigned char digits[24];
    int count = 0;
    // For -5 the cast gives 2^64 - 5, and zero minus that wraps round to 5.
    unsigned long long magnitude = number < 0 ? 0ull - static_cast<unsigned long long>(number)
                                              : static_cast<unsigned long long>(number);
    // The body runs once even for 0, which thus gives "0" and not an empty text.
    do {
        digits[count++] = static_cast<unsigned char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    ShortText text;
    if (number < 0) append(text, '-', false);
    while (count > 0) append(text, digits[--count], false);
    return text;
}
