// What the short reals' files share (runtime/reals/short_reals.h): the
// limits of a short real, the powers of ten, the usual pair's bound, and the
// pieces that the kernels call out of their loops. Only the files of the
// short reals include it.
#pragma once

#include <cstdint>

#include "runtime/reals/short_reals.h"

namespace runtime_detail::short_reals {

inline constexpr int most_digits = 18;
inline constexpr int most_exponent_digits = 5;
// The answer's and the bounds' exponents lie within this of 0: the exact
// interval of the answer then spans some 1700 places at most, well within
// what a Decimal holds, so the exact way never finds the answer beyond it.
inline constexpr std::int64_t farthest_exponent = 400;
inline constexpr std::int64_t farthest_apart = 20;
// The longest run of digits, leading and trailing zeros included, before or
// after the point.
inline constexpr int longest_run = 24;

// The windows read a zero as it is written, with its sign and an
// exponent of its own, which no distance minds; elsewhere zero has neither.
inline ShortReal settled(ShortReal real) {
    if (real.digits == 0) real = {};
    return real;
}

inline bool near_one(const ShortReal& real) {
    return real.digits == 0 || (real.exponent >= -farthest_exponent && real.exponent <= farthest_exponent);
}

// Powers of ten in an unsigned integer type, up to 10^most, the largest
// below its limit.
template <typename Number, int most>
struct Powers {
    Number of_ten[most + 1];
    // The largest factor that 10^k multiplies without overflow.
    Number most_scaled[most + 1];
};

template <typename Number, int most>
constexpr Powers<Number, most> powers_of_ten() {
    Powers<Number, most> powers{};
    Number power = 1;
    for (int k = 0; k <= most; ++k) {
        powers.of_ten[k] = power;
        powers.most_scaled[k] = static_cast<Number>(~Number{0} / power);
        power *= 10;
    }
    return powers;
}

// d · 10^e <= bound · 10^t, the side with the higher exponent scaled, an
// overflow deciding by itself.
template <typename Number, int most>
inline bool at_most(Number d, std::int64_t e, Number bound, std::int64_t t, const Powers<Number, most>& powers) {
    if (d == 0) return true;
    if (bound == 0) return false;
    if (e >= t) {
        std::int64_t k = e - t;
        return k <= most && d <= powers.most_scaled[k] && d * powers.of_ten[k] <= bound;
    }
    std::int64_t k = t - e;
    return k > most || bound > powers.most_scaled[k] || d <= bound * powers.of_ten[k];
}

// In 64 bits, where the usual pair is decided.
inline constexpr int most_places_64 = 19;  // 10^19 < 2^64 < 10^20
inline constexpr Powers<std::uint64_t, most_places_64> powers_64 = powers_of_ten<std::uint64_t, most_places_64>();

#if defined(__SIZEOF_INT128__)
// A compiler's extension, which the pedantic warnings would otherwise name.
__extension__ typedef unsigned __int128 Wide;

inline constexpr int most_places = 38;  // 10^38 < 2^128 < 10^39
inline constexpr Powers<Wide, most_places> powers = powers_of_ten<Wide, most_places>();
#endif

// Eight digits at a time: what the word-wise reader may look at from the
// token's first byte on. A short real with the byte that ends it takes at most 28
// bytes, a run of digits at most 24, and each step reads 8 bytes.
inline constexpr std::int64_t word_wise_reach = 64;

// The usual pair: both written with the same exponent e, which lies at
// most 19 places below the absolute bound's t, and their distance within
// the bound T scaled to e, T · 10^(t - e); false leaves the pair to
// compare_short, which decides it the same way and the others too. The
// windows' exponents lie from -15 to 0, near 1. A zero's sign or exponent
// changes no distance.
struct UsualBound {
    bool usable;
    std::uint64_t digits;
    std::int64_t exponent;
};

inline UsualBound usual_bound(const ShortTolerance& tolerance) {
    return {tolerance.usable && tolerance.has_absolute, tolerance.absolute.digits, tolerance.absolute.exponent};
}

// The bound scaled to the exponent e, where the usual way takes it.
[[gnu::always_inline]] inline bool usual_scaled(const UsualBound& bound, std::int64_t e, std::uint64_t& scaled) {
    std::uint64_t k = static_cast<std::uint64_t>(bound.exponent - e);
    if (!bound.usable || k > most_places_64) return false;
    scaled = bound.digits <= powers_64.most_scaled[k] ? bound.digits * powers_64.of_ten[k] : ~std::uint64_t{0};
    return true;
}

[[gnu::always_inline]] inline bool usual_within(const ShortReal& s, const ShortReal& r, const UsualBound& bound) {
    std::uint64_t scaled;
    if (s.exponent != r.exponent || !usual_scaled(bound, r.exponent, scaled)) return false;
    // Both are below 10^18, so their sum fits.
    std::uint64_t d = s.negative != r.negative ? s.digits + r.digits
                      : s.digits > r.digits    ? s.digits - r.digits
                                               : r.digits - s.digits;
    return d <= scaled;
}

// A real the longer ways (short_readers.cpp), out of the kernels' code: a
// word at a time within a span, a byte at a time at its end.
const unsigned char* read_seldom(const SpanAtHand& span, const CharSet& ends, ShortReal& real);

}  // namespace runtime_detail::short_reals
