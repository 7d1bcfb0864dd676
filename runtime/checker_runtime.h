// The checker runtime: what a checker's main body is built on, and with it
// an output validator's, a validator's of the jury's test data and an
// interactor's, each linked with the runtime of its protocol.
//
// A checker is run once per test as
//     checker <input file> <output file> <answer file> [<result file>]
// and its main reads as the story of the run:
//
//     int main(int argc, char** argv) {
//         start_up(argc, argv);
//         ShortText output_line = output_stream.read_line();
//         ShortText answer_line = answer_stream.read_line();
//         if (output_line == answer_line) finish(verdict_ok, ShortText{});
//         finish(verdict_wrong_answer, output_line + text_instead + answer_line);
//     }
//
// What the main body may call:
// - use_language(language_english), before start_up: the runtime's texts in
//   English by default, which the judge's CHECKER_LANGUAGE and a "language"
//   flag still override (README.md: "Languages").
// - start_up(argc, argv), first: keeps main's command line for the runtime,
//   checks it and opens input_stream, output_stream and answer_stream, in
//   that order, each with its first character loaded. A missing input or
//   answer file reads as empty; a missing output file is a presentation error.
// - The streams' reading operations: at_end, peek, advance, skip_over,
//   only_blanks_left, to_next_line, read_until, read_line, with the character
//   sets blank_chars, line_break_chars, no_chars or one made by char_set().
//   A byte 26 ends a file like its physical end under the classic checker;
//   under every other protocol only as the file's last byte.
// - The typed readers of runtime/readers.h: tokens and lines of any length
//   (expect_same_token, expect_same_line, read_token, read_line into a
//   LongText), layout (at_line_end, expect_blank, expect_line_end,
//   expect_end), integers (read_integer, compare_integer,
//   expect_same_integer), reals (real_within, expect_close_real, read_real,
//   with a Tolerance), texts for messages (integer_text, real_text,
//   jury_text), the judge's flags (judge_flags, judge_tolerance) and a score
//   (finish_with_score). Each takes what is missing or malformed in the
//   output as a presentation error, a value outside the jury's range as a
//   wrong answer, and either in the input or the answer as a checker error.
// - finish(code, comment) with a verdict code: verdict_ok,
//   verdict_wrong_answer, verdict_presentation_error, verdict_checker_error,
//   verdict_partial_credit (6, no number) or any code from 7 to 127 or -128
//   to -1 (partial credit numbered code - 6). 3 and 4 are not valid and end
//   the run as a checker error.
// - feedback_directory(): an output validator's feedback directory, null
//   under every other protocol, for a file of the main body's own beside
//   the report.
// - ShortText for every text: outside_text() for bytes from the test files
//   or the command line, cp866("...") for the checker's own texts (written in
//   UTF-8, held as code page 866), + to join, == to compare; texts are cut at
//   255 bytes without notice. The runtime's own texts (text_instead, ...) may
//   be reused in comments. A comment, and a message to the team, is a
//   Comment (runtime/comment.h) of up to 4096 bytes, which message(...)
//   builds and a ShortText is as it stands; the console and the classic
//   result file show its first 255 bytes.
//
// What the runtime promises:
// - Every way out of the run passes through finish, and finish never returns:
//   the main body's verdict, a stream's failure and a wrong command line
//   alike. The main body needs no error handling of its own.
// - finish(verdict_ok, ...) accepts only if nothing but blanks (tab, LF, CR,
//   space) is left in the output stream; otherwise it reports a presentation
//   error for extra output.
// - A failure in the output file is reported with the verdict its reader
//   chose (a line over 255 bytes is a presentation error); a failure in the
//   input or answer file is a checker error that names the file. Reading
//   with peek or advance past the end is a checker error.
// - The report goes to the console (standard error) or, when a result file is
//   named, into that file; the exit status is the verdict code's low 8 bits
//   on the console, 0 with a result file, and always 5 for a checker error.
//
// Everything in the namespace runtime_detail is the runtime's own plumbing,
// not for a main body.
//
// The same main body linked with checker_runtime::validator instead is an
// output validator, run as
//     validator <input file> <answer file> <feedback directory> [<flags>...] < <output file>
// start_up reads the output from standard input; the flags are the main
// body's (platform::argument(4) on). Accepted is exit status 42 and any
// other verdict 43, with the verdict text, a blank and the comment in
// "judgemessage.txt" of the feedback directory, in UTF-8; a checker error is
// exit status 1, with its text in "judgeerror.txt" and on the console.
// Linked with checker_runtime::ejudge or checker_runtime::cms, it is a
// checker as those judges call one (README.md: "Under ejudge", "Under
// CMS").
//
// A validator of the jury's test data links checker_runtime::input_validator
// or checker_runtime::answer_validator: start_up reads the file it judges on
// standard input, strictly (README.md: "Strict reading"), and the checks of
// runtime/value_checks.h judge the values read; valid data is exit status
// 42, invalid 43, the jury's own fault 1 (README.md: "Validators").
//
// An interactor links checker_runtime::interactor,
// checker_runtime::ejudge_interactor or checker_runtime::cms_interactor: the
// solution's output is output_stream, read without looking ahead, and
// put(), send(), send_line(), tell_checker() and tell_next_pass() of
// runtime/interaction.h write to the solution, to the problem's checker and
// to the next pass; "ok" closes the solution's input and reads its output to
// the end (README.md: "Interactive problems").
#pragma once

#include "platform/platform.h"
#include "runtime/interaction.h"
#include "runtime/readers.h"
#include "runtime/short_text.h"
#include "runtime/start_up.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/value_checks.h"
#include "runtime/verdict.h"
