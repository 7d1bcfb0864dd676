/*
 * Judges how a real is written, not its value, with a state machine that takes one byte at a time.
 * feed_strict_form moves the part on through next_part and gathers what the end needs: the sign, a
 * nonzero digit, the count of decimals and whether the last one is a zero. strict_form_kept weighs
 * these once the token has ended. A refused token stays refused, whatever bytes follow.
 */
#include "runtime/reals/strict_form.h"

namespace runtime_detail {
namespace {

using Part = StrictRealForm::Part;

bool is_digit_byte(unsigned char byte) { return byte >= '0' && byte <= '9'; }

// The part after a digit of the integer part or the fraction: a digit may
// follow, and an exponent where the jury allows one.
Part after_digits(const StrictRealForm& written, unsigned char byte, Part digits) {
    if (is_digit_byte(byte)) return digits;
    if ((byte == 'e' || byte == 'E') && written.form.exponent) return StrictRealForm::after_exponent_mark;
    return StrictRealForm::refused;
}

Part next_part(StrictRealForm& written, unsigned char byte) {
    const bool digit = is_digit_byte(byte);
    switch (written.part) {
        case StrictRealForm::at_start:
            if (byte == '-') {
                written.negative = true;
                return StrictRealForm::after_minus;
            }
            [[fallthrough]];
        case StrictRealForm::after_minus:
            if (byte == '0') return StrictRealForm::after_zero;
            return digit ? StrictRealForm::in_integer : StrictRealForm::refused;
        case StrictRealForm::after_zero:
        case StrictRealForm::in_integer:
            if (byte == '.') return StrictRealForm::after_point;
            // "01" is refused: a digit may follow only a first digit that is
            // not a zero.
            if (written.part == StrictRealForm::after_zero && digit) return StrictRealForm::refused;
            return after_digits(written, byte, StrictRealForm::in_integer);
        case StrictRealForm::after_point:
        case StrictRealForm::in_fraction:
            if (digit) {
                ++written.decimals;
                written.last_decimal_zero = byte == '0';
            }
            return after_digits(written, byte, StrictRealForm::in_fraction);
        case StrictRealForm::after_exponent_mark:
            if (byte == '-') return StrictRealForm::after_exponent_minus;
            // A zero exponent is only a lone "0": where exponents are allowed, "1e0" passes, while
            // "1e00" and "1e-0" are refused.
            if (byte == '0') return StrictRealForm::after_exponent_zero;
            [[fallthrough]];
        case StrictRealForm::after_exponent_minus:
            return digit && byte != '0' ? StrictRealForm::in_exponent : StrictRealForm::refused;
        case StrictRealForm::in_exponent:
            return digit ? StrictRealForm::in_exponent : StrictRealForm::refused;
        default:
            return StrictRealForm::refused;
    }
}

}  // namespace

void feed_strict_form(StrictRealForm& written, unsigned char byte) {
    // The comparison leans on the order of the enum, where the parts before the exponent stand
    // ahead of after_exponent_mark. The 5 of "0e5" therefore leaves nonzero false.
    const bool mantissa = written.part < StrictRealForm::after_exponent_mark;
    written.part = next_part(written, byte);
    if (mantissa && byte >= '1' && byte <= '9') written.nonzero = true;
}

bool strict_form_kept(const StrictRealForm& written) {
    switch (written.part) {
        case StrictRealForm::after_zero:
        case StrictRealForm::in_integer:
        case StrictRealForm::in_fraction:
        case StrictRealForm::after_exponent_zero:
        case StrictRealForm::in_exponent:
            break;
        default:
            return false;
    }
    // The sign can be judged only at the end: "-0.01" passes here, "-0.00" does not.
    if (written.negative && !written.nonzero) return false;
    if (!written.form.trailing_zeros && written.last_decimal_zero) return false;
    // With form.decimals at 2 and the other bounds negative, least and most are both 2, so "1.5",
    // with one decimal, is refused.
    const int most = most_decimals(written.form);
    return written.decimals >= least_decimals(written.form) && (most < 0 || written.decimals <= most);
}

}  // namespace runtime_detail
