// The readers of a short real a word or a window at a time: eight digits
// joined in one step, and the usual short real read from 16 bytes at once
// (read_window), which the plain kernel's loop inlines.
#pragma once

#include <bit>
#include <cstdint>

#include "runtime/reals/short_reals_parts.h"

namespace runtime_detail::short_reals {

inline constexpr std::uint64_t powers_below_limit[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
    100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
    1000000000000000, 10000000000000000, 100000000000000000, 1000000000000000000};

// The number of eight digit values, the first byte the highest.
inline std::uint64_t eight_digits(std::uint64_t values) {
    values = values * 10 + (values >> 8);
    return (((values & 0x000000FF000000FF) * (100 + (1000000ull << 32))) +
            (((values >> 16) & 0x000000FF000000FF) * (1 + (10000ull << 32)))) >>
           32;
}

// The run of digits at `at` joined to `digits` (digits · 10^k plus its
// number, k its length): its length, or -1 when the digits reach 10^18 or the
// run is longer than 24. A byte is no digit when it is below '0' or, plus
// 0x46, reaches 0x80; the first one stops the run, and what a borrow or carry
// does to the bytes after it is never looked at.
[[gnu::always_inline]] inline int read_digit_run(const unsigned char* at, std::uint64_t& digits) {
    for (int length = 0; length < longest_run; length += 8) {
        std::uint64_t word = word_at(at + length);
        std::uint64_t values = word - 0x3030303030303030;
        std::uint64_t no_digits = ((word + 0x4646464646464646) | values) & 0x8080808080808080;
        int count = no_digits == 0 ? 8 : std::countr_zero(no_digits) / 8;
        if (count > 0) {
            if (digits >= powers_below_limit[most_digits - count]) return -1;
            digits = digits * powers_below_limit[count] + eight_digits(values << (8 * (8 - count)));
        }
        if (count < 8) return length + count;
    }
    return -1;
}

#if defined(__SIZEOF_INT128__)
inline constexpr std::uint64_t every_byte = 0x0101010101010101;
inline constexpr std::uint64_t high_bits = 0x8080808080808080;
inline constexpr std::uint64_t low_nibbles = 0x0F0F0F0F0F0F0F0F;

// Bit i set when byte i of the word is no digit. Each byte is tested on its
// own low seven bits, which no sum carries out of, and its high bit: unlike
// read_digit_run's test, it holds for every byte, the ones after the first
// that is no digit among them. The multiplication gathers the high bits.
[[gnu::always_inline]] inline unsigned no_digit_bytes(std::uint64_t word) {
    std::uint64_t low = word & ~high_bits;
    std::uint64_t digits = (low + (0x80 - '0') * every_byte) & ~(low + (0x80 - '9' - 1) * every_byte) & ~word;
    return static_cast<unsigned>(((((digits & high_bits) ^ high_bits) >> 7) * 0x0102040810204080) >> 56);
}

// The bytes below the place n of 16 bytes, for n from 0 to 16.
struct ByteMasks {
    Wide below[17];
};

constexpr ByteMasks byte_masks() {
    ByteMasks masks{};
    for (int n = 0; n <= 16; ++n) masks.below[n] = n == 16 ? ~Wide{0} : (Wide{1} << (8 * n)) - 1;
    return masks;
}

inline constexpr ByteMasks window_masks = byte_masks();

// The usual short real, [sign] [digits] [. [digits]] with at most 15 bytes
// after its sign before the byte that ends it, read from the 16 bytes after
// the sign at once. The places of the first two bytes that are no digits
// give the point and the end; the digits' values before the point move up
// onto it, and the 16 bytes are then one number of 16 digits, the first a
// zero, those past the end zeros: the real is that number times
// 10^(integer digits - 15), whatever the point's place, and needs no shift
// by a length. Null where it is no such real (the word-wise reader then
// reads it, or finds it none).
template <typename Ends>
[[gnu::always_inline]] inline const unsigned char* read_window(const unsigned char* token, const Ends& ends,
                                                               ShortReal& real) {
    bool negative = *token == '-';
    const unsigned char* at = token + ((negative | (*token == '+')) ? 1 : 0);
    std::uint64_t first = word_at(at);
    std::uint64_t second = word_at(at + 8);
    unsigned others = no_digit_bytes(first) | no_digit_bytes(second) << 8 | 1u << 16;
    int integer = std::countr_zero(others);
    bool has_point = at[integer] == '.';
    int end = has_point ? std::countr_zero(others & (others - 1)) : integer;
    if (end > 15 || end == (has_point ? 1 : 0) || !ends.contains(at[end])) return nullptr;
    Wide values = (Wide{first & low_nibbles} | Wide{second & low_nibbles} << 64) & window_masks.below[end];
    values = (values & window_masks.below[integer]) << 8 | (values & ~window_masks.below[integer + 1]);
    std::uint64_t digits = eight_digits(static_cast<std::uint64_t>(values)) * 100000000 +
                           eight_digits(static_cast<std::uint64_t>(values >> 64));
    real.negative = negative;
    real.digits = digits;
    real.exponent = integer - 15;
    return at + end;
}
#endif

}  // namespace runtime_detail::short_reals
