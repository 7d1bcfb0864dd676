// Bytes shown so that a failing comparison can be read: printable ASCII as it
// is, everything else as an escape. Comparing the escaped forms is comparing
// the bytes, since the escaping is one-to-one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace test_support {

inline std::string escaped(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string shown = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '"') {
            shown += '\\';
            shown += c;
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 0xF];
        }
    }
    return shown + "\"";
}

// A file's bytes, or the word `none` when there is no such file.
inline std::string escaped_file(const std::optional<std::string>& bytes) {
    return bytes ? escaped(*bytes) : "none";
}

}  // namespace test_support
