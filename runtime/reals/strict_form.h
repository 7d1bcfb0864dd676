// The strict form of a real, which strict reading asks for: an optional
// "-", an integer part without superfluous leading zeros, and a point only
// with digits on both sides of it; no "+", no negative zero, an exponent
// only where the jury allows one (then [eE] "-"? digits, no leading zeros),
// and, where the jury asks, exactly a number of decimals or a number within
// bounds, or decimals that do not end in a zero. Fed a byte at a time beside
// the reals' own scanner, which still decides the value.
#pragma once

#include <algorithm>
#include <cstdint>

#include "runtime/readers.h"

namespace runtime_detail {

struct StrictRealForm {
    enum Part : unsigned char {
        at_start,
        after_minus,
        after_zero,  // an integer part "0"
        in_integer,
        after_point,
        in_fraction,
        after_exponent_mark,
        after_exponent_minus,
        after_exponent_zero,
        in_exponent,
        refused,
    };
    RealForm form;
    Part part = at_start;
    bool negative = false;
    bool nonzero = false;  // a digit other than zero before the exponent
    std::int64_t decimals = 0;
    bool last_decimal_zero = false;
};

void feed_strict_form(StrictRealForm& written, unsigned char byte);
// The token has ended: whether it was in the strict form.
bool strict_form_kept(const StrictRealForm& written);

// The fewest decimals the form allows, and the most, negative for no bound;
// the fewest above the most when none is allowed.
inline int least_decimals(const RealForm& form) { return std::max({form.decimals, form.least_decimals, 0}); }
inline int most_decimals(const RealForm& form) {
    if (form.decimals >= 0 && form.most_decimals >= 0) return std::min(form.decimals, form.most_decimals);
    return std::max(form.decimals, form.most_decimals);
}

}  // namespace runtime_detail
