/*
 * Tracks the line and column where the judged stream's latest read began, for failure messages.
 * take_line_feed moves the line count, value_may_start records a read's start, and read_place_text
 * words it.
 */
#include "runtime/strict_reading.h"

#include "runtime/texts.h"

namespace runtime_detail {

StrictReading strict_reading;

namespace {

constexpr RuntimeText text_line{&Texts::line};
constexpr RuntimeText text_column{&Texts::column};
constexpr ShortText text_place_end = cp866(": ");

}  // namespace

void start_strict_reading(const TestStream& judged) {
    strict_reading = StrictReading{};
    strict_reading.on = true;
    // Set before mark_read, which ignores every stream but the judged one.
    strict_reading.judged = &judged;
    strict_reading.line_start = current_offset(judged);
    mark_read(judged);
}

void take_line_feed(TestStream& stream) {
    stream.advance();
    if (&stream != strict_reading.judged) return;
    ++strict_reading.line;
    // Measured after advance(), so the new line starts past the line feed.
    strict_reading.line_start = current_offset(stream);
}

bool value_may_start(TestStream& stream) {
    if (!strict_reading.on && stream.keeps_to_lines()) {
        stream.skip_over(spaces_and_tabs);
        return !stream.at_end() && !line_break_chars.contains(stream.current());
    }
    if (!strict_reading.on) {
        stream.skip_over(blank_chars);
        return !stream.at_end();
    }
    // Nothing is skipped here, so a blank before the value gives false.
    mark_read(stream);
    return !stream.at_end() && !blank_chars.contains(stream.current());
}

void forget_read_place() { strict_reading.read_offset = -1; }

ShortText read_place_text() {
    if (strict_reading.read_offset < 0) return ShortText{};
    // Counted from 1: offset 12 on a line starting at 10 is column 3.
    std::int64_t column = strict_reading.read_offset - strict_reading.read_line_start + 1;
    return text_line + decimal_text(strict_reading.read_line) + text_column + decimal_text(column) + text_place_end;
}

}  // namespace runtime_detail
