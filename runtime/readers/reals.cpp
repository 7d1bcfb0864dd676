// The readers of reals: an output's real against an answer's within a
// tolerance, with a way at hand for short reals in the streams' spans, and a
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

// A value past the largest double is an infinity, one below the least a
// zero, of its sign.
double beyond_doubles(bool above, bool negative) {
    double magnitude = above ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// Correct rounding can depend on the 768th significant digit; past the
// digits kept, a 1 stands for the digits that are not all zeros, which moves
// the value off a tie exactly as they do.
constexpr int double_digits = 800;

// The way at hand of the usual case, in the spans: both reals short and whole
// there, and the output's value surely within the tolerance. Both are then
// taken; otherwise nothing but blanks is.
bool close_at_hand(TestStream& output, TestStream& answer, const Tolerance& tolerance) {
    start_value_at_hand(answer);
    start_value_at_hand(output);
    return take_close_pair(output, answer, blank_chars, short_tolerance(tolerance));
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

// The double nearest to the short real `real` whose token is [token, end),
// as nearest_double gives it. Where its digits and the power of ten are
// both doubles exactly, one product or quotient is that double (IEEE
// arithmetic rounds each operation correctly); otherwise the token is
// parsed, which rounds correctly too.
double short_real_double(const unsigned char* token, const unsigned char* end, const ShortReal& real) {
    static constexpr double exact_powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::int64_t most_exact_power = 22;
    constexpr std::uint64_t exact_digits = std::uint64_t{1} << 53;
    const bool negative = *token == '-';
    if (real.digits <= exact_digits && real.exponent >= -most_exact_power && real.exponent <= most_exact_power) {
        double magnitude = static_cast<double>(real.digits);
        magnitude = real.exponent >= 0 ? magnitude * exact_powers[real.exponent] : magnitude / exact_powers[-real.exponent];
        return negative ? -magnitude : magnitude;
    }
    const char* first = reinterpret_cast<const char*>(token + (*token == '+' ? 1 : 0));
    double value = 0;
    std::from_chars_result parsed =
        std::from_chars(first, reinterpret_cast<const char*>(end), value, std::chars_format::general);
    return parsed.ec == std::errc::result_out_of_range ? beyond_doubles(real.exponent > 0, negative) : value;
}

// The way at hand of read_real, in the span: a short real in the form asked
// for, followed by a blank there and within the range where one is given,
// is taken and its double given; otherwise nothing but blanks is, and the
// exact way reads the real and says what is wrong with it.
bool real_at_hand(TestStream& stream, const RealForm& form, const RealRange* range, double& value) {
    start_value_at_hand(stream);
    SpanAtHand span;
    if (!span_at_hand(stream, span)) return false;
    ShortReal real;
    const unsigned char* end = read_short_real(span, blank_chars, real);
    if (end == nullptr || !real_form_at_hand(span.at, end, real.digits != 0, form)) return false;
    if (range != nullptr && (!range->short_ends || !short_in_range(real, range->short_low, range->short_high))) return false;
    value = short_real_double(span.at, end, real);
    move_within_span(stream, end);
    return true;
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
    return parsed.ec == std::errc::result_out_of_range ? beyond_doubles(value.exponent > 0, value.negative) : result;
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

// The way at hand needs no check of the form: one that allows no number of
// decimals keeps no token, and the exact way reports it.
double read_real(TestStream& stream, ValueName name, RealForm form) {
    double at_hand = 0;
    if (real_at_hand(stream, form, nullptr, at_hand)) return at_hand;
    RealScan scan;
    read_real_scan(stream, name, double_digits, scan, form);
    return nearest_double(scan.value, scan.scanner.more, scan.scanner.negative);
}

double read_real(TestStream& stream, ValueName name, const char* low, const char* high, RealForm form) {
    const RealRange& range = kept_range(low, high);
    // A constraints file shows the extreme values exactly.
    const bool noting = recording_constraints();
    double at_hand = 0;
    if (!noting && real_at_hand(stream, form, &range, at_hand)) return at_hand;
    RealScan scan;
    const int keep = noting ? Decimal::capacity : std::max({double_digits, range.low.count + 1, range.high.count + 1});
    read_real_scan(stream, name, keep, scan, form);
    if (!within_bounds(scan.value, scan.scanner.more, range.low, range.high)) {
        fail_out_of_range(stream, name, quoted(scan.head), outside_text(low), outside_text(high));
    }
    if (noting) note_real_bounds(name.name, range.low, range.high, scan.value, scan.scanner.more);
    return nearest_double(scan.value, scan.scanner.more, scan.scanner.negative);
}
