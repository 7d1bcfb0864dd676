// The interval a tolerance allows around an answer's real, how many of an
// output's digits decide against it, and a value's text for a message.
#pragma once

#include <cstdint>

#include "runtime/reals/decimal.h"
#include "runtime/short_text.h"
#include "runtime/tolerance.h"

namespace runtime_detail {

// The interval [low, high] of the values within `tolerance` of `answer`, and
// the bound on the distance (the larger of the absolute bound and the
// relative bound times |answer|); false when the exact interval spans more
// places than a Decimal holds, or an end leaves no room for the digit that
// decides against it.
bool tolerance_interval(const Decimal& answer, const Tolerance& tolerance, Decimal& bound, Decimal& low,
                        Decimal& high);

// An upper bound on the digits of either end of the interval [a - bound,
// a + bound], plus one, from the places of the answer and of the
// tolerance's bounds alone: the output's prefix cut after that many digits
// decides. Decimal::capacity when it is past that.
int interval_digits(const Decimal& a, const Tolerance& tolerance);

// A value for a message: "0", or its first digits in scientific form, such as
// "1.25e-7", and "..." when more digits follow.
ShortText real_value_text(const Decimal& value);

// The end of a message on an output's value `output` (`output_more`: digits
// other than zero follow those held) outside `tolerance` of the answer's:
// the difference, then the tolerance as the jury or the flags gave it
// ("1e-6"; "1e-3 и 1e-6", absolute and relative, when they differ), and the
// bound on the difference that tolerance_interval found for this answer
// where that is another value: ", разность 2e-6 больше допуска 1e-6 (для
// этого ответа 1.5e-6)". Without the difference where the output's value is
// not held whole or the exact difference does not fit.
ShortText difference_text(const Decimal& output, bool output_more, const Decimal& answer,
                          const Tolerance& tolerance, const Decimal& bound);

}  // namespace runtime_detail
