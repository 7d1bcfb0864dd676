// Typed reading on the test streams: tokens and lines of any length, the
// jury's keywords, the layout of the output, integers and reals judged
// exactly on their decimals, at once or after the jury has looked at them;
// with them, texts for messages and a message to the team
// (runtime/messages.h), the judge's flags and a score
// (runtime/judge_flags.h).
//
// Every reader follows one rule for what it cannot take. On the output, a
// missing or malformed value is a presentation error and a well-formed value
// outside the range the jury gave is a wrong answer; on the input or the
// answer, either is a checker error that names the file. The message names
// the value as the jury called it (its name and number) and quotes the head
// of what was found, with control and non-UTF-8 bytes, characters that show
// as nothing or as a space, and a backslash as \xNN.
//
// A token is a run of bytes other than blanks (tab, LF, CR, space); each
// reader of a value skips the blanks before it, across lines, and the byte
// after the value must be a blank or the end.
//
// A validator of the jury's test data reads strictly (runtime/data_validation/strict_reading.h):
// no blank is skipped, a blank is one space and a line end one line feed
// unless blanks_allowed says otherwise, integers are in the strict form
// whatever form is asked for, a token or a line ends at a control byte, and
// the end is only the end of the file, never a byte 26. A missing or
// malformed value, and any byte where a layout reader expects another, is
// invalid data; the message begins with the line and column, or with "в
// конце файла" for a read that began after the last line feed at the end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "runtime/comment.h"
#include "runtime/judge_flags.h"
#include "runtime/messages.h"
#include "runtime/reals/decimal.h"
#include "runtime/short_text.h"
#include "runtime/test_stream.h"
#include "runtime/tolerance.h"

// How messages call a value: the jury's name, in ASCII or UTF-8, and a
// number when there are many ("a[3]"); no number when it is negative.
struct ValueName {
    const char* name = "";
    long long number = -1;

    ValueName(const char* value_name) : name(value_name) {}
    ValueName(const char* value_name, long long value_number) : name(value_name), number(value_number) {}
};

// --- Tokens and lines of any length ---------------------------------------

// The output's next token and the answer's compared byte by byte as they are
// read, whatever their length: a differing one is a wrong answer quoting both
// heads and the number of the first differing byte.
void expect_same_token(TestStream& output, TestStream& answer, ValueName name);
// The rest of the output's current line and the rest of the answer's, the
// same way; both streams then move to their next lines.
void expect_same_line(TestStream& output, TestStream& answer, ValueName name);

// A token or a line in a text of the jury's own, for its logic.
struct LongText {
    static constexpr int capacity = 1 << 16;
    int length = 0;
    unsigned char bytes[capacity];
};
bool operator==(const LongText& text, const char* string);
// The next token; a token longer than LongText::capacity is a failure, and so
// is none before the end.
void read_token(TestStream& stream, ValueName name, LongText& into);
// The rest of the current line (without its line end); the stream moves to
// the next line. A line longer than LongText::capacity is a failure.
void read_line(TestStream& stream, ValueName name, LongText& into);
// The same, of min_length to max_length bytes, each one of `allowed` when
// it is given (char_set("01")); any other is a failure quoting the whole.
void read_token(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
                const CharSet* allowed = nullptr);
void read_line(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
               const CharSet* allowed = nullptr);

// The same into storage of the jury's: at most `capacity` bytes at `into`,
// returning how many. A longer token or line is a presentation error on the
// output (a checker error elsewhere) that gives the bound and quotes the
// head, and nothing past the bound is stored.
std::int64_t read_token(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity);
std::int64_t read_line(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity);

// A token or line taken a byte at a time, whatever its length, for a jury
// that looks at each byte and keeps none: `position` counts the bytes taken
// (from 1 for the first), and the first of them are kept for a message.
struct TextCursor {
    std::int64_t position = 0;
    bool line = false;
    unsigned char head[32];
    int head_length = 0;
};
// Skips the blanks before the next token; none before the end is a failure.
TextCursor start_token(TestStream& stream, ValueName name);
// The rest of the current line, from where the stream is.
TextCursor start_line(TestStream& stream);
// Takes the next byte of the token or line into `byte`; false at its end, a
// line's end then taken too.
bool next_text_byte(TestStream& stream, TextCursor& cursor, unsigned char& byte);
// Ends the run over the token or line: `code` on the output (a checker
// error elsewhere), with `why` after its name and the head of what was taken
// and the rest of the token, quoted, and the position of the last byte.
[[noreturn]] void fail_text(TestStream& stream, ValueName name, TextCursor& cursor, VerdictCode code,
                            const ShortText& why);

