// A real's token taken a byte at a time, for the readers and for a program
// that compares tokens of two streams in step and learns only at a token's
// end whether it was a real.
#pragma once

#include <cstdint>

#include "runtime/reals/decimal.h"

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
    std::int64_t integer_zeros = 0;   // the integer part's leading zeros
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

}  // namespace runtime_detail
