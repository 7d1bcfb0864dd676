#include "runtime/readers.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <system_error>

#include "runtime/heads.h"
#include "runtime/quick_reals.h"
#include "runtime/reals.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

constexpr ShortText text_expected_integer = cp866("ожидалось целое число");
constexpr ShortText text_expected_real = cp866("ожидалось вещественное число");
constexpr ShortText text_expected_token = cp866("ожидалась лексема");
constexpr ShortText text_expected_blank = cp866("ожидался пробел");
constexpr ShortText text_expected_line_end = cp866("ожидался конец строки");
constexpr ShortText text_expected_end = cp866("ожидался конец файла");
constexpr ShortText text_end_of_file = cp866("конца файла");
constexpr ShortText text_out_of_range = cp866(" вне диапазона [");
constexpr ShortText text_range_separator = cp866(", ");
constexpr ShortText text_range_end = cp866("]");
constexpr ShortText text_long_token = cp866("слишком длинная лексема");
constexpr ShortText text_long_line = cp866("слишком длинная строка");
constexpr ShortText text_bad_tolerance = cp866("Неверный допуск ");
constexpr ShortText text_bad_range = cp866("Неверный диапазон ");
constexpr ShortText text_bad_flag_value = cp866("Неверное значение флага ");
constexpr ShortText text_flag_twice = cp866("Флаг задан дважды: ");
constexpr ShortText text_flag_beside_tolerance = cp866("Флаг float_tolerance задан вместе с флагом ");
constexpr ShortText text_bad_score = cp866("Неверный балл ");
constexpr ShortText text_score_out_of = cp866(" из ");
constexpr ShortText text_name_end = cp866(": ");

// "a[3]: "
ShortText label(const ValueName& name) {
    ShortText text = outside_text(name.name);
    if (name.number >= 0) {
        append(text, '[', false);
        text = text + decimal_text(name.number);
        append(text, ']', false);
    }
    return text + text_name_end;
}

bool in_run(const TestStream& stream, const CharSet& stop) { return !stream.at_end() && !stop.contains(stream.current); }
bool in_token(const TestStream& stream) { return in_run(stream, blank_chars); }

// What the stream holds from here, as a message quotes it.
ShortText found_here(TestStream& stream) {
    if (stream.at_end()) return text_end_of_file;
    Head head;
    while (!stream.at_end() && head.length < Head::capacity) take(stream, head);
    if (!stream.at_end()) head.more = true;
    return quoted(head);
}

[[noreturn]] void fail_missing(TestStream& stream, const ValueName& name, const ShortText& expected) {
    stream.report_failure(verdict_presentation_error, label(name) + expected + text_instead + text_end_of_file);
}

// A malformed token: the head is filled up from the rest of the token.
[[noreturn]] void fail_malformed(TestStream& stream, const ValueName& name, const ShortText& expected, Head& head) {
    while (in_token(stream) && head.length < Head::capacity) take(stream, head);
    if (in_token(stream)) head.more = true;
    stream.report_failure(verdict_presentation_error, label(name) + expected + text_instead + quoted(head));
}

[[noreturn]] void fail_differ(const ValueName& name, const Head& output, const Head& answer, const ShortText& tail) {
    finish(verdict_wrong_answer, label(name) + quoted(output) + text_instead + quoted(answer) + tail);
}

// Skips the blanks before a value; a failure at the end.
void start_value(TestStream& stream, const ValueName& name, const ShortText& expected) {
    stream.skip_over(blank_chars);
    if (stream.at_end()) fail_missing(stream, name, expected);
}

// ---- Tokens and lines ----

void compare_runs(TestStream& output, TestStream& answer, const ValueName& name, const CharSet& stop) {
    Head output_head;
    Head answer_head;
    std::int64_t position = 0;
    std::int64_t differ_at = 0;
    while (true) {
        bool output_in = in_run(output, stop);
        bool answer_in = in_run(answer, stop);
        if (!output_in && !answer_in) break;
        if (differ_at == 0 && (output_in != answer_in || output.current != answer.current)) differ_at = position + 1;
        // Once they differ, the heads are all the message needs.
        if (differ_at != 0 && position >= Head::capacity) {
            output_head.more = output_in;
            answer_head.more = answer_in;
            break;
        }
        if (output_in) take(output, output_head);
        if (answer_in) take(answer, answer_head);
        ++position;
    }
    if (differ_at != 0) fail_differ(name, output_head, answer_head, text_first_difference + decimal_text(differ_at));
}

