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

// The tolerance as a message names it after "больше допуска ": the bound the
// jury or the flags gave ("1e-6"; "1e-3 и 1e-6", absolute and relative, when
// they differ), then the bound on the distance that tolerance_interval
// found for this answer where it is another value, " (для этого ответа
// 1.5e-6)".
ShortText tolerance_text(const Tolerance& tolerance, const Decimal& bound);

}  // namespace runtime_detail
