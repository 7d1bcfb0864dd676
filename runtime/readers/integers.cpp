// The readers of integers: of 64 bits in a range, many of them into the
// jury's storage, and an output's against an answer's of any length, each with a way at hand for the usual case in the
// stream's span.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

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


struct IntegerScan {
    Head head;
    bool negative = false;
    std::int64_t leading_zeros = 0;
    // Digits after the leading zeros: the first is not a zero.
    std::int64_t digits = 0;
};

// Up to the significant digits: the blanks, the sign and the leading zeros.
// False at the end, where the value is missing.
bool start_integer(TestStream& stream, IntegerScan& scan) {
    if (!value_may_start(stream)) return false;
    if (stream.current() == '-') {
        scan.negative = true;
        take(stream, scan.head);
    }
    while (in_token(stream) && stream.current() == '0') {
        ++scan.leading_zeros;
        take(stream, scan.head);
    }
    return true;
}

// After the digits: the token must end, in the form asked for.
void end_integer(TestStream& stream, const ValueName& name, IntegerScan& scan, IntegerForm form) {
    bool malformed = in_token(stream) || (scan.leading_zeros == 0 && scan.digits == 0);
    if (form == integer_strict && scan.leading_zeros > 0 && (scan.digits > 0 || scan.leading_zeros > 1 || scan.negative)) {
        malformed = true;
    }
    if (malformed) fail_malformed(stream, name, text_expected_integer, scan.head);
}

// The way at hand of the usual case, in the spans: the answer's integer
// well-formed and the output's the same bytes, each followed by a blank.
// Both are then taken; otherwise nothing but blanks is.
bool same_integer_at_hand(TestStream& output, TestStream& answer, IntegerForm form) {
    start_value_at_hand(answer);
    start_value_at_hand(output);
    SpanAtHand a;
    SpanAtHand o;
    if (!span_at_hand(answer, a) || !span_at_hand(output, o)) return false;
    std::int64_t room = std::min(a.end - a.at, o.end - o.at);
    std::int64_t i = 0;
    if (a.at[0] == '-') {
        if (o.at[0] != '-') return false;
        i = 1;
    }
    const std::int64_t first_digit = i;
    while (i < room && is_digit(a.at[i]) && a.at[i] == o.at[i]) ++i;
    if (i == room || i == first_digit || !blank_chars.contains(a.at[i]) || !blank_chars.contains(o.at[i])) return false;
    if (form == integer_strict && a.at[first_digit] == '0' && (i - first_digit > 1 || first_digit == 1)) return false;
    move_within_span(answer, a.at + i);
    move_within_span(output, o.at + i);
    return true;
}

// The two integers compared; `alike` is then the number of their digits
// after the leading zeros that are the same in step, up to the first that
// differs or the end of the shorter run.
int compare_integer_scans(TestStream& output, TestStream& answer, const ValueName& name, IntegerForm form,
                          IntegerScan& output_scan, IntegerScan& answer_scan, std::int64_t& alike) {
    alike = 0;
    if (same_integer_at_hand(output, answer, form)) return 0;
    // The answer is judged first: with the answer malformed, no fault of the
    // output is the verdict.
    if (!start_integer(answer, answer_scan)) fail_missing(answer, name, text_expected_integer);
    bool output_there = start_integer(output, output_scan);
    // In lockstep, keeping the first differing digit.
    int first = 0;
    while (in_token(output) && in_token(answer) && is_digit(output.current()) && is_digit(answer.current())) {
        if (first == 0 && output.current() != answer.current()) {
            first = output.current() < answer.current() ? -1 : 1;
            alike = output_scan.digits;
        }
        take(output, output_scan.head);
        take(answer, answer_scan.head);
        ++output_scan.digits;
        ++answer_scan.digits;
    }
    if (first == 0) alike = output_scan.digits;
    for (IntegerScan* scan : {&output_scan, &answer_scan}) {
        TestStream& stream = scan == &output_scan ? output : answer;
        while (in_token(stream) && is_digit(stream.current())) {
            take(stream, scan->head);
            ++scan->digits;
        }
    }
    end_integer(answer, name, answer_scan, form);
    if (!output_there) fail_missing(output, name, text_expected_integer);
    end_integer(output, name, output_scan, form);
    int magnitude = first;
    if (output_scan.digits != answer_scan.digits) magnitude = output_scan.digits < answer_scan.digits ? -1 : 1;
    int output_sign = output_scan.digits == 0 ? 0 : (output_scan.negative ? -1 : 1);
    int answer_sign = answer_scan.digits == 0 ? 0 : (answer_scan.negative ? -1 : 1);
    if (output_sign != answer_sign) return output_sign < answer_sign ? -1 : 1;
    return output_sign * magnitude;
}

