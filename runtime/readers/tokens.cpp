// The readers of tokens and lines of any length, and of the layout between
// values.
#include <cstring>

#include "runtime/lockstep.h"
#include "runtime/readers.h"
#include "runtime/readers/shared.h"
#include "runtime/strict_reading.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

using namespace runtime_detail;

namespace {

constexpr RuntimeText text_expected_token{&Texts::expected_token};
constexpr RuntimeText text_expected_line{&Texts::expected_line};
constexpr RuntimeText text_expected_blank{&Texts::expected_blank};
constexpr RuntimeText text_expected_line_end{&Texts::expected_line_end};
constexpr RuntimeText text_expected_end{&Texts::expected_end};
constexpr RuntimeText text_long_token{&Texts::long_token};
constexpr RuntimeText text_long_line{&Texts::long_line};
constexpr RuntimeText text_bytes{&Texts::bytes};
constexpr RuntimeText text_at_byte{&Texts::at_byte};

constexpr RuntimeText text_length_from{&Texts::length_from};
constexpr RuntimeText text_length_to{&Texts::length_to};
constexpr RuntimeText text_allowed_bytes{&Texts::allowed_bytes};

constexpr CharSet space_only = char_set(" ");

// Walks both runs in step without storing them. A differ_at of 0 stands for equal runs, so places
// count from 1, and that number closes the message.
template <const CharSet& stop>
void compare_runs(TestStream& output, TestStream& answer, const ValueName& name) {
    Lockstep found = compare_in_lockstep(output, answer, RunUntil<stop>{});
    if (found.differ_at != 0) {
        fail_differ(name, quoted(found.output), quoted(found.answer), text_first_difference + decimal_text(found.differ_at));
    }
}

// The run up to a byte of `stop` into `into`, at most `capacity` bytes; a
// longer one ends the run naming the bound. In strict reading a control byte
// ends the run too: what reads next finds it where it expects a blank or a
// line end, and names its place.
std::int64_t read_run(TestStream& stream, const ValueName& name, unsigned char* into, std::int64_t capacity,
                      const CharSet& stop, const ShortText& too_long) {
    Head head;
    std::int64_t length = 0;
    const bool strict = strict_reading.on;
    while (!stream.at_end() && !stop.contains(stream.current()) && !(strict && is_control_byte(stream.current()))) {
        // The bound is tested only when a further byte of the run is waiting. With a capacity of
        // 5, "abcde" is returned with length 5, while "abcdef" fails at the "f", before anything
        // is written past into[4].
        if (length == capacity) {
            fill_head(stream, head, stop);
            stream.report_failure(verdict_presentation_error, label(name) + too_long + decimal_text(capacity) +
                                                                  text_bytes + text_name_end + quoted(head));
        }
        // The start of the run is kept apart for the message on an overlong one, and must be
        // copied before next_byte takes the byte off the stream. fill_head then only tops it up.
        if (head.length < Head::capacity) head.put(stream.current());
        into[length++] = next_byte(stream);
    }
    return length;
}

// next_text_byte fills the cursor's array up to Head::capacity and fail_text copies it into a
// Head, so the two sizes have to agree.
static_assert(sizeof TextCursor{}.head == Head::capacity, "a cursor keeps a message's head");

const CharSet& cursor_stop(const TextCursor& cursor) { return cursor.line ? line_break_chars : blank_chars; }

}  // namespace

// ---- Tokens and lines ----

void expect_same_token(TestStream& output, TestStream& answer, ValueName name) {
    // The answer goes first: when both streams lack the token, the failure reported is the one on
    // the answer.
    start_value(answer, name, text_expected_token);
    start_value(output, name, text_expected_token);
    compare_runs<blank_chars>(output, answer, name);
}

// Unlike expect_same_token, this skips no blanks first, so leading spaces count in the comparison.
// The streams move on to their next lines only after the runs proved equal, since a difference
// does not return.
void expect_same_line(TestStream& output, TestStream& answer, ValueName name) {
    compare_runs<line_break_chars>(output, answer, name);
    output.to_next_line();
    answer.to_next_line();
}

// Lengths are compared first, so memcmp stays within both texts. A text that holds a zero byte
// equals no string, because strlen stops at the first zero.
bool operator==(const LongText& text, const char* string) {
    std::size_t length = std::strlen(string);
    return length == static_cast<std::size_t>(text.length) && std::memcmp(text.bytes, string, length) == 0;
}

// The length returned is at most the capacity passed in. No closing zero is written after the
// bytes, so into.length alone tells where the text ends.
void read_token(TestStream& stream, ValueName name, LongText& into) {
    into.length = static_cast<int>(read_token(stream, name, into.bytes, LongText::capacity));
}

