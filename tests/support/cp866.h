// The code page 866 bytes of a text written in UTF-8, so that a test can state
// the checker's Russian texts readably. Kept apart from the program's own table
// on purpose: a mistake shared by both would pass unseen.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

// The code page 866 byte of a Russian letter given by its Unicode code point.
inline char cp866_letter(unsigned code_point) {
    if (code_point >= 0x410 && code_point <= 0x42F)  // А to Я
        return static_cast<char>(0x80 + (code_point - 0x410));
    if (code_point >= 0x430 && code_point <= 0x43F)  // а to п
        return static_cast<char>(0xA0 + (code_point - 0x430));
    if (code_point >= 0x440 && code_point <= 0x44F)  // р to я
        return static_cast<char>(0xE0 + (code_point - 0x440));
    if (code_point == 0x401)  // Ё
        return static_cast<char>(0xF0);
    if (code_point == 0x451)  // ё
        return static_cast<char>(0xF1);
    throw std::invalid_argument("cp866: not a Russian letter");
}

// ASCII passes unchanged; every other character must be a Russian letter.
inline std::string cp866(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            continue;
        }
        if ((lead != 0xD0 && lead != 0xD1) || i + 1 == utf8.size())
            throw std::invalid_argument("cp866: not a Russian letter");
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0u) != 0x80u)
            throw std::invalid_argument("cp866: broken UTF-8");
        bytes += cp866_letter(((lead & 0x1Fu) << 6) | (next & 0x3Fu));
    }
    return bytes;
}

// The other way: the UTF-8 of code page 866 bytes, for a console that shows
// the checker's texts in UTF-8. ASCII passes unchanged; every other byte
// must be a Russian letter.
inline std::string utf8(std::string_view cp866_bytes) {
    std::string text;
    for (const char c : cp866_bytes) {
        const auto byte = static_cast<unsigned char>(c);
        unsigned code_point = byte;
        if (byte >= 0x80 && byte <= 0xAF) code_point = 0x410 + (byte - 0x80u);  // А to п
        else if (byte >= 0xE0 && byte <= 0xEF) code_point = 0x440 + (byte - 0xE0u);  // р to я
        else if (byte == 0xF0 || byte == 0xF1) code_point = byte == 0xF0 ? 0x401 : 0x451;  // Ё, ё
        else if (byte >= 0x80) throw std::invalid_argument("utf8: not a Russian letter");
        if (code_point < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (code_point >> 6));
            text += static_cast<char>(0x80 | (code_point & 0x3F));
        }
    }
    return text;
}

}  // namespace test_support
