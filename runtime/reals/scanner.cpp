/*
 * Reads a decimal real pushed in one byte at a time, in fixed space however long the token is.
 * start_real prepares the scanner, feed_real moves a state machine on by a byte per call, and
 * end_real, called after the last byte, accepts or refuses the token and sets sign and exponent.
 * The digits kept stand for 0.d1d2... times 10^exponent: 12.5 is 1, 2, 5 with exponent 2.
 */
#include "runtime/reals/scanner.h"

#include <algorithm>

namespace runtime_detail {
namespace {

constexpr std::int64_t written_exponent_saturation = 4 * Decimal::exponent_limit;

// Zeros ahead of the first significant digit are counted, not stored. integer_places grows even
// for digits that find no room, so the magnitude stays right past keep.
void digit(RealScanner& s, unsigned char d, bool integer_part) {
    Decimal& value = s.value;
    if (!s.seen) {
        if (d == 0) {
            ++(integer_part ? s.integer_zeros : s.fraction_zeros);
            return;
        }
        s.seen = true;
    }
    if (integer_part) ++s.integer_places;
    if (d == 0) {
        ++s.pending_zeros;
        return;
    }
    // Zeros wait until a nonzero digit shows them to be inside the number, so 1000 stores just the
    // 1. With keep at 3, 10002 stores 1, 0, 0, and the 2 sets more.
    for (; s.pending_zeros > 0 && value.count < s.keep; --s.pending_zeros) value.digits[value.count++] = 0;
    s.pending_zeros = 0;
    if (value.count < s.keep) {
        value.digits[value.count++] = d;
    } else {
        s.more = true;
    }
}

void exponent_digit(RealScanner& s, unsigned char d) {
    // Tested before multiplying, so nothing overflows: were the saturation 4000, 399 then 9 would
    // give 3999, and 400 then any digit 4000, where it stays.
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
    scanner.keep = std::min(keep, Decimal::capacity);
    scanner.integer_places = 0;
    scanner.fraction_zeros = 0;
    scanner.integer_zeros = 0;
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
    // A byte with no transition below ends here, and malformed has no way out.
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
        case RealScanner::after_point:
        case RealScanner::in_fraction:
            if (d) {
                digit(s, value, false);
                next = RealScanner::in_fraction;
            } else if (exponent_mark) {
                next = RealScanner::after_exponent_mark;
            }
            break;
        // Unlike after_point, no digit has come yet, so 1.e5 is a real and .e5 is not.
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
    if (s.state != RealScanner::in_integer && s.state != RealScanner::after_point &&
        s.state != RealScanner::in_fraction && s.state != RealScanner::in_exponent) {
        return false;
    }
    Decimal& value = s.value;
    while (value.count > 0 && value.digits[value.count - 1] == 0) --value.count;
    std::int64_t written = s.exponent_negative ? -s.written_exponent : s.written_exponent;
    value.negative = value.count > 0 && s.negative;
    // For 0.005e3, two fraction_zeros and the written 3 give -2 + 3 = 1, so 0.5 times 10^1. With
    // no digit stored the exponent is 0 and the sign is dropped.
    value.exponent = value.count == 0 ? 0 : (s.integer_places > 0 ? s.integer_places : -s.fraction_zeros) + written;
    return true;
}

}  // namespace runtime_detail
