// What the reports of every protocol are made of: a verdict as `finish`
// decided it, the console report, a report file and the usage error.
#pragma once

#include <cstddef>

#include "platform/platform.h"
#include "runtime/comment.h"
#include "runtime/short_text.h"
#include "runtime/texts/pieces.h"
#include "runtime/verdict.h"

namespace runtime_detail {

// The palette, names and console writes are the shared pieces
// (runtime/texts/pieces.h).

// A verdict as `finish` decided it: the code, the description in its colour,
// and the comment.
struct Verdict {
    VerdictCode code;
    unsigned colour;
    ShortText description;
    Comment comment;
};

// The checker error with the comment `text`.
Verdict checker_error_verdict(const Comment& text);

// Writes `verdict` to the console: the description in its colour, the tone
// of a checker error, then a blank, the comment, a blank and CR LF in light
// grey, the three cut at 255 bytes as one ShortText: the console takes
// every report at that length, a comment longer than that only its head.
void report_on_console(const Verdict& verdict);

// Creates or writes over the named file with `bytes`, through a link at its
// name or never; true when every step, the close included, worked. A report
// that fails leaves no part of itself behind. The platform's status is left
// clear.
bool write_report_file(platform::JudgeName name, const unsigned char* bytes, std::size_t count,
                       platform::Links links);

// Whether a verdict that `finish` decided is partial credit: 6 and every
// code from 7 to 127 and from -128 to -1.
bool is_partial_credit(VerdictCode code);

// The checker error for partial credit that a judge of points cannot take
// without them: it names the verdict, so that no wrong status stands in for
// it.
Verdict unscored_partial_credit(const Verdict& verdict);

// A verdict as a judge shows it in UTF-8: the description, and a blank and
// the whole comment when there is one. The program's own texts are
// converted, bytes from the test files go as they are (see
// platform::utf8_text). There is room for a line end after them.
struct Utf8Verdict {
    unsigned char bytes[(ShortText::capacity + 1 + Comment::capacity) * platform::utf8_bytes_per_byte + 1];
    std::size_t length = 0;
};
Utf8Verdict utf8_verdict(const Verdict& verdict);
// A comment alone, the same way.
Utf8Verdict utf8_comment(const Comment& comment);

// Ends the run with the checker error for a wrong command line: the usage
// text, the program's file name and `parameters`.
[[noreturn]] void report_usage(const ShortText& parameters);

}  // namespace runtime_detail
