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
// - A checker of ejudge (checker_runtime::ejudge): "<input file> <output
//   file> [<answer file>]"; without the answer file the answer reads as
//   empty.
// - A checker of CMS (checker_runtime::cms): "<input file> <answer file>
//   <output file>".
// - An interactor (checker_runtime::interactor, ::ejudge_interactor,
//   ::cms_interactor): as an output validator with the solution's output
//   on standard input and its input on standard output; "<input file>
//   <output file> [<answer file>] [<process id>]" joined to the solution on
//   both; "<from solution> <to solution>", the FIFOs, with the input on
//   standard input. The solution's output is output_stream, opened
//   without looking ahead (runtime/interaction.h).
// A main body starts with start_up(argc, argv), which keeps main's command
// line for the runtime first (platform::keep_command_line); start_up()
// alone is for one that has kept it already.
void start_up(int argc, char** argv);
void start_up();

// The feedback directory as the command line gave it, for a file of the
// main body's own beside the report: an output validator's, or an
// interactor's of the problem-package judges, once start-up has found that
// it is a directory, null before. The other protocols have none and always
// give null, so one main body links with any protocol and can tell whether
// it was built for a judge with a feedback directory.
const char* feedback_directory();
