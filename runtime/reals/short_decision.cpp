// The decision of a pair of short reals: both brought to the lower of their
// exponents in 128-bit integers (at most 20 places apart, so each is below
// 10^38), their distance d exact, and d · 10^e compared with the bound
// T · 10^t by scaling the side with the higher exponent, an overflow
// deciding by itself; in 64 bits first where everything fits. Compilers
// without a 128-bit integer take the exact way for every token.
#include <algorithm>

#include "runtime/reals/short_reals.h"
#include "runtime/reals/short_reals_parts.h"

namespace runtime_detail {

using namespace short_reals;

namespace {

#if defined(__SIZEOF_INT128__)
// The value scaled by 10^k, when it fits in 64 bits.
bool scaled_64(std::uint64_t digits, std::int64_t k, std::uint64_t& scaled) {
    if (k > most_places_64 || digits > powers_64.most_scaled[k]) return false;
    scaled = digits * powers_64.of_ten[k];
    return true;
}

// compare_short's decision in 64 bits, as the one in 128 bits decides it,
// where both values brought to the lower exponent, their distance and the
// bounds fit; unknown elsewhere.
ShortRealVerdict compare_64(const ShortReal& output, const ShortReal& answer, std::int64_t output_exponent,
                        std::int64_t answer_exponent, std::int64_t low, const ShortTolerance& tolerance) {
    std::uint64_t s;
    std::uint64_t a;
    if (!scaled_64(output.digits, output_exponent - low, s) || !scaled_64(answer.digits, answer_exponent - low, a)) {
        return ShortRealVerdict::unknown;
    }
    std::uint64_t d = s > a ? s - a : a - s;
    if (output.negative != answer.negative && __builtin_add_overflow(s, a, &d)) return ShortRealVerdict::unknown;
    if (tolerance.has_absolute && at_most(d, low, tolerance.absolute.digits, tolerance.absolute.exponent, powers_64)) {
        return ShortRealVerdict::within;
    }
    if (!tolerance.has_relative) return ShortRealVerdict::outside;
    std::uint64_t bound;
    if (__builtin_mul_overflow(tolerance.relative.digits, answer.digits, &bound)) return ShortRealVerdict::unknown;
    bool within = at_most(d, low, bound, tolerance.relative.exponent + answer.exponent, powers_64);
    return within ? ShortRealVerdict::within : ShortRealVerdict::outside;
}
#endif

}  // namespace

bool short_real_from(const Decimal& value, ShortReal& real) {
    if (value.count > most_digits) return false;
    real = {};
    for (int i = 0; i < value.count; ++i) real.digits = real.digits * 10 + value.digits[i];
    real.negative = value.negative && real.digits != 0;
    real.exponent = real.digits == 0 ? 0 : value.exponent - value.count;
    return near_one(real);
}

namespace {

// Whether x <= y, exactly.
bool short_at_most(const ShortReal& x, const ShortReal& y) {
    const bool x_negative = x.negative && x.digits != 0;
    const bool y_negative = y.negative && y.digits != 0;
    if (x_negative != y_negative) return x_negative;
    // Of the same sign, the magnitudes compared: the other way round below zero.
    return x_negative ? at_most(y.digits, y.exponent, x.digits, x.exponent, powers_64)
                      : at_most(x.digits, x.exponent, y.digits, y.exponent, powers_64);
}

}  // namespace

bool short_in_range(const ShortReal& real, const ShortReal& low, const ShortReal& high) {
    return short_at_most(low, real) && short_at_most(real, high);
}

ShortTolerance short_tolerance(const Tolerance& tolerance) {
    ShortTolerance bounds;
    bounds.has_absolute = tolerance.has_absolute;
    bounds.has_relative = tolerance.has_relative;
    bounds.usable = (!tolerance.has_absolute || short_real_from(tolerance.absolute, bounds.absolute)) &&
                    (!tolerance.has_relative || short_real_from(tolerance.relative, bounds.relative));
#if !defined(__SIZEOF_INT128__)
    bounds.usable = false;
#endif
    return bounds;
}

ShortRealVerdict compare_short(const ShortReal& output, const ShortReal& answer, const ShortTolerance& tolerance) {
#if defined(__SIZEOF_INT128__)
    if (!tolerance.usable || !near_one(answer)) return ShortRealVerdict::unknown;
    // A zero takes the other's exponent, which leaves it zero.
    std::int64_t output_exponent = output.digits != 0 ? output.exponent : answer.exponent;
    std::int64_t answer_exponent = answer.digits != 0 ? answer.exponent : output_exponent;
    std::int64_t low = std::min(output_exponent, answer_exponent);
    if (std::max(output_exponent, answer_exponent) - low > farthest_apart) return ShortRealVerdict::unknown;
    ShortRealVerdict narrow = compare_64(output, answer, output_exponent, answer_exponent, low, tolerance);
    if (narrow != ShortRealVerdict::unknown) return narrow;
    Wide s = Wide{output.digits} * powers.of_ten[output_exponent - low];
    Wide a = Wide{answer.digits} * powers.of_ten[answer_exponent - low];
    // |s - a| without a branch, which the closest pairs would make a guess.
    Wide below = s < a ? ~Wide{0} : 0;
    Wide d = output.negative != answer.negative ? s + a : ((s - a) ^ below) - below;
    bool within =
        (tolerance.has_absolute &&
         at_most(d, low, Wide{tolerance.absolute.digits}, tolerance.absolute.exponent, powers)) ||
        (tolerance.has_relative && at_most(d, low, Wide{tolerance.relative.digits} * answer.digits,
                                           tolerance.relative.exponent + answer.exponent, powers));
    return within ? ShortRealVerdict::within : ShortRealVerdict::outside;
#else
    (void)output;
    (void)answer;
    (void)tolerance;
    return ShortRealVerdict::unknown;
#endif
}

}  // namespace runtime_detail
