// Start-up: checks the command line, remembers the result file and opens the
// input, output and answer streams, in that order.
#pragma once

#include "runtime/short_text.h"

// The program's own file name, for the usage text.
extern ShortText program_name;

// Returns when "<input file> <output file> <answer file> [<result file>]" was
// given and the three streams are open; otherwise the run ends inside it.
void start_up();
