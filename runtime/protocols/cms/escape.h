// The messages to CMS in the bytes it takes. It fails a whole evaluation
// whose messages hold a control byte, a code point from U+007F to U+00BF or
// bytes that are not UTF-8: a quoted "«" or a raw byte of a contestant's
// output would turn a wrong answer into a failed evaluation.
#pragma once

#include <cstddef>

namespace runtime_detail {

// The most bytes that cms_escaped writes for one byte: "\xNN".
inline constexpr std::size_t cms_escape_bytes = 4;

// `count` bytes of UTF-8 text with every byte that CMS refuses written as
// "\x" and two capital hexadecimal digits, and a backslash too, so that an
// escape reads back as the byte it stands for. `into` holds count *
// cms_escape_bytes bytes; returns the length written.
std::size_t cms_escaped(const unsigned char* bytes, std::size_t count, unsigned char* into);

}  // namespace runtime_detail