namespace {

// A line's bytes, and then its end, which strict reading takes as
// expect_line_end does: between the two a check of the line still has the
// place where it began.
std::int64_t read_line_bytes(TestStream& stream, const ValueName& name, unsigned char* into, std::int64_t capacity) {
    // The place is noted with no blanks skipped and no demand for a byte: leading spaces belong to
    // the line, and at the end of the stream the line is empty, with length 0.
    mark_read(stream);
    return read_run(stream, name, into, capacity, line_break_chars, text_long_line);
}
void end_line(TestStream& stream) {
    if (strict_reading.on) {
        // Blanks are refused because spaces before the line's end were already read as part of its
        // text. What can stand here besides a line feed is a byte that strict reading stopped at,
        // or the end of the stream.
        expect_line_end(stream, blanks_refused);
    } else {
        stream.to_next_line();
    }
}

}  // namespace

void read_line(TestStream& stream, ValueName name, LongText& into) {
    into.length = static_cast<int>(read_line(stream, name, into.bytes, LongText::capacity));
}

std::int64_t read_token(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity) {
    start_value(stream, name, text_expected_token);
    return read_run(stream, name, into, capacity, blank_chars, text_long_token);
}

std::int64_t read_line(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity) {
    std::int64_t length = read_line_bytes(stream, name, into, capacity);
    end_line(stream);
    return length;
}

namespace {

// A text read whole, within the jury's length bounds and of its bytes.
void expect_fits(TestStream& stream, const ValueName& name, const LongText& text, int min_length, int max_length,
                 const CharSet* allowed, const ShortText& expected) {
    // Both bounds are inclusive, and a null `allowed` admits every byte. With bounds 2 and 3, "ab"
    // and "abc" fit and "abcd" does not. The loop stops at the first byte outside the set.
    bool fits = text.length >= min_length && text.length <= max_length;
    for (int i = 0; fits && allowed != nullptr && i < text.length; ++i) fits = allowed->contains(text.bytes[i]);
    if (fits) return;
    Head head;
    for (int i = 0; i < text.length; ++i) head.put(text.bytes[i]);
    ShortText bounds = text_length_from + decimal_text(min_length) + text_length_to + decimal_text(max_length);
    if (allowed != nullptr) bounds = bounds + text_allowed_bytes;
    stream.report_failure(verdict_presentation_error,
                          label(name) + expected + bounds + text_closing_parenthesis + text_instead + quoted(head));
}

}  // namespace

void read_token(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
                const CharSet* allowed) {
    // The token is first read against LongText::capacity, so one longer than that fails there with
    // the overlong message, whatever max_length says.
    read_token(stream, name, into);
    expect_fits(stream, name, into, min_length, max_length, allowed, text_expected_token);
}

void read_line(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
               const CharSet* allowed) {
    into.length = static_cast<int>(read_line_bytes(stream, name, into.bytes, LongText::capacity));
    // The check has to stand before end_line: in strict reading expect_line_end marks a new place,
    // and a failure after it would point at the line's end instead of its beginning.
    expect_fits(stream, name, into, min_length, max_length, allowed, text_expected_line);
    end_line(stream);
}

// ---- A token or line a byte at a time ----

TextCursor start_token(TestStream& stream, ValueName name) {
    // The cursor is returned with `line` unset, which makes cursor_stop choose the blanks. A
    // missing token fails here, before the first byte is asked for.
    start_value(stream, name, text_expected_token);
    return TextCursor{};
}

// An empty line or the end of the stream is no failure here; the first call of next_text_byte
// returns false instead.
TextCursor start_line(TestStream& stream) {
    mark_read(stream);
    TextCursor cursor;
    cursor.line = true;
    return cursor;
}

// Hands out one byte per call and leaves `byte` untouched when it returns false. For a line, that
// false also takes the line's end, so the loop must stop there: a further call would begin on the
// next line. For a token, the blank stays in the stream.
bool next_text_byte(TestStream& stream, TextCursor& cursor, unsigned char& byte) {
    if (stream.at_end() || cursor_stop(cursor).contains(stream.current())) {
        if (cursor.line) end_line(stream);
        return false;
    }
    if (cursor.head_length < Head::capacity) cursor.head[cursor.head_length++] = stream.current();
    // Counts the bytes handed out, so after each call it is the number, from 1, of the byte just
    // returned; fail_text names that place.
    ++cursor.position;
    byte = next_byte(stream);
    return true;
}

// Blames the byte last handed out. After "a" and "b" of the token "abc" the position is 2, and the
// quote is "ab" from the cursor, topped up with "c" from the stream.
void fail_text(TestStream& stream, ValueName name, TextCursor& cursor, VerdictCode code, const ShortText& why) {
    Head head;
    for (int i = 0; i < cursor.head_length; ++i) head.put(cursor.head[i]);
    fill_head(stream, head, cursor_stop(cursor));
    // fill_head sees only what is still in the stream. Bytes already handed out beyond the
    // cursor's head would go unnoticed when the token ends here, so the mark is set from the
    // position.
    if (cursor.position > cursor.head_length) head.more = true;
    stream.report_failure(code, label(name) + why + text_at_byte + decimal_text(cursor.position) + text_name_end +
                                    quoted(head));
}