// The output's token against the answer's in byte order: `order` is -1, 0 or
// 1 as the output's is below, equal to or above the answer's (a token that
// begins the other is below it), `differs_at` the number of the first byte
// that differs (past the shorter's end when one begins the other; 0 when
// equal), and the lengths of the output's and of the answer's.
struct TokenOrder {
    int order = 0;
    std::int64_t differs_at = 0;
    std::int64_t length = 0;
    std::int64_t answer_length = 0;
};
namespace runtime_detail {
// compare_token's answer, a byte behind the output's.
struct TokenComparison {
    TextCursor answer;
    TokenOrder order;
    bool answer_left = true;
};
void compare_output_byte(TestStream& answer, TokenComparison& comparison, std::int64_t position, unsigned char byte);
TokenOrder end_token_comparison(TestStream& answer, TokenComparison& comparison, std::int64_t output_length);
}  // namespace runtime_detail
// The output's next token against the answer's next token (which is started
// first), of any length, both taken a byte at a time and kept nowhere. Each
// byte of the output's is given to `look(cursor, byte)` as it is taken, for
// the jury's own checks of it (fail_text on the output and that cursor).
template <typename Look>
TokenOrder compare_token(TestStream& output, TestStream& answer, ValueName name, Look look) {
    runtime_detail::TokenComparison comparison;
    comparison.answer = start_token(answer, name);
    TextCursor cursor = start_token(output, name);
    for (unsigned char byte = 0; next_text_byte(output, cursor, byte);) {
        look(cursor, byte);
        runtime_detail::compare_output_byte(answer, comparison, cursor.position, byte);
    }
    return runtime_detail::end_token_comparison(answer, comparison, cursor.position);
}
inline TokenOrder compare_token(TestStream& output, TestStream& answer, ValueName name) {
    return compare_token(output, answer, name, [](TextCursor&, unsigned char) {});
}

// --- Keywords -----------------------------------------------------------------

enum LetterCase : unsigned char { letter_case_exact, letter_case_any };

// The next token as one of `words` (at most 64), in any letter case (ASCII
// letters only) or exactly: returns its index, the first of equal ones.
// Anything else, or none, is a presentation error on the output and a
// checker error elsewhere, listing what was expected.
int read_keyword(TestStream& stream, ValueName name, std::initializer_list<const char*> words,
                 LetterCase letter_case = letter_case_any);

// --- Layout ---------------------------------------------------------------

enum BlanksBefore : unsigned char { blanks_refused, blanks_allowed };

// Skips spaces and tabs; true at a line end (CR or LF) or the end.
bool at_line_end(TestStream& stream);
// Takes one space or tab.
void expect_blank(TestStream& stream);
// Takes a line end (CR LF, LF or CR), after spaces and tabs if they are
// allowed; the end of the stream is a line end too.
void expect_line_end(TestStream& stream, BlanksBefore blanks = blanks_refused);
// Nothing but the end, or nothing but blanks before it if they are allowed.
void expect_end(TestStream& stream, BlanksBefore blanks = blanks_refused);
// From now on the readers of `stream` skip only spaces and tabs before a
// value, never a line end: a value missing from its line fails at once, as
// "... instead of end of line", and expect_line_end moves to the next line.
// For an interactor, whose solution writes a line and waits for the answer:
// a short query line is then a presentation error, not a wait for a line
// that never comes.
inline void read_by_lines(TestStream& stream) { stream.keep_to_lines(); }

// --- Integers ---------------------------------------------------------------

// strict: an optional "-" and digits, no leading zeros, no "-0", no "+".
// lenient: leading zeros and "-0" are taken by their value.
enum IntegerForm : unsigned char { integer_strict, integer_lenient };

// A 64-bit integer in [low, high]; a well-formed one outside, however long, is
// out of range. An empty range (low > high) is a checker error, but on the
// output past its first byte, where the output's own earlier values may have
// made it empty (read_integer(output_stream, "j", i + 1, n) with i = n): the
// value is then out of range, a wrong answer naming it.
std::int64_t read_integer(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                          IntegerForm form = integer_strict);
// The same, or the one value `other` outside [low, high], such as -1 for
// "there is none": any other value outside is out of range.
std::int64_t read_integer_or(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                             std::int64_t other, IntegerForm form = integer_strict);
// `count` integers in [low, high] into the jury's storage at `into`, named
// by `name` and numbered from its number, or from 1 when it has none
// ({"p", 2}: p[2], p[3], ...). In strict reading one blank (expect_blank)
// stands between them. Read 1 to n each, they are a permutation when
// expect_distinct (runtime/value_checks.h) finds none twice.
void read_integers(TestStream& stream, ValueName name, std::int64_t* into, std::int64_t count, std::int64_t low,
                   std::int64_t high, IntegerForm form = integer_strict);
// The output's next integer against the answer's, of any length, in constant
// memory: -1, 0 or 1 as the output's is less, equal or greater.
int compare_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form = integer_strict);
// The same, a differing one a wrong answer quoting both heads, and the
// number of the first differing byte when it lies past them.
void expect_same_integer(TestStream& output, TestStream& answer, ValueName name,
                         IntegerForm form = integer_strict);

// --- Reals ------------------------------------------------------------------

// A real is {sign}? ({digit}* "." {digit}+ | {digit}+ "." | {digit}+)
// ([eE] {sign}? {digit}+)?, the sign "+" or "-"; "nan", "inf", hexadecimal
// and a comma are malformed. A Tolerance (runtime/tolerance.h) says how
// near the answer's an output's real must be.

