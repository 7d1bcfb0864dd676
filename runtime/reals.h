// Reals beside the readers: a real's token taken a byte at a time, for a
// program that compares tokens of two streams in step and learns only at a
// token's end whether it was a real; the interval a tolerance allows around
// an answer; and a value's text for a message.
#pragma once

#include <cstdint>

#include "runtime/decimal.h"
#include "runtime/readers.h"
#include "runtime/short_text.h"

namespace runtime_detail {

// A token fed byte by byte against the readers' grammar of a real, keeping
// its first `keep` significant digits (at most Decimal::capacity).
struct RealScanner {
    enum State : unsigned char {
        at_start,
        after_sign,
        in_integer,
        after_point,           // "1."
        after_leading_point,   // "."
        in_fraction,
        after_exponent_mark,
        after_exponent_sign,
        in_exponent,
        malformed,
    };
    State state = at_start;
    bool negative = false;
    bool exponent_negative = false;
    bool seen = false;  // a significant digit was fed
    // Some digit other than zero follows the digits kept.
    bool more = false;
    int keep = Decimal::capacity;
    std::int64_t integer_places = 0;  // integer digits from the first significant one
    std::int64_t fraction_zeros = 0;  // fraction zeros before it, when the integer part has none
    std::int64_t pending_zeros = 0;   // zeros after the last significant digit kept
    std::int64_t written_exponent = 0;
    // Its digits as fed; sign and exponent are set by end_real.
    Decimal value;
};

void start_real(RealScanner& scanner, int keep);
void feed_real(RealScanner& scanner, unsigned char byte);
// The token has ended: true when it was a real, its value then in
// scanner.value, the exponent saturated far beyond any bound's.
bool end_real(RealScanner& scanner);

// The interval [low, high] of the values within `tolerance` of `answer`, and
// the bound on the distance (the larger of the absolute bound and the
// relative bound times |answer|); false when the exact interval spans more
// places than a Decimal holds, or an end leaves no room for the digit that
// decides against it.
bool tolerance_interval(const Decimal& answer, const Tolerance& tolerance, Decimal& bound, Decimal& low,
                        Decimal& high);

// A value for a message: "0", or its first digits in scientific form, such as
// "1.25e-7", and "..." when more digits follow.
ShortText real_value_text(const Decimal& value);

}  // namespace runtime_detail
