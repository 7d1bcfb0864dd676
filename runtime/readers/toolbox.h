// What the readers' files share: how a value is named and quoted in a
// message and the failures every reader ends with, a tolerance's bound read
// from a text, and the judge's tolerance flags, which the token comparison
// reads in its own pass over the flags.
#pragma once

#include <cstdint>

#include "runtime/streams/excerpts.h"
#include "runtime/reals/decimal.h"
#include "runtime/reals/scanner.h"
#include "runtime/reals/short_reals.h"
#include "runtime/readers.h"
#include "runtime/short_text.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

namespace runtime_detail {

inline constexpr ShortText text_range_separator = cp866(", ");
inline constexpr ShortText text_name_end = cp866(": ");

// Whether the stream is within a token: not at the end, not at a blank.
inline bool in_token(TestStream& stream) { return !stream.at_end() && !blank_chars.contains(stream.current()); }

// Fills the head up from the rest of the run the stream is in, up to a byte
// of `stop`, and marks it when more follows.
void fill_head(TestStream& stream, Head& head, const CharSet& stop);

// "a[3]: "
ShortText label(const ValueName& name);
// What the stream holds from here, as a message quotes it.
ShortText found_here(TestStream& stream);

// What a reader of a value does before it: skips the blanks the rules of
// reading skip, and notes where the value begins. True when a value may
// start there.
bool value_may_start(TestStream& stream);
// Skips the blanks before a value; a failure at the end.
void start_value(TestStream& stream, const ValueName& name, const ShortText& expected);
// The value is missing: the stream is at its end, or in strict reading at a
// blank or a byte 26.
[[noreturn]] void fail_missing(TestStream& stream, const ValueName& name, const ShortText& expected);
// A malformed token: the head is filled up from the rest of the token.
[[noreturn]] void fail_malformed(TestStream& stream, const ValueName& name, const ShortText& expected, Head& head);
// A range with low above high is the jury's fault, a checker error, unless
// it may have come from the output's own values: on the output, for a value
// whose read began past the output's first byte (`start`). There the value
// is out of the range, as out of any other.
void check_integer_range(const TestStream& stream, std::int64_t start, std::int64_t low, std::int64_t high);
// A well-formed value outside [low, high], the ends as the jury wrote them.
[[noreturn]] void fail_out_of_range(TestStream& stream, const ValueName& name, const ShortText& value,
                                    const ShortText& low, const ShortText& high);
// The output's value is not the answer's: a wrong answer quoting both, as
// quoted() gives them.
[[noreturn]] void fail_differ(const ValueName& name, const ShortText& output, const ShortText& answer,
                              const ShortText& tail);

// ---- Reals ----

struct RealScan {
    Head head;
    bool malformed = false;
    // The first significant digits, as many as were asked for, with the
    // exponent of the whole value, saturated far beyond any bound's, and
    // whether a digit other than zero follows them (scanner.more).
    RealScanner scanner;
    Decimal& value = scanner.value;
};

// Takes the token the stream is at as a real, keeping its first `keep`
// significant digits; scan.malformed when it is none.
void scan_real_token(TestStream& stream, int keep, RealScan& scan);
// A real from the stream with its first `keep` significant digits, in the
// form asked for when reading is strict; a malformed one fails.
void read_real_scan(TestStream& stream, const ValueName& name, int keep, RealScan& scan, const RealForm& form = {});
// A real from a text of the jury's; false when it is no real or beyond what
// is computed with (a range's end must leave room for the digit after it).
bool parse_decimal(const char* text, Decimal& into);
// A range's ends as the jury wrote them, and as short reals where both fit
// one (`short_ends`).
struct RealRange {
    Decimal low;
    Decimal high;
    bool short_ends = false;
    ShortReal short_low;
    ShortReal short_high;
};
// The range of the jury's texts, parsed on its first use and then kept by
// its texts: a validator reads a column of values with the same range, and
// a text of the same bytes finds the same ends. Ends that are no reals, or
// low above high, are a checker error.
const RealRange& kept_range(const char* low, const char* high);
// The ends of the interval that `tolerance` allows around the answer's
// value `a`; one beyond what is computed with is a checker error on the
// answer.
void interval_around(TestStream& answer, const ValueName& name, const Decimal& a, const Tolerance& tolerance,
                     Decimal& low, Decimal& high);
// The end of a wrong answer's message on the output's value outside
// `tolerance` of the answer's (both as held, `output_more` as for
// compare_prefix): the difference, the tolerance and the bound it makes
// here, as difference_text (runtime/reals/interval.h) gives them.
ShortText beyond_tolerance(const Decimal& output, bool output_more, const Decimal& answer, const Tolerance& tolerance);
// The double nearest to the value whose first digits `prefix` holds, ties to
// even; `more` as for compare_prefix; a zero of the sign written,
// `negative`.
double nearest_double(const Decimal& prefix, bool more, bool negative);

// A tolerance's bound from a text of the jury's or the judge's: a real that
// is not negative, within what is computed with.
bool parse_bound(const char* text, Decimal& into);

// ---- The judge's tolerance flags ----

// The values of the tolerance flags taken so far, and the first fault found
// among them, which tolerance_from_flags reports.
struct ToleranceFlags {
    const char* values[3] = {nullptr, nullptr, nullptr};
    ShortText fault;
    bool faulty = false;
};

// When flag `at` is one of the tolerance flags, takes it and the flag after
// it, its value (`at` then names the value), and returns true; a fault in
// them is kept for later, so that a pass over the flags goes on over the same
// flags whatever their values.
bool take_tolerance_flag(const JudgeFlags& flags, int& at, ToleranceFlags& taken);
// The tolerance the flags taken set, `fallback` with none; a checker error
// for the first fault among them.
Tolerance tolerance_from_flags(const ToleranceFlags& taken, const Tolerance& fallback);

}  // namespace runtime_detail