// ---- A token against the answer's, a byte at a time ----

void runtime_detail::compare_output_byte(TestStream& answer, TokenComparison& comparison, std::int64_t position,
                                         unsigned char byte) {
    unsigned char expected = 0;
    // The answer advances by one byte for each output byte, even after the order is decided,
    // because its position serves as its length later. Once its token has ended, answer_left stays
    // false and the stream is not asked again.
    comparison.answer_left = comparison.answer_left && next_text_byte(answer, comparison.answer, expected);
    TokenOrder& order = comparison.order;
    if (order.order != 0 || (comparison.answer_left && byte == expected)) return;
    // Only the first difference counts. Output "abd" against "abc" gives 1 at byte 3, and so does
    // "abc" against "ab", where the answer has run out.
    order.order = !comparison.answer_left || byte > expected ? 1 : -1;
    order.differs_at = position;
}

TokenOrder runtime_detail::end_token_comparison(TestStream& answer, TokenComparison& comparison,
                                                std::int64_t output_length) {
    // The rest of the answer's token, for its length.
    unsigned char rest = 0;
    while (comparison.answer_left && next_text_byte(answer, comparison.answer, rest)) {
    }
    TokenOrder order = comparison.order;
    // No byte differed, yet the answer is longer: the output is its beginning and sorts before it.
    // Output "ab" against "abc" gives -1 at byte 3, one past the output's length.
    if (order.order == 0 && comparison.answer.position > output_length) {
        order.order = -1;
        order.differs_at = output_length + 1;
    }
    order.length = output_length;
    order.answer_length = comparison.answer.position;
    return order;
}

// ---- Layout ----

// In strict reading the layout is exactly as written: a blank is one space,
// a line end one line feed (the end is none), and nothing is skipped.
bool at_line_end(TestStream& stream) {
    if (strict_reading.on) return stream.at_end() || stream.current() == '\n';
    // Blanks skipped here are gone even when the result is false, so asking this question moves
    // the stream in lenient reading.
    stream.skip_over(spaces_and_tabs);
    return stream.at_end() || line_break_chars.contains(stream.current());
}

// Takes exactly one blank, in either way of reading; a second one is left for whatever reads next.
// The end of the stream is a failure.
void expect_blank(TestStream& stream) {
    mark_read(stream);
    const CharSet& blanks = strict_reading.on ? space_only : spaces_and_tabs;
    if (!stream.at_end() && blanks.contains(stream.current())) {
        stream.advance();
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_blank + text_instead + found_here(stream));
}

void expect_line_end(TestStream& stream, BlanksBefore blanks) {
    if (strict_reading.on) {
        // Marked before any blanks are skipped, so a failure is placed where the search for the
        // line's end began.
        mark_read(stream);
        if (blanks == blanks_allowed) stream.skip_over(spaces_and_tabs);
        // In strict reading the end of the stream does not pass for a line end here, though
        // at_line_end says true to it and the lenient branch below accepts it.
        if (stream.at_end() || stream.current() != '\n') {
            stream.report_failure(verdict_presentation_error, text_expected_line_end + text_instead + found_here(stream));
        }
        take_line_feed(stream);
        return;
    }
    if (blanks == blanks_allowed) stream.skip_over(spaces_and_tabs);
    if (stream.at_end()) return;
    if (line_break_chars.contains(stream.current())) {
        stream.to_next_line();
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_line_end + text_instead + found_here(stream));
}

void expect_end(TestStream& stream, BlanksBefore blanks) {
    if (strict_reading.on) {
        mark_read(stream);
        // With blanks refused the loop does not run, and even a single line feed before the end is
        // then a failure.
        while (blanks == blanks_allowed && !stream.at_end() && blank_chars.contains(stream.current())) {
            if (stream.current() == '\n') {
                take_line_feed(stream);
            } else {
                stream.advance();
            }
        }
        // A stream that ended at a byte 26 also reports at_end, but strict reading accepts only
        // the true end.
        if (stream.at_end() && !ended_at_byte_26(stream)) {
            // Streams are told apart by address: reaching the end of another stream leaves
            // end_seen as it was.
            if (&stream == strict_reading.judged) strict_reading.end_seen = true;
            return;
        }
        stream.report_failure(verdict_presentation_error, text_expected_end + text_instead + found_here(stream));
    }
    if (blanks == blanks_allowed) stream.skip_over(blank_chars);
    if (stream.at_end()) return;
    stream.report_failure(verdict_presentation_error, text_expected_end + text_instead + found_here(stream));
}
