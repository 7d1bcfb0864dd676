// The readers of reals: an output's real against an answer's within a
// tolerance, with a quick way for short reals in the streams' spans, and a
// real read as the nearest double, in a range or not.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "runtime/streams/excerpts.h"
#include "runtime/streams/span_step.h"
#include "runtime/readers.h"
#include "runtime/readers/reading_rules.h"
#include "runtime/readers/toolbox.h"
#include "runtime/reals/decimal.h"
#include "runtime/reals/interval.h"
#include "runtime/reals/short_reals.h"
#include "runtime/reals/scanner.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

// The bytes of a real, from a stream or from a text.
struct StreamSource {
    TestStream& stream;
    bool in_token() const { return runtime_detail::in_token(stream); }
    unsigned char current() const { return stream.current(); }
    void take(Head& head) { runtime_detail::take(stream, head); }
};

struct TextSource {
    const char* at;
    bool in_token() const { return *at != 0 && !blank_chars.contains(static_cast<unsigned char>(*at)); }
    unsigned char current() const { return static_cast<unsigned char>(*at); }
    void take(Head& head) { head.put(static_cast<unsigned char>(*at++)); }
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

}  // namespace

void runtime_detail::read_real_scan(TestStream& stream, const ValueName& name, int keep, RealScan& scan,
                                    const RealForm& form) {
    check_real_form(form);
    start_value(stream, name, text_expected_real);
    scan_real_in_form(stream, keep, scan, form);
    if (scan.malformed) fail_malformed(stream, name, expected_real_text(form), scan.head);
}

namespace {

// The answer's real, kept exactly.
void read_exact_real(TestStream& stream, const ValueName& name, RealScan& scan) {
    read_real_scan(stream, name, Decimal::capacity, scan);
    if (scan.scanner.more || !exponent_in_limit(scan.value)) {
        stream.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
}

// Correct rounding can depend on the 768th significant digit; past the
// digits kept, a 1 stands for the digits that are not all zeros, which moves
// the value off a tie exactly as they do.
constexpr int double_digits = 800;

// The quick way of the usual case, in the spans: both reals short and whole
// there, and the output's value surely within the tolerance. Both are then
// taken; otherwise nothing but blanks is.
bool close_at_hand(TestStream& output, TestStream& answer, const Tolerance& tolerance) {
    skip_blanks_at_hand(answer);
    skip_blanks_at_hand(output);
    return take_close_pair(output, answer, blank_chars, quick_tolerance(tolerance));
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
    Decimal low;
    Decimal high;
    interval_around(answer, name, a, tolerance, low, high);
    if (!read) read_real_scan(output, name, std::max(low.count, high.count) + 1, output_scan);
    return within_bounds(output_scan.value, output_scan.scanner.more, low, high);
}

}  // namespace

void runtime_detail::scan_real_token(TestStream& stream, int keep, RealScan& scan) {
    StreamSource source{stream};
    scan_real(source, keep, scan);
}

bool runtime_detail::parse_decimal(const char* text, Decimal& into) {
    TextSource source{text};
    RealScan scan;
    scan_real(source, Decimal::capacity - 1, scan);
    if (scan.malformed || *source.at != 0 || scan.scanner.more || !exponent_in_limit(scan.value)) return false;
    assign(into, scan.value);
    return true;
}

void runtime_detail::parse_range(const char* low, const char* high, Decimal& low_bound, Decimal& high_bound) {
    if (!parse_decimal(low, low_bound)) finish(verdict_checker_error, text_bad_range + outside_text(low));
    if (!parse_decimal(high, high_bound)) finish(verdict_checker_error, text_bad_range + outside_text(high));
    if (compare_values(low_bound, high_bound) > 0) {
        finish(verdict_checker_error, text_bad_range + outside_text(low) + text_range_separator + outside_text(high));
    }
}

void runtime_detail::interval_around(TestStream& answer, const ValueName& name, const Decimal& a,
                                     const Tolerance& tolerance, Decimal& low, Decimal& high) {
    Decimal bound;
    if (!tolerance_interval(a, tolerance, bound, low, high)) {
        answer.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
}

double runtime_detail::nearest_double(const Decimal& value, bool more, bool negative) {
    constexpr std::int64_t exponent_clamp = 1000;
    // A Decimal's zero has no sign; the zero written keeps its own.
    if (value.count == 0) return negative ? -0.0 : 0.0;
    char text[double_digits + 40];
    char* at = text;
    if (value.negative) *at++ = '-';
    *at++ = '0';
    *at++ = '.';
    int written = std::min(value.count, double_digits);
    for (int i = 0; i < written; ++i) *at++ = static_cast<char>('0' + value.digits[i]);
    // The last digit kept is never a zero: past the written ones, some are not.
    if (more || written < value.count) *at++ = '1';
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

ShortText runtime_detail::beyond_tolerance(const Decimal& output, bool output_more, const Decimal& answer,
                                          const Tolerance& tolerance) {
    // Only a wrong answer comes here, whose answer's interval was found.
    static Decimal bound;
    static Decimal low;
    static Decimal high;
    tolerance_interval(answer, tolerance, bound, low, high);
    return difference_text(output, output_more, answer, tolerance, bound);
}

bool runtime_detail::parse_bound(const char* text, Decimal& into) { return parse_decimal(text, into) && !into.negative; }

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
        fail_differ(name, quoted(output_scan.head), quoted(answer_scan.head),
                    beyond_tolerance(output_scan.value, output_scan.scanner.more, answer_scan.value, tolerance));
    }
}

double read_real(TestStream& stream, ValueName name, RealForm form) {
    RealScan scan;
    read_real_scan(stream, name, double_digits, scan, form);
    return nearest_double(scan.value, scan.scanner.more, scan.scanner.negative);
}

double read_real(TestStream& stream, ValueName name, const char* low, const char* high, RealForm form) {
    Decimal low_bound;
    Decimal high_bound;
    parse_range(low, high, low_bound, high_bound);
    RealScan scan;
    // A constraints file shows the extreme values exactly.
    const bool noting = recording_constraints();
    const int keep = noting ? Decimal::capacity : std::max({double_digits, low_bound.count + 1, high_bound.count + 1});
    read_real_scan(stream, name, keep, scan, form);
    if (!within_bounds(scan.value, scan.scanner.more, low_bound, high_bound)) {
        fail_out_of_range(stream, name, quoted(scan.head), outside_text(low), outside_text(high));
    }
    if (noting) note_real_bounds(name.name, low_bound, high_bound, scan.value, scan.scanner.more);
    return nearest_double(scan.value, scan.scanner.more, scan.scanner.negative);
}
