#include "runtime/data_validation/strict_reading.h"

#include <cstdint>

#include "runtime/streams/span_step.h"
#include "runtime/readers/reading_rules.h"
#include "runtime/readers/toolbox.h"
#include "runtime/reals/strict_form.h"
#include "runtime/texts.h"

namespace runtime_detail {

namespace {

constexpr CharSet space_only = char_set(" ");
constexpr CharSet line_feed_only = char_set("\n");

constexpr ShortText text_place_end = cp866(": ");

// Where the judged stream is, and where its last read began.
struct JudgedPlace {
    // The stream being judged, whose lines are counted.
    const TestStream* judged = nullptr;
    // The current line of the judged stream, from 1, and where it starts.
    std::int64_t line = 1;
    std::int64_t line_start = 0;
    // Where the last read of the judged stream began.
    std::int64_t read_line = 1;
    std::int64_t read_line_start = 0;
    std::int64_t read_offset = 0;
    // The judged stream was read to its end by expect_end.
    bool end_seen = false;
};
JudgedPlace place;

}  // namespace

const ReadingRules reading_rules{
    .skipped_before_value = &no_chars,
    .skipped_within_line = &no_chars,
    .skipped_before_line_end = &no_chars,
    .blank = &space_only,
    .line_end = &line_feed_only,
    .end_ends_line = false,
    .token_end = &control_chars,
    .line_text_end = &control_chars,
    .byte_26_is_end = false,
    .loosest_integer_form = integer_strict,
    .blank_between_values = true,
};

void start_strict_reading(const TestStream& judged) {
    place = JudgedPlace{};
    place.judged = &judged;
    place.line_start = current_offset(judged);
    note_read_start(judged);
}

void note_read_start(const TestStream& stream) {
    if (&stream != place.judged) return;
    place.read_line = place.line;
    place.read_line_start = place.line_start;
    place.read_offset = current_offset(stream);
}

void take_line_end(TestStream& stream) {
    stream.advance();
    if (&stream != place.judged) return;
    ++place.line;
    place.line_start = current_offset(stream);
}

void skip_blanks_before_end(TestStream& stream) {
    while (!stream.at_end() && blank_chars.contains(stream.current())) {
        if (stream.current() == '\n') {
            take_line_end(stream);
        } else {
            stream.advance();
        }
    }
}

void note_end_reached(const TestStream& stream) {
    if (&stream == place.judged) place.end_seen = true;
}

void forget_read_place() { place.read_offset = -1; }

ReadLine last_read_line() { return ReadLine{place.read_line, place.read_line_start}; }

void note_read_start_at(const TestStream& stream, ReadLine line, std::int64_t offset) {
    if (&stream != place.judged) return;
    place.read_line = line.line;
    place.read_line_start = line.line_start;
    place.read_offset = offset;
}

// The real's form is checked beside the scanner, on the same bytes, up to
// the token's end.
void scan_real_in_form(TestStream& stream, int keep, RealScan& scan, const RealForm& form) {
    StrictRealForm written{form};
    start_real(scan.scanner, keep);
    while (in_token(stream)) {
        feed_real(scan.scanner, stream.current());
        feed_strict_form(written, stream.current());
        take(stream, scan.head);
    }
    scan.malformed = !end_real(scan.scanner) || !strict_form_kept(written);
}

// The way at hand's token: a sign, an exponent, a point without digits on
// both sides and a superfluous leading zero go to the exact way, which
// refuses them or, for an exponent the jury allows, reads it; the rest is
// judged by the strict form's own end, from the parts it would have seen.
bool real_form_at_hand(const unsigned char* token, const unsigned char* end, bool nonzero, const RealForm& form) {
    StrictRealForm written{form};
    written.negative = *token == '-';
    written.nonzero = nonzero;
    const unsigned char* integer = token + (written.negative ? 1 : 0);
    const unsigned char* point = integer;
    while (point < end && is_digit(*point)) ++point;
    const unsigned char* at = point;
    if (point < end && *point == '.') {
        for (++at; at < end && is_digit(*at);) ++at;
    }
    if (at != end || point == integer || point + 1 == end || (*integer == '0' && point - integer > 1)) return false;
    written.decimals = point == end ? 0 : end - point - 1;
    written.last_decimal_zero = written.decimals > 0 && end[-1] == '0';
    written.part = written.decimals > 0 ? StrictRealForm::in_fraction
                   : *integer == '0'    ? StrictRealForm::after_zero
                                        : StrictRealForm::in_integer;
    return strict_form_kept(written);
}

// What a malformed real's message says was expected: " (знаков после
// точки: 2)", "... не больше 3)", "... не меньше 1)", "... от 1 до 3)".
ShortText expected_real_text(const RealForm& form) {
    const int least = least_decimals(form);
    const int most = most_decimals(form);
    if (least == 0 && most < 0) return text_expected_real;
    ShortText decimals;
    if (least == most) {
        decimals = text_decimals + decimal_text(least);
    } else if (most < 0) {
        decimals = text_decimals_at_least + decimal_text(least);
    } else if (least == 0) {
        decimals = text_decimals_at_most + decimal_text(most);
    } else {
        decimals = text_decimals_from + decimal_text(least) + text_length_to + decimal_text(most);
    }
    return text_expected_real + decimals + text_closing_parenthesis;
}

// A form that allows no number of decimals is the jury's fault.
void check_real_form(const RealForm& form) {
    const int least = least_decimals(form);
    const int most = most_decimals(form);
    if (most >= 0 && least > most) {
        finish(verdict_checker_error, text_bad_decimals + decimal_text(least) + text_length_to + decimal_text(most));
    }
}

bool judged_stream_ended() { return place.end_seen; }
const TestStream& judged_stream() { return *place.judged; }

ShortText read_place_text() {
    if (place.read_offset < 0) return ShortText{};
    std::int64_t column = place.read_offset - place.read_line_start + 1;
    // A read that began after the last line feed, where the file ends, is
    // on no line of the file: its place is the end.
    const TestStream* judged = place.judged;
    if (column == 1 && place.read_line > 1 && judged != nullptr && judged->nothing_at_hand() &&
        !ended_at_byte_26(*judged) && current_offset(*judged) == place.read_offset) {
        return text_at_end_of_file;
    }
    return text_line + decimal_text(place.read_line) + text_column + decimal_text(column) + text_place_end;
}

}  // namespace runtime_detail
