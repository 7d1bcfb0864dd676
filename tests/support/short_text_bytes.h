// The program's ShortText and plain bytes, each made from the other.
#pragma once

#include <string>
#include <string_view>

#include "runtime/comment.h"
#include "runtime/short_text.h"

namespace test_support {

inline std::string bytes_of(const ShortText& text) {
    return std::string(reinterpret_cast<const char*>(text.bytes), text.length);
}
inline std::string bytes_of(const Comment& text) {
    return std::string(reinterpret_cast<const char*>(text.bytes), static_cast<std::size_t>(text.length));
}

// `bytes` as a text from outside the program (a file name, a line read).
inline ShortText outside_string(std::string_view bytes) {
    return outside_text(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace test_support
