#include "runtime/reals/interval.h"

#include <algorithm>
#include <limits>

#include "runtime/texts.h"

namespace runtime_detail {

bool tolerance_interval(const Decimal& answer, const Tolerance& tolerance, Decimal& bound, Decimal& low,
                        Decimal& high) {
    bound.negative = false;
    bound.exponent = 0;
    bound.count = 0;
    bool fits = true;
    if (tolerance.has_relative) fits = multiply_magnitudes(answer, tolerance.relative, bound);
    if (tolerance.has_absolute && (!tolerance.has_relative || compare_magnitudes(tolerance.absolute, bound) > 0)) {
        assign(bound, tolerance.absolute);
    }
    fits = fits && add(answer, bound, high);
    bound.negative = bound.count > 0;
    fits = fits && add(answer, bound, low);
    bound.negative = false;
    // A value is compared by a prefix cut after more digits than either end
    // has.
    return fits && std::max(low.count, high.count) < Decimal::capacity;
}

int interval_digits(const Decimal& a, const Tolerance& tolerance) {
    std::int64_t top = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom = std::numeric_limits<std::int64_t>::max();
    // A nonzero value's digits are at the places exponent - 1 down to
    // exponent - count; a product's, at most from the sum of the exponents
    // less one down to that sum less both counts.
    auto cover = [&](std::int64_t exponent, std::int64_t count) {
        top = std::max(top, exponent - 1);
        bottom = std::min(bottom, exponent - count);
    };
    if (a.count > 0) cover(a.exponent, a.count);
    if (tolerance.has_absolute && tolerance.absolute.count > 0) cover(tolerance.absolute.exponent, tolerance.absolute.count);
    if (tolerance.has_relative && tolerance.relative.count > 0 && a.count > 0) {
        cover(a.exponent + tolerance.relative.exponent, a.count + tolerance.relative.count);
    }
    if (a.count == 0 && top < bottom) return 1;
    // One place above for a carry, one digit beyond for the cut.
    std::int64_t digits = top + 1 - bottom + 2;
    return digits >= Decimal::capacity ? Decimal::capacity : static_cast<int>(digits);
}

ShortText tolerance_text(const Tolerance& tolerance, const Decimal& bound) {
    constexpr RuntimeText text_and{&Texts::and_};
    constexpr RuntimeText text_for_this_answer{&Texts::for_this_answer};
    const bool both = tolerance.has_absolute && tolerance.has_relative;
    const bool alike = both && compare_values(tolerance.absolute, tolerance.relative) == 0;
    const Decimal& given = tolerance.has_absolute ? tolerance.absolute : tolerance.relative;
    ShortText text = real_value_text(tolerance.has_absolute || tolerance.has_relative ? given : bound);
    if (both && !alike) text = text + text_and + real_value_text(tolerance.relative);
    const bool same_bound = (!tolerance.has_relative || alike) && compare_values(given, bound) == 0;
    if (same_bound || (!tolerance.has_absolute && !tolerance.has_relative)) return text;
    return text + text_for_this_answer + real_value_text(bound) + text_closing_parenthesis;
}

ShortText real_value_text(const Decimal& value) {
    constexpr int shown_digits = 12;
    ShortText text;
    if (value.count == 0) {
        append(text, '0', false);
        return text;
    }
    if (value.negative) append(text, '-', false);
    int shown = std::min(value.count, shown_digits);
    for (int i = 0; i < shown; ++i) {
        append(text, static_cast<unsigned char>('0' + value.digits[i]), false);
        if (i == 0 && shown > 1) append(text, '.', false);
    }
    if (shown < value.count) text = text + cp866("...");
    std::int64_t exponent = value.exponent - 1;
    if (exponent != 0) {
        append(text, 'e', false);
        text = text + decimal_text(exponent);
    }
    return text;
}

}  // namespace runtime_detail
