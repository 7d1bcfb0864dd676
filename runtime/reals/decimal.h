// Exact decimals: the arithmetic under the real readers. A value is held as
// its significant digits and a power of ten, and the tolerance's bounds are
// computed from the answer exactly, so that a value is judged on its decimal
// text and never through a binary approximation.
#pragma once

#include <cstdint>
#include <new>

namespace runtime_detail {

// ±0.d1 d2 ... dn × 10^exponent, d1 and dn not zero; zero has no digits and
// is never negative. The digits are values 0 to 9.
struct Decimal {
    // The most significant digits of a value, from its highest place to its
    // lowest: far above any answer a jury writes, and above the 768 that a
    // double's correct rounding can need.
    static constexpr int capacity = 2048;
    // The largest exponent magnitude of a value that is computed with, the
    // exponent e of its scientific form d.dd... × 10^e as a jury writes it:
    // an answer or a tolerance beyond it cannot be judged exactly. An
    // output's exponent of any size is compared, saturated far beyond this
    // one.
    static constexpr std::int64_t exponent_limit = 1'000'000'000'000'000'000;

    bool negative = false;
    std::int64_t exponent = 0;
    int count = 0;
    unsigned char digits[capacity];
};

// Room in static storage for a value made when it is first needed: a table
// of Decimals made at the program's start would write the first bytes of
// each, one page for every two, and every program would start slower and
// hold that memory whether it used the table or not. Nothing here is
// written before make().
template <typename Value>
union MadeLater {
    Value value;
    constexpr MadeLater() {}
    // Makes the value as `Value value;` would, and gives it.
    Value& make() { return *::new (static_cast<void*>(&value)) Value; }
};

inline bool is_digit(unsigned char byte) { return static_cast<unsigned char>(byte - '0') < 10; }

// Whether a value's exponent is within what is computed with, the same
// distance on either side of zero: 0.d1 d2 ... × 10^exponent is
// d1.d2 ... × 10^(exponent - 1).
inline bool exponent_in_limit(const Decimal& value) {
    std::int64_t scientific = value.exponent - 1;
    return scientific >= -Decimal::exponent_limit && scientific <= Decimal::exponent_limit;
}

// `from` into `to`, its digits only: a Decimal is mostly room.
void assign(Decimal& to, const Decimal& from);
// -1, 0 or 1 as |x| is below, equal to or above |y|.
int compare_magnitudes(const Decimal& x, const Decimal& y);
// -1, 0 or 1 as x is below, equal to or above y.
int compare_values(const Decimal& x, const Decimal& y);
// x + y into `sum`; false when the exact sum spans more places than a
// Decimal holds. `sum` may not be x or y.
bool add(const Decimal& x, const Decimal& y, Decimal& sum);
// |x| · |y| into `product`; false when it has more digits than a Decimal
// holds. `product` may not be x or y.
bool multiply_magnitudes(const Decimal& x, const Decimal& y, Decimal& product);
// -1, 0 or 1 as the value whose first digits `prefix` holds is below, equal
// to or above `bound`: with `more` set, some digit other than zero follows
// the prefix, so the value lies strictly above the prefix's magnitude. The
// prefix must have been cut after more digits than `bound` has.
int compare_prefix(const Decimal& prefix, bool more, const Decimal& bound);
// Whether that value lies within [low, high], the ends included; the prefix
// cut after more digits than either end has.
bool within_bounds(const Decimal& prefix, bool more, const Decimal& low, const Decimal& high);

}  // namespace runtime_detail
