// Lenient reading, the way of every program but the validators of the
// jury's test data (readers/reading_rules.h): the blanks before a value are
// skipped across lines, a line end is CR, LF or CR LF, and the end is the
// end wherever it comes. No place is kept and no constraint noted.
#include "runtime/readers/reading_rules.h"
#include "runtime/readers/toolbox.h"

namespace runtime_detail {

const ReadingRules reading_rules{
    .skipped_before_value = &blank_chars,
    .skipped_within_line = &spaces_and_tabs,
    .skipped_before_line_end = &spaces_and_tabs,
    .blank = &spaces_and_tabs,
    .line_end = &line_break_chars,
    .end_ends_line = true,
    .token_end = &blank_chars,
    .line_text_end = &line_break_chars,
    .byte_26_is_end = true,
    .loosest_integer_form = integer_lenient,
    .blank_between_values = false,
};

void note_read_start(const TestStream&) {}

void take_line_end(TestStream& stream) { stream.to_next_line(); }

void skip_blanks_before_end(TestStream& stream) { stream.skip_over(blank_chars); }

void note_end_reached(const TestStream&) {}

void forget_read_place() {}

ReadLine last_read_line() { return ReadLine{}; }

void note_read_start_at(const TestStream&, ReadLine, std::int64_t) {}

void scan_real_in_form(TestStream& stream, int keep, RealScan& scan, const RealForm&) {
    scan_real_token(stream, keep, scan);
}

ShortText expected_real_text(const RealForm&) { return text_expected_real; }

void check_real_form(const RealForm&) {}

void note_bounds(const char*, std::int64_t, std::int64_t, std::int64_t) {}

bool recording_constraints() { return false; }

void note_real_bounds(const char*, const Decimal&, const Decimal&, const Decimal&, bool) {}

}  // namespace runtime_detail
