#include "runtime/reals/interval.h"

#include <algorithm>
#include <limits>

#include "runtime/texts.h"

namespace runtime_detail {
namespace {

// The tolerance as difference_text names it.
ShortText tolerance_text(const Tolerance& tolerance, const Decimal& bound) {
    // With no bound given, only the answer's value itself is within.
    if (!tolerance.has_absolute && !tolerance.has_relative) return real_value_text(bound);
    const bool both = tolerance.has_absolute && tolerance.has_relative;
    const bool alike = both && compare_values(tolerance.absolute, tolerance.relative) == 0;
    const Decimal& given = tolerance.has_absolute ? tolerance.absolute : tolerance.relative;
    ShortText text = real_value_text(given);
    if (both && !alike) text = text + text_and + real_value_text(tolerance.relative);
    // An absolute bound, alone or the same as the relative one, that is the
    // bound here says all; a relative one alone is a ratio, whose bound here
    // is told beside it.
    if ((!tolerance.has_relative || alike) && compare_values(given, bound) == 0) return text;
    return text + text_for_this_answer + real_value_text(bound) + text_closing_parenthesis;
}

}  // namespace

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

ShortText difference_text(const Decimal& output, bool output_more, const Decimal& answer,
                          const Tolerance& tolerance, const Decimal& bound) {
    // Static: each holds some 2 KB.
    static Decimal minus_answer;
    static Decimal difference;
    assign(minus_answer, answer);
    minus_answer.negative = !answer.negative;
    if (output_more || !exponent_in_limit(output) || !add(output, minus_answer, difference)) {
        return text_difference_over + tolerance_text(tolerance, bound);
    }
    difference.negative = false;
    return text_difference + real_value_text(difference) + text_over_tolerance + tolerance_text(tolerance, bound);
}

}  // namespace runtime_detail
