// How a program's readers take what lies between and around the values: a
// constant of its protocol, known at link time as byte_26_ends_files is, and
// the few calls that go with it. Every program but the validators of the
// jury's test data reads leniently (readers/lenient_reading.cpp): blanks are
// skipped before a value and a line end is CR, LF or CR LF. The data
// validators read strictly (data_validation/strict_reading.cpp): nothing is
// skipped, a blank is one space, a line end one line feed, a control byte
// ends every token and line, and the lines of the judged stream are counted
// for the messages. The readers take the sets below as data and call the
// hooks where the two ways differ in what they do, never asking which way
// is linked.
#pragma once

#include <cstdint>

#include "runtime/streams/span_step.h"
#include "runtime/readers.h"
#include "runtime/reals/decimal.h"
#include "runtime/test_stream.h"

namespace runtime_detail {

struct RealScan;

struct ReadingRules {
    // The blanks skipped before a value, and those skipped before it on a
    // stream that keeps to its lines (read_by_lines).
    const CharSet* skipped_before_value;
    const CharSet* skipped_within_line;
    // What at_line_end skips before it looks for a line end.
    const CharSet* skipped_before_line_end;
    // The blank that expect_blank takes.
    const CharSet* blank;
    // The bytes a line end starts with, and whether the end of the stream
    // ends a line too.
    const CharSet* line_end;
    bool end_ends_line;
    // The bytes that end a token and a line that a reader takes whole.
    const CharSet* token_end;
    const CharSet* line_text_end;
    // Whether a stream that stopped at a byte 26 is at its end; where it is
    // not, the 26 is a byte that no reader takes.
    bool byte_26_is_end;
    // The loosest form of an integer that read_integer takes, whatever form
    // is asked for.
    IntegerForm loosest_integer_form;
    // Whether one blank (expect_blank) stands between the values of
    // read_integers.
    bool blank_between_values;
};

extern const ReadingRules reading_rules;

// The bytes that strict reading never takes inside a token or a line: the
// control bytes (the line feed among them) and DEL.
inline constexpr CharSet control_chars{{0xFFFFFFFFu, std::uint64_t{1} << 63, 0, 0}};

// Notes that a read of `stream` begins at its current byte, for a message
// that names where.
void note_read_start(const TestStream& stream);
// Takes the line end that is the stream's current byte.
void take_line_end(TestStream& stream);
// Skips the blanks before the end that expect_end allows, across lines.
void skip_blanks_before_end(TestStream& stream);
// Notes that the stream was read to its end by expect_end.
void note_end_reached(const TestStream& stream);
// What a reader of a value does before it in the ways at hand, within the
// span at hand: on a stream that keeps to its lines, no line end is
// skipped, though the next line's value may be at hand.
inline void start_value_at_hand(TestStream& stream) {
    note_read_start(stream);
    std::int64_t lines = 0;
    skip_at_hand(stream, stream.keeps_to_lines() ? *reading_rules.skipped_within_line : *reading_rules.skipped_before_value,
                 lines);
}
// Where the last read of a stream began, by line, for a value read first
// and judged after: its line and where that line starts, as strict reading
// counts them for the judged stream.
struct ReadLine {
    std::int64_t line = 1;
    std::int64_t line_start = 0;
};
ReadLine last_read_line();
// Notes that the read of `stream` whose failure is reported next began at
// `offset`, on `line`: a value read earlier.
void note_read_start_at(const TestStream& stream, ReadLine line, std::int64_t offset);
// Says that the failure about to be reported has no place in a stream.
void forget_read_place();

// Takes a real's token as read_real_scan reads it, keeping its first `keep`
// significant digits; a token that is not of `form` where the way of reading
// checks the form as written is malformed too.
void scan_real_in_form(TestStream& stream, int keep, RealScan& scan, const RealForm& form);
// Whether the token [token, end), which the way at hand read as a real of the
// readers' grammar (with a digit other than zero: `nonzero`), is of `form`
// where the way of reading checks the form as written: false leaves it to
// the exact way, which decides it and says why.
bool real_form_at_hand(const unsigned char* token, const unsigned char* end, bool nonzero, const RealForm& form);
// What a malformed real's message says was expected.
ShortText expected_real_text(const RealForm& form);
// A form of a real that allows no number of decimals, where the way of
// reading checks the form, is the jury's fault.
void check_real_form(const RealForm& form);

// The constraints that a validator of test data notes (see
// data_validation/constraints.h); nothing anywhere else. Notes `value`, read
// as `name` within [low, high].
void note_bounds(const char* name, std::int64_t low, std::int64_t high, std::int64_t value);
// Whether the reals read with bounds are noted, so that a real keeps every
// digit it can for the note.
bool recording_constraints();
// Notes the real `value` (with `more`, some digit other than zero follows
// the ones it holds), read as `name` within [low, high].
void note_real_bounds(const char* name, const Decimal& low, const Decimal& high, const Decimal& value, bool more);

}  // namespace runtime_detail
