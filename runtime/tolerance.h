// A tolerance of reals, which a jury builds with tolerance() or
// judge_tolerance() (runtime/readers.h) and the real readers judge by.
#pragma once

#include "runtime/reals/decimal.h"

// A tolerance: an output value s is within it of the answer's a when
// |s - a| <= absolute, or |s - a| <= relative * |a|, for the bounds it has;
// with neither, s must equal a. Decided exactly on the decimals as written.
//
// The bounds are held whole, by value (two Decimals of some 2 KB each): a
// jury copies a Tolerance, keeps it in a global or returns it, and a value
// that needs no storage behind it cannot dangle. Only a default of fewer
// digits would make it small, and that would cap what a jury may write.
struct Tolerance {
    bool has_absolute = false;
    bool has_relative = false;
    runtime_detail::Decimal absolute;
    runtime_detail::Decimal relative;
};
