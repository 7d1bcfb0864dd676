// The constraints a validator of test data saw: for each value name the jury
// read with bounds, the smallest and largest value read and the bounds, so
// that a jury learns which bounds its tests never reach. With the flag
// "--constraints_file <path>" the validator writes one line per name when
// the data is valid:
//     <name> <name> <min reached> <max reached> <min seen> <max seen> <low> <high>
// the reached ones 1 or 0. Integers only: a real's bounds are texts, compared
// as written, and a line for them is not written.
#pragma once

#include <cstdint>

namespace runtime_detail {

// Notes `value`, read from the judged stream as `name` within [low, high];
// a name's bounds are the widest it was read with.
void note_bounds(const char* name, std::int64_t low, std::int64_t high, std::int64_t value);

// Finds the flag among the judge's flags; a flag without its path is the
// jury's fault, a checker error that says so.
void find_constraints_flag();

// Writes the file, when the flag asked for one: true when it is written or
// none was asked for.
bool write_constraints();

}  // namespace runtime_detail