// A tolerance from decimal texts, such as tolerance("1e-6", "1e-6"); a null
// text is no bound of that kind. A text that is no real, or negative, is a
// checker error.
Tolerance tolerance(const char* absolute, const char* relative);

// Whether the output's next real lies within `tolerance` of the answer's
// next real. The answer's value is kept exactly: more significant digits
// than Decimal::capacity, an exponent beyond Decimal::exponent_limit, or an
// interval [a - bound, a + bound] that spans more places than a Decimal
// holds is a checker error. The output's may be of any length and exponent.
bool real_within(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance);
// The same, a value outside a wrong answer quoting both, with the difference
// (where the output's value is held whole) and the tolerance: ", разность
// 2e-6 больше допуска 1e-6", the bound it makes for this answer after it
// where that is another value, " (для этого ответа 1.5e-6)".
void expect_close_real(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance);
// What strict reading asks of a real's form beyond the strict one
// (runtime/reals/strict_form.h): whether an exponent is allowed, the number
// of decimals, exactly (any when negative) or at least and at most some
// (no bound when negative), and whether the decimals may end in a zero; a
// real without a point has none. {.most_decimals = 3} takes 2, 2.5 and
// 2.125, {.least_decimals = 1, .most_decimals = 3} all but 2. A form that
// leaves no number of decimals is a checker error. Other reading takes
// every real.
struct RealForm {
    bool exponent = false;
    int decimals = -1;
    int least_decimals = -1;
    int most_decimals = -1;
    bool trailing_zeros = true;
};

// The next real as the double nearest to it (ties to even), the same on
// every system; beyond the double's range it is an infinity, below it a
// zero, of its sign.
double read_real(TestStream& stream, ValueName name, RealForm form = {});
// The same for a real in [low, high], the ends decimal texts compared
// exactly with the value as written; a well-formed one outside is out of
// range. An end that is no real is a checker error.
double read_real(TestStream& stream, ValueName name, const char* low, const char* high, RealForm form = {});

// --- Values read first and judged after ----------------------------------------

// An integer or a real read whole, for the jury to look at (is it -1?)
// before it is compared: its value exactly, to Decimal::capacity significant
// digits, and the head of its text for messages. A value from the input or
// the answer must be kept whole (at most Decimal::capacity - 1 significant
// digits, an exponent within Decimal::exponent_limit), or it is a checker
// error; the output's may be of any length, and is judged as it was
// written. The judging calls give the verdicts and messages of the one-call
// readers, on the value's own stream.
struct NumberValue {
    TestStream* stream = nullptr;
    ValueName name = "";
    bool cut = false;  // a digit other than zero follows those kept
    bool negative = false;  // the sign as written, which a zero keeps too
    ShortText quoted;
    // Of a text without a point or an exponent: whether a sign begins it,
    // and the zeros before its first digit other than zero; -1 for another
    // text. They place the first byte at which two such texts differ.
    bool signed_text = false;
    std::int64_t leading_zeros = -1;
    runtime_detail::Decimal value;
    // Where its read began on the stream, for value_integer's range, and in
    // strict reading its line and where that line starts, for the place
    // that a failure of the value found later names.
    std::int64_t start = 0;
    std::int64_t line = 1;
    std::int64_t line_start = 0;
};
// An integer in the given form, of any length.
void read_integer_value(TestStream& stream, ValueName name, NumberValue& into, IntegerForm form = integer_strict);
// A real, as read_real takes it, in strict reading in the form asked for.
void read_real_value(TestStream& stream, ValueName name, NumberValue& into, RealForm form = {});
// Whether the value is `number`, or the decimal text `number`, exactly.
bool value_is(const NumberValue& value, long long number);
bool value_is(const NumberValue& value, const char* number);
// -1, 0 or 1 as the output's value is below, equal to or above the
// answer's (at most one of the two cut, the other then with fewer digits
// than Decimal::capacity; otherwise a checker error).
int compare_value(const NumberValue& output, const NumberValue& answer);
// The output's value is the answer's, else a wrong answer quoting both, and
// for integers the number of the first differing byte when it lies past
// the quotes.
void expect_same_value(const NumberValue& output, const NumberValue& answer);
// Whether the output's value lies within `tolerance` of the answer's; and
// the same, a value outside a wrong answer as expect_close_real gives it.
bool value_within(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance);
void expect_close_value(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance);
// The value lies in [low, high], decimal texts; else it is out of range on
// its stream. An end that is no real is a checker error.
void expect_value_in_range(const NumberValue& value, const char* low, const char* high);
// The value as a 64-bit integer in [low, high], as read_integer gives it;
// one outside, or not whole, is out of range on its stream.
std::int64_t value_integer(const NumberValue& value, std::int64_t low, std::int64_t high);
// The value as the double nearest to it, as read_real gives it.
double value_double(const NumberValue& value);
