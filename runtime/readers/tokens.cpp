// The readers of tokens and lines of any length, and of the layout between
// values.
#include <cstring>

#include "runtime/lockstep.h"
#include "runtime/readers.h"
#include "runtime/readers/shared.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

constexpr ShortText text_expected_token = cp866("ожидалась лексема");
constexpr ShortText text_expected_blank = cp866("ожидался пробел");
constexpr ShortText text_expected_line_end = cp866("ожидался конец строки");
constexpr ShortText text_expected_end = cp866("ожидался конец файла");
constexpr ShortText text_long_token = cp866("лексема длиннее ");
constexpr ShortText text_long_line = cp866("строка длиннее ");
constexpr ShortText text_bytes = cp866(" байт");
constexpr ShortText text_at_byte = cp866(" в байте ");

constexpr CharSet spaces_and_tabs = char_set(" \t");

template <const CharSet& stop>
void compare_runs(TestStream& output, TestStream& answer, const ValueName& name) {
    Lockstep found = compare_in_lockstep(output, answer, RunUntil<stop>{});
    if (found.differ_at != 0) {
        fail_differ(name, quoted(found.output), quoted(found.answer), text_first_difference + decimal_text(found.differ_at));
    }
}

// The run up to a byte of `stop` into `into`, at most `capacity` bytes; a
// longer one ends the run naming the bound.
std::int64_t read_run(TestStream& stream, const ValueName& name, unsigned char* into, std::int64_t capacity,
                      const CharSet& stop, const ShortText& too_long) {
    Head head;
    std::int64_t length = 0;
    while (!stream.at_end() && !stop.contains(stream.current())) {
        if (length == capacity) {
            fill_head(stream, head, stop);
            stream.report_failure(verdict_presentation_error, label(name) + too_long + decimal_text(capacity) +
                                                                  text_bytes + text_name_end + quoted(head));
        }
        if (head.length < Head::capacity) head.put(stream.current());
        into[length++] = next_byte(stream);
    }
    return length;
}

static_assert(sizeof TextCursor{}.head == Head::capacity, "a cursor keeps a message's head");

const CharSet& cursor_stop(const TextCursor& cursor) { return cursor.line ? line_break_chars : blank_chars; }

}  // namespace

// ---- Tokens and lines ----

void expect_same_token(TestStream& output, TestStream& answer, ValueName name) {
    start_value(answer, name, text_expected_token);
    start_value(output, name, text_expected_token);
    compare_runs<blank_chars>(output, answer, name);
}

void expect_same_line(TestStream& output, TestStream& answer, ValueName name) {
    compare_runs<line_break_chars>(output, answer, name);
    output.to_next_line();
    answer.to_next_line();
}

bool operator==(const LongText& text, const char* string) {
    std::size_t length = std::strlen(string);
    return length == static_cast<std::size_t>(text.length) && std::memcmp(text.bytes, string, length) == 0;
}

void read_token(TestStream& stream, ValueName name, LongText& into) {
    into.length = static_cast<int>(read_token(stream, name, into.bytes, LongText::capacity));
}

void read_line(TestStream& stream, ValueName name, LongText& into) {
    into.length = static_cast<int>(read_line(stream, name, into.bytes, LongText::capacity));
}

std::int64_t read_token(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity) {
    start_value(stream, name, text_expected_token);
    return read_run(stream, name, into, capacity, blank_chars, text_long_token);
}

std::int64_t read_line(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity) {
    std::int64_t length = read_run(stream, name, into, capacity, line_break_chars, text_long_line);
    stream.to_next_line();
    return length;
}

// ---- A token or line a byte at a time ----

TextCursor start_token(TestStream& stream, ValueName name) {
    start_value(stream, name, text_expected_token);
    return TextCursor{};
}

TextCursor start_line(TestStream&) {
    TextCursor cursor;
    cursor.line = true;
    return cursor;
}

bool next_text_byte(TestStream& stream, TextCursor& cursor, unsigned char& byte) {
    if (stream.at_end() || cursor_stop(cursor).contains(stream.current())) {
        if (cursor.line) stream.to_next_line();
        return false;
    }
    if (cursor.head_length < Head::capacity) cursor.head[cursor.head_length++] = stream.current();
    ++cursor.position;
    byte = next_byte(stream);
    return true;
}

void fail_text(TestStream& stream, ValueName name, TextCursor& cursor, VerdictCode code, const ShortText& why) {
    Head head;
    for (int i = 0; i < cursor.head_length; ++i) head.put(cursor.head[i]);
    fill_head(stream, head, cursor_stop(cursor));
    if (cursor.position > cursor.head_length) head.more = true;
    stream.report_failure(code, label(name) + why + text_at_byte + decimal_text(cursor.position) + text_name_end +
                                    quoted(head));
}

// ---- Layout ----

bool at_line_end(TestStream& stream) {
    stream.skip_over(spaces_and_tabs);
    return stream.at_end() || line_break_chars.contains(stream.current());
}

void expect_blank(TestStream& stream) {
    if (!stream.at_end() && spaces_and_tabs.contains(stream.current())) {
        stream.advance();
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_blank + text_instead + found_here(stream));
}

void expect_line_end(TestStream& stream, BlanksBefore blanks) {
    if (blanks == blanks_allowed) stream.skip_over(spaces_and_tabs);
    if (stream.at_end()) return;
    if (line_break_chars.contains(stream.current())) {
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
