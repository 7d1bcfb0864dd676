/*
 * Builds the messages for values that a reader could not accept and hands them on with a verdict.
 * A message joins the value's label, what was expected or allowed, and a quoted head of what was
 * found. That head is taken from the stream itself, so these calls use up input. Failures whose
 * verdict depends on the stream go through its report_failure, while those with a settled verdict
 * go straight to finish. The functions at the end turn numbers and strings into texts for such
 * messages.
 */
#include "runtime/readers/shared.h"

#include <charconv>

#include "runtime/strict_reading.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

namespace runtime_detail {
namespace {

constexpr RuntimeText text_end_of_file{&Texts::end_of_file};
constexpr RuntimeText text_end_of_line{&Texts::end_of_line};
constexpr RuntimeText text_out_of_range{&Texts::out_of_range};
constexpr ShortText text_range_end = cp866("]");

}  // namespace

void fill_head(TestStream& stream, Head& head, const CharSet& stop) {
    // Only bytes at hand: a solution's next byte may come only once it is
    // answered.
    while (!stream.nothing_at_hand() && !stop.contains(stream.current()) && head.length < Head::capacity) {
        take(stream, head);
    }
    // With a byte still at hand that is no stop, the loop can only have ended on a full head, so
    // the quote is marked as cut.
    if (!stream.nothing_at_hand() && !stop.contains(stream.current())) head.more = true;
}

ShortText label(const ValueName& name) {
    ShortText text = outside_text(name.name);
    if (name.number >= 0) {
        append(text, '[', false);
        text = text + decimal_text(name.number);
        append(text, ']', false);
    }
    return text + text_name_end;
}

ShortText found_here(TestStream& stream) {
    Head head;
    // In strict reading a byte 26 is a byte like the others that no reader
    // takes, not the end.
    if (strict_reading.on && ended_at_byte_26(stream)) {
        head.put(end_marker);
        return quoted(head);
    }
    if (stream.at_end()) return text_end_of_file;
    // Only a stream kept to its lines names the line end; on another, the break is quoted like the
    // blanks and bytes after it.
    if (stream.keeps_to_lines() && line_break_chars.contains(stream.current())) return text_end_of_line;
    while (!stream.nothing_at_hand() && head.length < Head::capacity) take(stream, head);
    if (!stream.nothing_at_hand()) head.more = true;
    return quoted(head);
}

void start_value(TestStream& stream, const ValueName& name, const ShortText& expected) {
    if (!value_may_start(stream)) fail_missing(stream, name, expected);
}

void fail_missing(TestStream& stream, const ValueName& name, const ShortText& expected) {
    // A solution that stops writing before the interaction is over has not
    // answered.
    if (stream.is_from_solution() && stream.at_end()) {
        finish(verdict_wrong_answer, text_solution_ended + label(name) + expected);
    }
    stream.report_failure(verdict_presentation_error, label(name) + expected + text_instead + found_here(stream));
}

void fail_malformed(TestStream& stream, const ValueName& name, const ShortText& expected, Head& head) {
    // The head already holds the bytes the reader took, so this adds the rest of the token: for
    // "12x4" an integer reader has taken "12", and the message quotes "12x4".
    fill_head(stream, head, blank_chars);
    stream.report_failure(verdict_presentation_error, label(name) + expected + text_instead + quoted(head));
}

void check_integer_range(const TestStream& stream, std::int64_t start, std::int64_t low, std::int64_t high) {
    // Returning is enough to fail the value later: with low 6 and high 5, a value is below 6 or
    // above 5, so the reader's own range test refuses it.
    if (low > high && stream.role() == role_output && start > 0) return;
    if (low > high) finish(verdict_checker_error, text_bad_range + decimal_text(low) + text_range_separator + decimal_text(high));
}

void fail_out_of_range(TestStream& stream, const ValueName& name, const ShortText& value, const ShortText& low,
                       const ShortText& high) {
    stream.report_failure(verdict_wrong_answer, label(name) + value + text_out_of_range + low +
                                                    text_range_separator + high + text_range_end);
}

void fail_differ(const ValueName& name, const ShortText& output, const ShortText& answer, const ShortText& tail) {
    finish(verdict_wrong_answer, label(name) + output + text_instead + answer + tail);
}

}  // namespace runtime_detail

// ---- Texts for messages ----

ShortText integer_text(long long number) { return decimal_text(number); }

ShortText real_text(double number) {
    // With no format given, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters, so 64 bytes hold it and its error code needs no test.
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, number).ptr;
    ShortText result;
    for (char* at = text; at != end; ++at) append(result, static_cast<unsigned char>(*at), false);
    return result;
}

ShortText jury_text(const char* utf8) { return outside_text(utf8); }
