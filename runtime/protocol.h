// What the two protocols of the runtime share, and what each defines.
//
// `finish` decides the verdict alike for both; the report is the protocol's.
// A program links one protocol library: checker_runtime (the classic
// "<input> <output> <answer> [<result>]": the console or a result file) or
// checker_runtime_validator (an output validator: the output on standard
// input, the report in files of a feedback directory). Each defines
// `start_up` and `report_verdict`; nothing is chosen at run time.
#pragma once

#include <cstddef>

#include "platform/platform.h"
#include "runtime/short_text.h"
#include "runtime/verdict.h"

// Defined by the protocol: reports `verdict` and returns the exit status. A
// report that cannot be written turns `verdict` into a checker error, which
// is then reported instead.
int report_verdict(Verdict& verdict);

// The checker error with the comment `text`.
Verdict checker_error_verdict(const ShortText& text);

// Writes one text to the console in a colour of the 16-colour palette.
void console_write(unsigned colour, const ShortText& text);
// The tone that follows the description of a checker error.
void sound_checker_error_tone();
// The console's comment line: a blank, the comment, a blank and CR LF.
ShortText comment_line(const ShortText& comment);

// The report on the console: the description in its colour, the tone of a
// checker error, then the comment line in light grey.
void report_on_console(const Verdict& verdict);

// Creates or writes over the named file with `bytes`, through a link at its
// name or never; true when every step, the close included, worked. A report
// that fails leaves no part of itself behind.
bool write_report_file(const char* name, const unsigned char* bytes, std::size_t count, platform::Links links);

// Ends the run with the checker error for a wrong command line: the usage
// text, the program's file name and `parameters`.
[[noreturn]] void report_usage(const ShortText& parameters);