// The number of the first byte at which two integers' texts differ, for
// integers that are not the same text.
std::int64_t first_differing_byte(const IntegerScan& output, const IntegerScan& answer, std::int64_t alike) {
    if (output.negative != answer.negative) return 1;
    std::int64_t sign = output.negative ? 1 : 0;
    if (output.leading_zeros != answer.leading_zeros) {
        return sign + std::min(output.leading_zeros, answer.leading_zeros) + 1;
    }
    return sign + output.leading_zeros + alike + 1;
}

// The way at hand of read_integer, in the span: a well-formed integer in
// [low, high] followed by a blank there is taken; otherwise nothing but
// blanks is.
bool integer_at_hand(TestStream& stream, std::int64_t low, std::int64_t high, IntegerForm form, std::int64_t& value) {
    start_value_at_hand(stream);
    SpanAtHand span;
    if (!span_at_hand(stream, span)) return false;
    const unsigned char* at = span.at;
    bool negative = *at == '-';
    if (negative) ++at;
    const unsigned char* first_digit = at;
    // Eighteen digits cannot pass the 64 bits; a longer integer takes the
    // long way, which is the only one that can find one beyond them.
    const unsigned char* digits_end = span.end - first_digit > 18 ? first_digit + 18 : span.end;
    std::int64_t magnitude = 0;
    while (at < digits_end && is_digit(*at)) magnitude = magnitude * 10 + (*at++ - '0');
    if (at == first_digit || at == span.end || !blank_chars.contains(*at)) return false;
    if (form == integer_strict && *first_digit == '0' && (at - first_digit > 1 || negative)) return false;
    value = negative ? -magnitude : magnitude;
    if (value < low || value > high) return false;
    move_within_span(stream, at);
    return true;
}

}  // namespace

std::int64_t read_integer(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high, IntegerForm form) {
    check_integer_range(stream, current_offset(stream), low, high);
    form = std::min(form, reading_rules.loosest_integer_form);
    std::int64_t at_hand = 0;
    if (integer_at_hand(stream, low, high, form, at_hand)) {
        note_bounds(name.name, low, high, at_hand);
        return at_hand;
    }
    IntegerScan scan;
    if (!start_integer(stream, scan)) fail_missing(stream, name, text_expected_integer);
    // The magnitude in unsigned arithmetic, up to the limit of its sign.
    std::uint64_t limit = scan.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    bool beyond = false;
    while (in_token(stream) && is_digit(stream.current())) {
        unsigned d = stream.current() - '0';
        if (!beyond && magnitude > (limit - d) / 10) beyond = true;
        if (!beyond) magnitude = magnitude * 10 + d;
        take(stream, scan.head);
        ++scan.digits;
    }
    end_integer(stream, name, scan, form);
    std::int64_t value = static_cast<std::int64_t>(scan.negative ? 0 - magnitude : magnitude);
    if (beyond || value < low || value > high) fail_out_of_range(stream, name, quoted(scan.head), decimal_text(low), decimal_text(high));
    note_bounds(name.name, low, high, value);
    return value;
}

void read_integers(TestStream& stream, ValueName name, std::int64_t* into, std::int64_t count, std::int64_t low,
                   std::int64_t high, IntegerForm form) {
    const std::int64_t first = name.number >= 0 ? name.number : 1;
    for (std::int64_t k = 0; k < count; ++k) {
        if (k > 0 && reading_rules.blank_between_values) expect_blank(stream);
        into[k] = read_integer(stream, ValueName{name.name, first + k}, low, high, form);
    }
}

int compare_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form) {
    IntegerScan output_scan;
    IntegerScan answer_scan;
    std::int64_t alike = 0;
    return compare_integer_scans(output, answer, name, form, output_scan, answer_scan, alike);
}

void expect_same_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form) {
    IntegerScan output_scan;
    IntegerScan answer_scan;
    std::int64_t alike = 0;
    if (compare_integer_scans(output, answer, name, form, output_scan, answer_scan, alike) != 0) {
        // Where the heads differ, they show it; past them, the place says it.
        std::int64_t differ_at = first_differing_byte(output_scan, answer_scan, alike);
        ShortText place = differ_at > Head::capacity ? text_first_difference + decimal_text(differ_at) : ShortText{};
        fail_differ(name, quoted(output_scan.head), quoted(answer_scan.head), place);
    }
}
