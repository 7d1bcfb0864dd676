// The comparator's normal form of a line.
#pragma once

// On the runtime's installed interface alone, as a jury's checker is, so
// that the output validator's folder builds it beside the carried runtime.
#include "runtime/checker_runtime.h"

// Keeps only "0"-"9" and "A"-"Z", in order, then drops leading "0" while more
// than one character is left.
ShortText normalize_answer(const ShortText& text);

// The comparator's main body: compares the first lines of the output and the
// answer and ends the run through `finish`.
[[noreturn]] void compare_first_lines();
