// Start-up: checks the command line and opens the input, output and answer
// streams, in that order, the way of the protocol the program was linked
// for.
#pragma once

// Returns when the command line fits the protocol and the three streams are
// open; otherwise the run ends inside it.
// - A checker (checker_runtime): "<input file> <output file> <answer file>
//   [<result file>]"; the fourth names the result file.
// - An output validator (checker_runtime::validator): "<input file> <answer
//   file> <feedback directory> [<flags>...]" with the output on standard
//   input; the flags are left to the main body (platform::argument). The
//   test files are opened only for reading.
void start_up();

// The feedback directory as the command line gave it, for a file of the
// main body's own beside the report: an output validator's once start-up
// has found that it is a directory, null before. A checker has none and
// always gets null, so one main body links with either protocol and can
// tell which it was built for.
const char* feedback_directory();
