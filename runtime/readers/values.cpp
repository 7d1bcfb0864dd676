// Values read first and judged after: an integer or a real kept exactly as
// it was written, then compared, tested against a tolerance or a range with
// the pieces that the one-call readers judge with.
#include <algorithm>
#include <cstdint>

#include "runtime/streams/excerpts.h"
#include "runtime/streams/span_step.h"
#include "runtime/readers.h"
#include "runtime/readers/reading_rules.h"
#include "runtime/readers/toolbox.h"
#include "runtime/reals/decimal.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

// Whether an integer's token, a real to the scanner, is in the form asked
// for: digits and an optional "-", without leading zeros when strict. The
// head holds the first bytes, enough for the sign and two digits.
bool integer_form(const RealScan& scan, IntegerForm form) {
    const Head& head = scan.head;
    if (scan.scanner.state != RealScanner::in_integer || head.bytes[0] == '+') return false;
    int first_digit = head.bytes[0] == '-' ? 1 : 0;
    bool leading_zero = head.bytes[first_digit] == '0' && (head.length > first_digit + 1 || first_digit == 1);
    return form == integer_lenient || !leading_zero;
}

// Keeps the scanned value; one of the jury's files must be kept whole, with
// room for the digit that decides a comparison against it.
void keep_value(TestStream& stream, std::int64_t start, const ValueName& name, RealScan& scan, NumberValue& into) {
    bool cut = scan.scanner.more;
    bool whole = !cut && scan.value.count < Decimal::capacity && exponent_in_limit(scan.value);
    if (stream.role() != role_output && !whole) {
        stream.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
    into.stream = &stream;
    into.start = start;
    // Strict reading has just noted where the value began.
    const ReadLine line = last_read_line();
    into.line = line.line;
    into.line_start = line.line_start;
    into.name = name;
    into.cut = cut;
    into.negative = scan.scanner.negative;
    into.quoted = quoted(scan.head);
    assign(into.value, scan.value);
    const bool integer_text = scan.scanner.state == RealScanner::in_integer;
    into.signed_text = scan.head.bytes[0] == '-' || scan.head.bytes[0] == '+';
    into.leading_zeros = integer_text ? scan.scanner.integer_zeros : -1;
}

// The number of the first byte at which the texts of two integers that
// differ part, as expect_same_integer gives it; 0 when one is another text,
// or a cut one parts past the digits it keeps.
std::int64_t first_differing_byte(const NumberValue& output, const NumberValue& answer) {
    if (output.leading_zeros < 0 || answer.leading_zeros < 0) return 0;
    if (output.signed_text != answer.signed_text || output.negative != answer.negative) return 1;
    const std::int64_t lead = (output.signed_text ? 1 : 0) + std::min(output.leading_zeros, answer.leading_zeros);
    if (output.leading_zeros != answer.leading_zeros) return lead + 1;
    const Decimal& o = output.value;
    const Decimal& a = answer.value;
    // An integer's text holds its digits, then the zeros up to its places.
    const std::int64_t places = std::min(o.count == 0 ? 0 : o.exponent, a.count == 0 ? 0 : a.exponent);
    for (std::int64_t i = 0; i < places; ++i) {
        if ((i >= o.count && output.cut) || (i >= a.count && answer.cut)) return 0;
        if ((i < o.count ? o.digits[i] : 0) != (i < a.count ? a.digits[i] : 0)) return lead + i + 1;
    }
    return lead + places + 1;
}

// A value outside a range fails at the place where it was read, not at the
// last read's.
[[noreturn]] void fail_value_out_of_range(const NumberValue& value, const ShortText& low, const ShortText& high) {
    note_read_start_at(*value.stream, ReadLine{value.line, value.line_start}, value.start);
    fail_out_of_range(*value.stream, value.name, value.quoted, low, high);
}

// The decimal text of the jury's, a checker error when it is no real.
void jury_number(const char* text, Decimal& into) {
    if (!parse_decimal(text, into)) finish(verdict_checker_error, text_bad_number + outside_text(text));
}

}  // namespace

void read_integer_value(TestStream& stream, ValueName name, NumberValue& into, IntegerForm form) {
    const std::int64_t start = current_offset(stream);
    start_value(stream, name, text_expected_integer);
    RealScan scan;
    scan_real_token(stream, Decimal::capacity, scan);
    if (scan.malformed || !integer_form(scan, form)) fail_malformed(stream, name, text_expected_integer, scan.head);
    keep_value(stream, start, name, scan, into);
}

