/*
 * Turns the text of reals into numbers and judges them against a tolerance without binary
 * rounding. In the scanner way, start_real comes first, feed_real takes the token's bytes in order
 * and end_real completes the value, which can then be compared with the ends that
 * tolerance_interval computes. The short way, scan_short_real and then surely_within, stays in
 * machine integers and gives up as soon as something does not fit, so its refusal does not prove a
 * value wrong. real_value_text writes a Decimal out for a message.
 */
#include "runtime/reals.h"

#include <algorithm>
#include <limits>

namespace runtime_detail {
namespace {

// 4 · 10^18 still leaves more than 5 · 10^18 below the 64-bit limit, room for the place counts
// that end_real adds.
constexpr std::int64_t written_exponent_saturation = 4 * Decimal::exponent_limit;

bool is_digit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

// Leading zeros are not stored: "0.0012" counts two fraction zeros and keeps 1 and 2. A later zero
// is held back in pending_zeros until another nonzero digit shows that it lies inside the number.
void digit(RealScanner& s, unsigned char d, bool integer_part) {
    Decimal& value = s.value;
    if (!s.seen) {
        if (d == 0) {
            if (!integer_part) ++s.fraction_zeros;
            return;
        }
        s.seen = true;
    }
    // Counted for digits past `keep` as well, since they still set the value's magnitude.
    if (integer_part) ++s.integer_places;
    if (d == 0) {
        ++s.pending_zeros;
        return;
    }
    // With keep = 3, "10005" stores 1, 0, 0 here and drops the third zero; the 5 then finds no
    // room and sets `more`.
    for (; s.pending_zeros > 0 && value.count < s.keep; --s.pending_zeros) value.digits[value.count++] = 0;
    s.pending_zeros = 0;
    if (value.count < s.keep) {
        value.digits[value.count++] = d;
    } else {
        s.more = true;
    }
}

void exponent_digit(RealScanner& s, unsigned char d) {
    // Below this threshold ten times the number plus a digit stays under the saturation value;
    // once there, further digits leave it unchanged.
    if (s.written_exponent >= written_exponent_saturation / 10) {
        s.written_exponent = written_exponent_saturation;
    } else {
        s.written_exponent = s.written_exponent * 10 + d;
    }
}

}  // namespace

void start_real(RealScanner& scanner, int keep) {
    scanner.state = RealScanner::at_start;
    scanner.negative = false;
    scanner.exponent_negative = false;
    scanner.seen = false;
    scanner.more = false;
    // Keeps the writes in digit() inside the Decimal's array, whatever the caller asks for.
    scanner.keep = std::min(keep, Decimal::capacity);
    scanner.integer_places = 0;
    scanner.fraction_zeros = 0;
    scanner.pending_zeros = 0;
    scanner.written_exponent = 0;
    scanner.value.count = 0;
}

void feed_real(RealScanner& s, unsigned char byte) {
    using State = RealScanner::State;
    bool d = is_digit(byte);
    unsigned char value = static_cast<unsigned char>(byte - '0');
    bool exponent_mark = byte == 'e' || byte == 'E';
    bool sign = byte == '+' || byte == '-';
    // Any byte that the current state does not accept leaves this in place, and malformed has no
    // way out until start_real.
    State next = RealScanner::malformed;
    switch (s.state) {
        case RealScanner::at_start:
            if (sign) {
                s.negative = byte == '-';
                next = RealScanner::after_sign;
                break;
            }
            [[fallthrough]];
        case RealScanner::after_sign:
            if (d) {
                digit(s, value, true);
                next = RealScanner::in_integer;
            } else if (byte == '.') {
                next = RealScanner::after_leading_point;
            }
            break;
        case RealScanner::in_integer:
            if (d) {
                digit(s, value, true);
                next = RealScanner::in_integer;
            } else if (byte == '.') {
                next = RealScanner::after_point;
            } else if (exponent_mark) {
                next = RealScanner::after_exponent_mark;
            }
            break;
        // Both states take the same bytes, so "1.e5" is a real, while a leading point must be
        // followed by a digit.
        case RealScanner::after_point:
        case RealScanner::in_fraction:
            if (d) {
                digit(s, value, false);
                next = RealScanner::in_fraction;
            } else if (exponent_mark) {
                next = RealScanner::after_exponent_mark;
            }
            break;
        case RealScanner::after_leading_point:
            if (d) {
                digit(s, value, false);
                next = RealScanner::in_fraction;
            }
            break;
        case RealScanner::after_exponent_mark:
            if (sign) {
                s.exponent_negative = byte == '-';
                next = RealScanner::after_exponent_sign;
                break;
            }
            [[fallthrough]];
        case RealScanner::after_exponent_sign:
        case RealScanner::in_exponent:
            if (d) {
                exponent_digit(s, value);
                next = RealScanner::in_exponent;
            }
            break;
        case RealScanner::malformed:
            break;
    }
    s.state = static_cast<State>(next);
}

bool end_real(RealScanner& s) {
    // Accepts "1", "1.", ".5" and "1e5"; an empty token, "+", "." and "1e-" stop in other states.
    if (s.state != RealScanner::in_integer && s.state != RealScanner::after_point &&
        s.state != RealScanner::in_fraction && s.state != RealScanner::in_exponent) {
        return false;
    }
    // A prefix cut at `keep` may end in zeros, which a Decimal must not have.
    Decimal& value = s.value;
    while (value.count > 0 && value.digits[value.count - 1] == 0) --value.count;
    std::int64_t written = s.exponent_negative ? -s.written_exponent : s.written_exponent;
    value.negative = value.count > 0 && s.negative;
    // "12.5" has two integer places, giving 0.125 × 10^2; "0.0012e3" has two fraction zeros,
    // giving -2 + 3 = 1, that is 0.12 × 10^1.
    value.exponent = value.count == 0 ? 0 : (s.integer_places > 0 ? s.integer_places : -s.fraction_zeros) + written;
    return true;
}

bool tolerance_interval(const Decimal& answer, const Tolerance& tolerance, Decimal& bound, Decimal& low,
                        Decimal& high) {
    bound.negative = false;
    bound.exponent = 0;
    bound.count = 0;
    bool fits = true;
    if (tolerance.has_relative) fits = multiply_magnitudes(answer, tolerance.relative, bound);
    // For answer 100, absolute 0.5 and relative 0.01, the product 1 is the larger and stays, so
    // the interval becomes [99, 101].
    if (tolerance.has_absolute && (!tolerance.has_relative || compare_magnitudes(tolerance.absolute, bound) > 0)) {
        assign(bound, tolerance.absolute);
    }
    fits = fits && add(answer, bound, high);
    // The lower end is the answer plus the negated bound. A zero bound keeps its plain sign, as a
    // Decimal's zero must, and the sign is put back afterwards for the caller.
    bound.negative = bound.count > 0;
    fits = fits && add(answer, bound, low);
    bound.negative = false;
    // A value is compared by a prefix cut after more digits than either end
    // has.
    return fits && std::max(low.count, high.count) < Decimal::capacity;
}

namespace {

__extension__ typedef unsigned __int128 Wide;

// Any number of 19 digits is below 2^64.
constexpr int short_digits = 19;
constexpr int short_exponent_digits = 9;
// Scaled terms stay below this, so that a sum of two fits.
constexpr Wide scaled_limit = Wide{1} << 126;
// 10^38 is the largest power of ten that fits in 128 bits.
constexpr int widest_shift = 38;

// 10^k, and the magnitudes below which a shift by k places stays below
// scaled_limit.
struct PowersOfTen {
    Wide of[widest_shift + 1];
    Wide shiftable[widest_shift + 1];
};

constexpr PowersOfTen powers_of_ten() {
    PowersOfTen powers{};
    powers.of[0] = 1;
    for (int k = 1; k <= widest_shift; ++k) powers.of[k] = powers.of[k - 1] * 10;
    // Rounded down, so a value below the quotient stays below the limit when multiplied. At k = 37
    // the quotient is 8; at k = 38 it is 0, which refuses every shift.
    for (int k = 0; k <= widest_shift; ++k) powers.shiftable[k] = scaled_limit / powers.of[k];
    return powers;
}

constexpr PowersOfTen ten_to = powers_of_ten();

// Takes one digit into `digits`, zeros before the first other one left out;
// false past short_digits.
bool short_digit(std::uint64_t& digits, int& significant, unsigned char d) {
    if (digits == 0 && d == 0) return true;
    // Zeros after the first significant digit count too, so a 1 followed by nineteen zeros is
    // refused.
    if (significant == short_digits) return false;
    digits = digits * 10 + d;
    ++significant;
    return true;
}

// A tolerance's bound as a ShortReal, when it fits one.
bool short_of(const Decimal& value, ShortReal& into) {
    if (value.count > short_digits) return false;
    into.negative = value.negative;
    into.digits = 0;
    for (int i = 0; i < value.count; ++i) into.digits = into.digits * 10 + value.digits[i];
    // The digits become an integer, so the point moves past them: 0.001, held as 0.1 × 10^-2,
    // becomes 1 × 10^-3.
    into.exponent = value.exponent - value.count;
    return true;
}

// A magnitude x × 10^exponent at the place `lowest`, exactly; false past
// scaled_limit.
bool scaled(Wide x, std::int64_t exponent, std::int64_t lowest, Wide& into) {
    into = 0;
    // Must come before the shift: a zero takes no part in choosing `lowest`, so its shift could be
    // negative. For other terms `lowest` is at most their exponent.
    if (x == 0) return true;
    std::int64_t shift = exponent - lowest;
    // The shift is checked first because it indexes the table.
    if (shift > widest_shift || x >= ten_to.shiftable[shift]) return false;
    into = x * ten_to.of[shift];
    return true;
}

}  // namespace

// Returns the place after the real, and the caller must check which byte stands there. Null means
// either no real or one too long for this way, and `into` is then untouched.
const unsigned char* scan_short_real(const unsigned char* at, const unsigned char* end, ShortReal& into) {
    // Worked on in locals: a store through `into` could change the bytes
    // read, as far as the compiler knows, and would be made for each digit.
    bool negative = false;
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;
    int significant = 0;
    if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    const unsigned char* integer_start = at;
    for (; at < end && is_digit(*at); ++at) {
        if (!short_digit(digits, significant, static_cast<unsigned char>(*at - '0'))) return nullptr;
    }
    bool integer_digits = at != integer_start;
    bool fraction_digits = false;
    if (at < end && *at == '.') {
        const unsigned char* fraction_start = ++at;
        for (; at < end && is_digit(*at); ++at) {
            if (!short_digit(digits, significant, static_cast<unsigned char>(*at - '0'))) return nullptr;
        }
        fraction_digits = at != fraction_start;
        // Each fraction digit lowers the exponent, leading zeros included: "0.050" becomes 50 ×
        // 10^-3.
        exponent -= at - fraction_start;
    }
    if (!integer_digits && !fraction_digits) return nullptr;
    if (at < end && (*at == 'e' || *at == 'E')) {
        ++at;
        bool exponent_negative = false;
        if (at < end && (*at == '+' || *at == '-')) exponent_negative = *at++ == '-';
        const unsigned char* exponent_start = at;
        std::int64_t written = 0;
        for (; at < end && is_digit(*at); ++at) {
            // Leading zeros count toward the nine digits, which keep the written exponent below
            // 10^9.
            if (at - exponent_start == short_exponent_digits) return nullptr;
            written = written * 10 + (*at - '0');
        }
        if (at == exponent_start) return nullptr;
        exponent += exponent_negative ? -written : written;
    }
    into.negative = negative;
    into.digits = digits;
    into.exponent = exponent;
    return at;
}

// True proves that s lies within the tolerance of a; false means outside or not decidable here.
// For 1.01 against 1 with absolute bound 0.02, the lowest place is -2, the terms become 101, 100
// and 2, and the difference 1 is within.
bool surely_within(const ShortReal& s, const ShortReal& a, const Tolerance& tolerance) {
    ShortReal absolute;
    ShortReal relative;
    if (tolerance.has_absolute && !short_of(tolerance.absolute, absolute)) return false;
    if (tolerance.has_relative && !short_of(tolerance.relative, relative)) return false;
    // Factors of at most 19 digits give a product below 10^38, which fits.
    Wide relative_bound = Wide{relative.digits} * a.digits;
    std::int64_t relative_exponent = relative.exponent + a.exponent;
    // Every term is brought to the lowest place of the terms that are not
    // zero.
    std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
    // A zero such as "0e-100" would otherwise pull the common place down and make the other terms
    // overflow.
    auto place = [&](Wide x, std::int64_t exponent) {
        if (x != 0) lowest = std::min(lowest, exponent);
    };
    place(s.digits, s.exponent);
    place(a.digits, a.exponent);
    if (tolerance.has_absolute) place(absolute.digits, absolute.exponent);
    if (tolerance.has_relative) place(relative_bound, relative_exponent);
    Wide s_scaled = 0;
    Wide a_scaled = 0;
    Wide absolute_scaled = 0;
    Wide relative_scaled = 0;
    if (!scaled(s.digits, s.exponent, lowest, s_scaled) || !scaled(a.digits, a.exponent, lowest, a_scaled) ||
        !scaled(absolute.digits, absolute.exponent, lowest, absolute_scaled) ||
        !scaled(relative_bound, relative_exponent, lowest, relative_scaled)) {
        return false;
    }
    // A zero's sign does not matter: its magnitude is 0 either way.
    Wide difference = s.negative == a.negative
                          ? (s_scaled > a_scaled ? s_scaled - a_scaled : a_scaled - s_scaled)
                          : s_scaled + a_scaled;
    // With no bound only equal values pass, however written: 1.50 and 1.5 both scale to 150.
    if (!tolerance.has_absolute && !tolerance.has_relative) return difference == 0;
    // Meeting either bound is the same as meeting the larger one.
    return (tolerance.has_absolute && difference <= absolute_scaled) ||
           (tolerance.has_relative && difference <= relative_scaled);
}

ShortText real_value_text(const Decimal& value) {
    constexpr int shown_digits = 12;
    ShortText text;
    if (value.count == 0) {
        append(text, '0', false);
        return text;
    }
    if (value.negative) append(text, '-', false);
    // Digits past the twelfth are cut, not rounded.
    int shown = std::min(value.count, shown_digits);
    for (int i = 0; i < shown; ++i) {
        append(text, static_cast<unsigned char>('0' + value.digits[i]), false);
        if (i == 0 && shown > 1) append(text, '.', false);
    }
    if (shown < value.count) text = text + cp866("...");
    // The stored form is 0.d1d2..., the shown one d1.d2..., hence one less: 1250 is held with
    // exponent 4 and shown as "1.25e3".
    std::int64_t exponent = value.exponent - 1;
    if (exponent != 0) {
        append(text, 'e', false);
        text = text + decimal_text(exponent);
    }
    return text;
}

}  // namespace runtime_detail
