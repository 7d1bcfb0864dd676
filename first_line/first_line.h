// The comparator's normal form of a line.
#pragma once

#include "runtime/short_text.h"

// Keeps only "0"-"9" and "A"-"Z", in order, then drops leading "0" while more
// than one character is left.
ShortText normalize_answer(const ShortText& text);

// The comparator's main body: compares the first lines of the output and the
// answer and ends the run through `finish`.
[[noreturn]] void compare_first_lines();
