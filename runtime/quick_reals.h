// Short reals compared in machine integers: the quick way for an output's
// and an answer's tokens that are both reals of at most 18 significant
// digits, decided exactly on the decimals as written, as the scanners and
// Decimal decide. What it cannot tell, it says so, and the exact way judges.
// The readers and the token comparison take it, each with its own bytes
// that end a token.
#pragma once

#include <cstdint>

#include "runtime/readers.h"

namespace runtime_detail {

// digits × 10^exponent, digits below 10^18; zero is never negative.
struct QuickReal {
    bool negative = false;
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;
};

// A tolerance's bounds as quick reals; not usable when a bound has more
// than 18 significant digits or lies far from 1.
struct QuickTolerance {
    bool usable = false;
    bool has_absolute = false;
    bool has_relative = false;
    QuickReal absolute;
    QuickReal relative;
};

QuickTolerance quick_tolerance(const Tolerance& tolerance);

// The token at hand read as a real: its first byte is `first` and its next
// bytes start at span[position]. The index in the span of the byte of `ends`
// that ends it, or -1 when none ends it before span[limit], or it
// is no real, or one of more than 18 significant digits or an exponent of
// more than 5 digits. Where the span holds the first byte before position
// and some 64 bytes from there on, eight digits are read at a time.
std::int64_t read_quick_real(unsigned char first, const unsigned char* span, std::int64_t position,
                             std::int64_t limit, const CharSet& ends, QuickReal& real);

enum class QuickVerdict : unsigned char { within, outside, unknown };

// Whether `output` lies within the tolerance of `answer`, the ends
// included; unknown when the two lie more than 20 places apart, or the
// answer far from 1, where the exact way may differ or say more.
QuickVerdict quick_compare(const QuickReal& output, const QuickReal& answer, const QuickTolerance& tolerance);

}  // namespace runtime_detail
