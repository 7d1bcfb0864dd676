// The bytes of a text and where they came from: the program's own, or the
// command line's and the test files', with the judge's names among them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The most bytes that console_write writes at once: one text of the runtime.
inline constexpr std::size_t console_text_limit = 255;

// Which bytes of a text came from the command line or the test files rather
// than from the program: one bit a byte, bit at%8 of outside[at/8], in
// outside_marks_size(count) bytes for `count` bytes.
constexpr std::size_t outside_marks_size(std::size_t count) { return (count + 7) / 8; }
constexpr bool marked_outside(const unsigned char* outside, std::size_t at) { return (outside[at / 8] >> (at % 8)) & 1u; }
constexpr void mark_outside(unsigned char* outside, std::size_t at, bool from_outside) {
    const auto bit = static_cast<unsigned char>(1u << (at % 8));
    outside[at / 8] = static_cast<unsigned char>(from_outside ? outside[at / 8] | bit : outside[at / 8] & ~bit);
}

// Where a text shows a name that the judge gave: its `length` bytes from
// byte `start` are the bytes of argument `argument` (as argument() gives
// them) from the argument's byte `from`, perhaps cut. The name is known as
// a name where it is put into a text, so that a system whose bytes cannot
// spell every name (Windows' ANSI code page) writes the argument's own
// characters there, and never takes other bytes for a name.
struct NameSpan {
    std::uint32_t from = 0;
    unsigned char argument = 0;
    // Wide enough for a verdict's comment, whose names lie beyond byte 255.
    std::uint16_t start = 0;
    std::uint16_t length = 0;
};

// The bytes of a text and where they came from: the bits of `outside`
// (marked_outside) mark the bytes from the command line or the test files,
// and `names` the judge's names among them.
struct TextBytes {
    const unsigned char* bytes = nullptr;
    std::size_t count = 0;
    const unsigned char* outside = nullptr;
    const NameSpan* names = nullptr;
    std::size_t name_count = 0;
};

}  // namespace platform