void read_run(TestStream& stream, const ValueName& name, LongText& into, const CharSet& stop,
              const ShortText& too_long) {
    into.length = 0;
    while (in_run(stream, stop)) {
        if (into.length == LongText::capacity) {
            stream.report_failure(verdict_presentation_error, label(name) + too_long);
        }
        into.bytes[into.length++] = next_byte(stream);
    }
}

// ---- Integers ----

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
    stream.skip_over(blank_chars);
    if (stream.at_end()) return false;
    if (stream.current == '-') {
        scan.negative = true;
        take(stream, scan.head);
    }
    while (in_token(stream) && stream.current == '0') {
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

// The quick way of the usual case, in the spans: the answer's integer
// well-formed and the output's the same bytes, each followed by a blank.
// Both are then taken; otherwise nothing but blanks is.
bool same_integer_at_hand(TestStream& output, TestStream& answer, IntegerForm form) {
    skip_blanks_at_hand(answer);
    skip_blanks_at_hand(output);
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

int compare_integer_scans(TestStream& output, TestStream& answer, const ValueName& name, IntegerForm form,
                          IntegerScan& output_scan, IntegerScan& answer_scan) {
    if (same_integer_at_hand(output, answer, form)) return 0;
    // The answer is judged first: with the answer malformed, no fault of the
    // output is the verdict.
    if (!start_integer(answer, answer_scan)) fail_missing(answer, name, text_expected_integer);
    bool output_there = start_integer(output, output_scan);
    // In lockstep, keeping the first differing digit.
    int first = 0;
    while (in_token(output) && in_token(answer) && is_digit(output.current) && is_digit(answer.current)) {
        if (first == 0 && output.current != answer.current) first = output.current < answer.current ? -1 : 1;
        take(output, output_scan.head);
        take(answer, answer_scan.head);
        ++output_scan.digits;
        ++answer_scan.digits;
    }
    for (IntegerScan* scan : {&output_scan, &answer_scan}) {
        TestStream& stream = scan == &output_scan ? output : answer;
        while (in_token(stream) && is_digit(stream.current)) {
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

// The quick way of read_integer, in the span: a well-formed integer in
// [low, high] followed by a blank there is taken; otherwise nothing but
// blanks is.
bool integer_at_hand(TestStream& stream, std::int64_t low, std::int64_t high, IntegerForm form, std::int64_t& value) {
    skip_blanks_at_hand(stream);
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

// ---- Reals ----

// The bytes of a real, from a stream or from a text.
struct StreamSource {
    TestStream& stream;
    bool in_token() const { return ::in_token(stream); }
    unsigned char current() const { return stream.current; }
    void take(Head& head) { runtime_detail::take(stream, head); }
};

struct TextSource {
    const char* at;
    bool in_token() const { return *at != 0 && !blank_chars.contains(static_cast<unsigned char>(*at)); }
    unsigned char current() const { return static_cast<unsigned char>(*at); }
    void take(Head& head) { head.put(static_cast<unsigned char>(*at++)); }
};

struct RealScan {
    Head head;
    bool malformed = false;
    // The first significant digits, as many as were asked for, with the
    // exponent of the whole value, saturated far beyond any bound's, and
    // whether a digit other than zero follows them (scanner.more).
    RealScanner scanner;
    Decimal& value = scanner.value;
};

// Takes a real's token, keeping its first `keep` significant digits.
template <typename Source>
void scan_real(Source& source, int keep, RealScan& scan) {
    start_real(scan.scanner, keep);
    while (source.in_token() && scan.scanner.state != RealScanner::malformed) {
        feed_real(scan.scanner, source.current());
        source.take(scan.head);
    }
    scan.malformed = !end_real(scan.scanner);
}

// A real from the stream with its first `keep` significant digits.
void read_real_scan(TestStream& stream, const ValueName& name, int keep, RealScan& scan) {
    start_value(stream, name, text_expected_real);
    StreamSource source{stream};
    scan_real(source, keep, scan);
    if (scan.malformed) fail_malformed(stream, name, text_expected_real, scan.head);
}

// The answer's real, kept exactly.
void read_exact_real(TestStream& stream, const ValueName& name, RealScan& scan) {
    read_real_scan(stream, name, Decimal::capacity, scan);
    if (scan.scanner.more || !exponent_in_limit(scan.value)) {
        stream.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
}

// A real from a text of the jury's; false when it is no real or beyond what
// is computed with (a range's end must leave room for the digit after it).
bool parse_decimal(const char* text, Decimal& into) {
    TextSource source{text};
    RealScan scan;
    scan_real(source, Decimal::capacity - 1, scan);
    if (scan.malformed || *source.at != 0 || scan.scanner.more || !exponent_in_limit(scan.value)) return false;
    assign(into, scan.value);
    return true;
}

// A tolerance's bound: a real that is not negative.
bool parse_bound(const char* text, Decimal& into) { return parse_decimal(text, into) && !into.negative; }

// Correct rounding can depend on the 768th significant digit; past the
// digits kept, a 1 stands for the digits that are not all zeros, which moves
// the value off a tie exactly as they do.
constexpr int double_digits = 800;

// The double nearest to the scanned value, ties to even.
double nearest_double(const RealScan& scan) {
    constexpr std::int64_t exponent_clamp = 1000;
    const Decimal& value = scan.value;
    if (value.count == 0) return 0.0;
    char text[double_digits + 40];
    char* at = text;
    if (value.negative) *at++ = '-';
    *at++ = '0';
    *at++ = '.';
    int written = std::min(value.count, double_digits);
    for (int i = 0; i < written; ++i) *at++ = static_cast<char>('0' + value.digits[i]);
    // The last digit kept is never a zero: past the written ones, some are not.
    if (scan.scanner.more || written < value.count) *at++ = '1';
    *at++ = 'e';
    std::int64_t exponent = std::clamp(value.exponent, -exponent_clamp, exponent_clamp);
    at = std::to_chars(at, text + sizeof text, exponent).ptr;
    double result = 0;
    std::from_chars_result parsed = std::from_chars(text, at, result, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Past the largest double it is an infinity, below the least a zero.
        double magnitude = value.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        result = value.negative ? -magnitude : magnitude;
    }
    return result;
}

// An upper bound on the digits of either end of the interval [a - bound,
// a + bound], plus one, from the places of the answer and of the
// tolerance's bounds alone: the output's prefix cut after that many digits
// decides. Decimal::capacity when it is past that.
int interval_digits(const Decimal& a, const Tolerance& tolerance) {
    std::int64_t top = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom = std::numeric_limits<std::int64_t>::max();
    // A nonzero value's digits are at the places exponent - 1 down to
    // exponent - count; a product's, at most from the sum of the exponents
    // less one down to that sum less both counts.
    auto cover = [&](std::int64_t exponent, std::int64_t count) {
        top = std::max(top, exponent - 1);
        bottom = std::min(bottom, exponent - count);
    };
    if (a.count > 0) cover(a.exponent, a.count);
    if (tolerance.has_absolute && tolerance.absolute.count > 0) cover(tolerance.absolute.exponent, tolerance.absolute.count);
    if (tolerance.has_relative && tolerance.relative.count > 0 && a.count > 0) {
        cover(a.exponent + tolerance.relative.exponent, a.count + tolerance.relative.count);
    }
    if (a.count == 0 && top < bottom) return 1;
    // One place above for a carry, one digit beyond for the cut.
    std::int64_t digits = top + 1 - bottom + 2;
    return digits >= Decimal::capacity ? Decimal::capacity : static_cast<int>(digits);
}

// The short real at hand in the span, ended by a blank there: the index of
// that blank in the span, or -1.
std::int64_t quick_real_at_hand(const TestStream& stream, QuickReal& value) {
    const StreamReader& reader = stream.reader;
    return read_quick_real(stream.current, reader.bytes, reader.position, reader.limit, blank_chars, value);
}

// The quick way of the usual case, in the spans: both reals short and whole
// there, and the output's value surely within the tolerance. Both are then
// taken; otherwise nothing but blanks is.
bool close_at_hand(TestStream& output, TestStream& answer, const Tolerance& tolerance) {
    skip_blanks_at_hand(answer);
    skip_blanks_at_hand(output);
    QuickReal a_value;
    QuickReal o_value;
    std::int64_t a_end = quick_real_at_hand(answer, a_value);
    if (a_end < 0) return false;
    std::int64_t o_end = quick_real_at_hand(output, o_value);
    if (o_end < 0) return false;
    // Even the same value is left to the exact way where the quick one cannot
    // tell: an answer far from 1 may be beyond what the exact way holds.
    if (quick_compare(o_value, a_value, quick_tolerance(tolerance)) != QuickVerdict::within) return false;
    move_within_span(answer, answer.reader.bytes + a_end);
    move_within_span(output, output.reader.bytes + o_end);
    return true;
}

// Whether the output's next real is within the tolerance of the answer's.
bool within(TestStream& output, TestStream& answer, const ValueName& name, const Tolerance& tolerance,
            RealScan& output_scan, RealScan& answer_scan) {
    if (close_at_hand(output, answer, tolerance)) return true;
    read_exact_real(answer, name, answer_scan);
    const Decimal& a = answer_scan.value;
    // Where the ends surely fit, the output is read first, and a value equal
    // to the answer needs no bound computed.
    int keep = interval_digits(a, tolerance);
    bool read = keep < Decimal::capacity;
    if (read) {
        read_real_scan(output, name, keep, output_scan);
        if (!output_scan.scanner.more && compare_values(output_scan.value, a) == 0) return true;
    }
    Decimal bound;
    Decimal low;
    Decimal high;
    if (!tolerance_interval(a, tolerance, bound, low, high)) {
        answer.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
    if (!read) read_real_scan(output, name, std::max(low.count, high.count) + 1, output_scan);
    return compare_prefix(output_scan.value, output_scan.scanner.more, low) >= 0 &&
           compare_prefix(output_scan.value, output_scan.scanner.more, high) <= 0;
}

const char* const tolerance_flag_names[3] = {"float_tolerance", "float_absolute_tolerance", "float_relative_tolerance"};

}  // namespace

// ---- Tokens and lines ----

void expect_same_token(TestStream& output, TestStream& answer, ValueName name) {
    start_value(answer, name, text_expected_token);
    start_value(output, name, text_expected_token);
    compare_runs(output, answer, name, blank_chars);
}

void expect_same_line(TestStream& output, TestStream& answer, ValueName name) {
    compare_runs(output, answer, name, line_break_chars);
    output.to_next_line();
    answer.to_next_line();
}

bool operator==(const LongText& text, const char* string) {
    std::size_t length = std::strlen(string);
    return length == static_cast<std::size_t>(text.length) && std::memcmp(text.bytes, string, length) == 0;
}

void read_token(TestStream& stream, ValueName name, LongText& into) {
    start_value(stream, name, text_expected_token);
    read_run(stream, name, into, blank_chars, text_long_token);
}

void read_line(TestStream& stream, ValueName name, LongText& into) {
    read_run(stream, name, into, line_break_chars, text_long_line);
    stream.to_next_line();
}

// ---- Layout ----

namespace {
constexpr CharSet spaces_and_tabs = char_set(" \t");
}

bool at_line_end(TestStream& stream) {
    stream.skip_over(spaces_and_tabs);
    return stream.at_end() || line_break_chars.contains(stream.current);
}

void expect_blank(TestStream& stream) {
    if (!stream.at_end() && spaces_and_tabs.contains(stream.current)) {
        stream.advance();
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_blank + text_instead + found_here(stream));
}

void expect_line_end(TestStream& stream, BlanksBefore blanks) {
    if (blanks == blanks_allowed) stream.skip_over(spaces_and_tabs);
    if (stream.at_end()) return;
    if (line_break_chars.contains(stream.current)) {
        stream.to_next_line();
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_line_end + text_instead + found_here(stream));
}

void expect_end(TestStream& stream, BlanksBefore blanks) {
    if (blanks == blanks_allowed) stream.skip_over(blank_chars);
    if (stream.at_end()) return;
    stream.report_failure(verdict_presentation_error, text_expected_end + text_instead + found_here(stream));
}

// ---- Integers ----

std::int64_t read_integer(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high, IntegerForm form) {
    if (low > high) finish(verdict_checker_error, text_bad_range + decimal_text(low) + text_range_separator + decimal_text(high));
    std::int64_t quick = 0;
    if (integer_at_hand(stream, low, high, form, quick)) return quick;
    IntegerScan scan;
    if (!start_integer(stream, scan)) fail_missing(stream, name, text_expected_integer);
    // The magnitude in unsigned arithmetic, up to the limit of its sign.
    std::uint64_t limit = scan.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    bool beyond = false;
    while (in_token(stream) && is_digit(stream.current)) {
        unsigned d = stream.current - '0';
        if (!beyond && magnitude > (limit - d) / 10) beyond = true;
        if (!beyond) magnitude = magnitude * 10 + d;
        take(stream, scan.head);
        ++scan.digits;
    }
    end_integer(stream, name, scan, form);
    std::int64_t value = static_cast<std::int64_t>(scan.negative ? 0 - magnitude : magnitude);
    if (beyond || value < low || value > high) {
        stream.report_failure(verdict_wrong_answer, label(name) + quoted(scan.head) + text_out_of_range +
                                                        decimal_text(low) + text_range_separator + decimal_text(high) +
                                                        text_range_end);
    }
    return value;
}

int compare_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form) {
    IntegerScan output_scan;
    IntegerScan answer_scan;
    return compare_integer_scans(output, answer, name, form, output_scan, answer_scan);
}

void expect_same_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form) {
    IntegerScan output_scan;
    IntegerScan answer_scan;
    if (compare_integer_scans(output, answer, name, form, output_scan, answer_scan) != 0) {
        fail_differ(name, output_scan.head, answer_scan.head, ShortText{});
    }
}

// ---- Reals ----

Tolerance tolerance(const char* absolute, const char* relative) {
    Tolerance result;
    result.has_absolute = absolute != nullptr;
    result.has_relative = relative != nullptr;
    if (result.has_absolute && !parse_bound(absolute, result.absolute)) {
        finish(verdict_checker_error, text_bad_tolerance + outside_text(absolute));
    }
    if (result.has_relative && !parse_bound(relative, result.relative)) {
        finish(verdict_checker_error, text_bad_tolerance + outside_text(relative));
    }
    return result;
}

bool real_within(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance) {
    RealScan output_scan;
    RealScan answer_scan;
    return within(output, answer, name, tolerance, output_scan, answer_scan);
}

void expect_close_real(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance) {
    RealScan output_scan;
    RealScan answer_scan;
    if (!within(output, answer, name, tolerance, output_scan, answer_scan)) {
        fail_differ(name, output_scan.head, answer_scan.head, ShortText{});
    }
}

double read_real(TestStream& stream, ValueName name) {
    RealScan scan;
    read_real_scan(stream, name, double_digits, scan);
    return nearest_double(scan);
}

double read_real(TestStream& stream, ValueName name, const char* low, const char* high) {
    Decimal low_bound;
    Decimal high_bound;
    if (!parse_decimal(low, low_bound)) finish(verdict_checker_error, text_bad_range + outside_text(low));
    if (!parse_decimal(high, high_bound)) finish(verdict_checker_error, text_bad_range + outside_text(high));
    if (compare_values(low_bound, high_bound) > 0) {
        finish(verdict_checker_error, text_bad_range + outside_text(low) + text_range_separator + outside_text(high));
    }
    RealScan scan;
    read_real_scan(stream, name, std::max({double_digits, low_bound.count + 1, high_bound.count + 1}), scan);
    if (compare_prefix(scan.value, scan.scanner.more, low_bound) < 0 || compare_prefix(scan.value, scan.scanner.more, high_bound) > 0) {
        stream.report_failure(verdict_wrong_answer, label(name) + quoted(scan.head) + text_out_of_range +
                                                        outside_text(low) + text_range_separator + outside_text(high) +
                                                        text_range_end);
    }
    return nearest_double(scan);
}

// ---- Texts ----

ShortText integer_text(long long number) { return decimal_text(number); }

ShortText real_text(double number) {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, number).ptr;
    ShortText result;
    for (char* at = text; at != end; ++at) append(result, static_cast<unsigned char>(*at), false);
    return result;
}

ShortText jury_text(const char* utf8) { return outside_text(utf8); }

// ---- Flags ----

const char* judge_flag(const JudgeFlags& flags, int index) { return platform::argument(flags.first_argument + index); }

Tolerance judge_tolerance(const Tolerance& fallback) {
    JudgeFlags flags = judge_flags();
    const char* values[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < flags.count; ++i) {
        const char* flag = judge_flag(flags, i);
        int kind = 0;
        while (kind < 3 && std::strcmp(flag, tolerance_flag_names[kind]) != 0) ++kind;
        if (kind == 3) continue;
        ShortText flag_text = outside_text(flag);
        if (values[kind] != nullptr) finish(verdict_checker_error, text_flag_twice + flag_text);
        Decimal check;
        if (i + 1 == flags.count || !parse_bound(judge_flag(flags, i + 1), check)) {
            finish(verdict_checker_error, text_bad_flag_value + flag_text);
        }
        values[kind] = judge_flag(flags, ++i);
    }
    if (values[0] != nullptr && (values[1] != nullptr || values[2] != nullptr)) {
        finish(verdict_checker_error, text_flag_beside_tolerance +
                                          outside_text(tolerance_flag_names[values[1] != nullptr ? 1 : 2]));
    }
    if (values[0] != nullptr) return tolerance(values[0], values[0]);
    if (values[1] != nullptr || values[2] != nullptr) return tolerance(values[1], values[2]);
    return fallback;
}

// ---- A score ----

void finish_with_score(long long points, long long maximum, const ShortText& comment) {
    if (maximum < 1 || points < 0 || points > maximum) {
        finish(verdict_checker_error, text_bad_score + decimal_text(points) + text_score_out_of + decimal_text(maximum));
    }
    report_score(points, maximum, comment);
}