void read_real_value(TestStream& stream, ValueName name, NumberValue& into, RealForm form) {
    const std::int64_t start = current_offset(stream);
    RealScan scan;
    read_real_scan(stream, name, Decimal::capacity, scan, form);
    keep_value(stream, start, name, scan, into);
}

bool value_is(const NumberValue& value, long long number) {
    ShortText digits = decimal_text(number);
    char text[ShortText::capacity + 1];
    for (int i = 0; i < digits.length; ++i) text[i] = static_cast<char>(digits.bytes[i]);
    text[digits.length] = 0;
    return value_is(value, text);
}

bool value_is(const NumberValue& value, const char* number) {
    Decimal wanted;
    jury_number(number, wanted);
    return !value.cut && compare_values(value.value, wanted) == 0;
}

int compare_value(const NumberValue& output, const NumberValue& answer) {
    if (!output.cut && !answer.cut) return compare_values(output.value, answer.value);
    // A cut value is compared with one that has fewer digits than it keeps.
    if (output.cut && !answer.cut && answer.value.count < Decimal::capacity) {
        return compare_prefix(output.value, true, answer.value);
    }
    if (answer.cut && !output.cut && output.value.count < Decimal::capacity) {
        return -compare_prefix(answer.value, true, output.value);
    }
    answer.stream->report_failure(verdict_checker_error, label(answer.name) + text_long_number);
}

void expect_same_value(const NumberValue& output, const NumberValue& answer) {
    if (compare_value(output, answer) == 0) return;
    // Where the quotes show it, they say it; past them, the place says it.
    const std::int64_t differ_at = first_differing_byte(output, answer);
    ShortText place = differ_at > Head::capacity ? text_first_difference + decimal_text(differ_at) : ShortText{};
    fail_differ(output.name, output.quoted, answer.quoted, place);
}

bool value_within(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance) {
    if (answer.cut) answer.stream->report_failure(verdict_checker_error, label(answer.name) + text_long_number);
    Decimal low;
    Decimal high;
    interval_around(*answer.stream, answer.name, answer.value, tolerance, low, high);
    return within_bounds(output.value, output.cut, low, high);
}

void expect_close_value(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance) {
    if (!value_within(output, answer, tolerance)) {
        fail_differ(output.name, output.quoted, answer.quoted,
                    beyond_tolerance(output.value, output.cut, answer.value, tolerance));
    }
}

void expect_value_in_range(const NumberValue& value, const char* low, const char* high) {
    Decimal low_bound;
    Decimal high_bound;
    parse_range(low, high, low_bound, high_bound);
    if (!within_bounds(value.value, value.cut, low_bound, high_bound)) {
        fail_value_out_of_range(value, outside_text(low), outside_text(high));
    }
}

std::int64_t value_integer(const NumberValue& value, std::int64_t low, std::int64_t high) {
    check_integer_range(*value.stream, value.start, low, high);
    const Decimal& v = value.value;
    // A whole number of at most 19 places (a cut one has more), below 10^19
    // and so within 64 unsigned bits: its digits, then its exponent's zeros.
    bool whole = v.exponent >= v.count && v.exponent <= 19;
    std::uint64_t magnitude = 0;
    for (std::int64_t place = 0; whole && place < v.exponent; ++place) {
        magnitude = magnitude * 10 + (place < v.count ? v.digits[place] : 0);
    }
    std::uint64_t limit = v.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::int64_t number = static_cast<std::int64_t>(v.negative ? 0 - magnitude : magnitude);
    if (!whole || magnitude > limit || number < low || number > high) {
        fail_value_out_of_range(value, decimal_text(low), decimal_text(high));
    }
    return number;
}

std::int64_t read_integer_or(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                             std::int64_t other, IntegerForm form) {
    // Read whole first, since "-1" and "-12" are told apart only at the end.
    static NumberValue value;
    read_integer_value(stream, name, value, form);
    if (value_is(value, other)) return other;
    return value_integer(value, low, high);
}

double value_double(const NumberValue& value) { return nearest_double(value.value, value.cut, value.negative); }
