// The constraints a validator of test data saw: for each value name the jury
// read with bounds, the smallest and largest value read and the bounds, so
// that a jury learns which bounds its tests never reach. With the flag
// "--constraints_file <path>" the validator writes one line per name when
// the data is valid:
//     <name> <name> <min reached> <max reached> <min seen> <max seen> <low> <high>
// the reached ones 1 or 0. A real's values and bounds are written exactly, in
// decimal, as "0.25" or "-1e300" (a value of more significant digits than a
// real is computed with is written as its first ones). The integers' lines
// come first, then the reals', each kind in the order the names were first
// read. A name is kept as a copy of its first 255 bytes, and one with a
// blank in it, which would shift the fields, is a checker error.
#pragma once

#include <cstdint>

#include "runtime/reals/decimal.h"

namespace runtime_detail {

// Notes `value`, read from the judged stream as `name` within [low, high];
// a name's bounds are the widest it was read with.
void note_bounds(const char* name, std::int64_t low, std::int64_t high, std::int64_t value);

// Whether the validator writes a constraints file, so that a real read with
// bounds keeps every digit it can for it.
bool recording_constraints();

// Notes the real `value` (with `more`, some digit other than zero follows
// the ones it holds), read as `name` within [low, high].
void note_real_bounds(const char* name, const Decimal& low, const Decimal& high, const Decimal& value, bool more);

// Finds the flag among the judge's flags; a flag without its path is the
// jury's fault, a checker error that says so.
void find_constraints_flag();

// Writes the file, when the flag asked for one: true when it is written or
// none was asked for.
bool write_constraints();

}  // namespace runtime_detail
