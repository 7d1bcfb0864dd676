// Strict reading as the validators of test data read: the readers on a
// stream under the input validator's runtime, each row a death test that
// ends in finish and gives the status and the line on standard error that
// the judge sees. The examples' table (tests/e2e/data_validator_runs.cpp)
// has the integers, the layout and the bad bytes; here are the readers the
// examples do not use: tokens and lines, the forms of a real, blanks that
// the jury allows, and a main body that never checks the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/readers.h"
#include "runtime/start_up.h"
#include "runtime/texts.h"
#include "runtime/value_checks.h"
#include "runtime/verdict.h"
#include "support/language.h"
#include "support/test_folder.h"

namespace {

// `text` as a death test's regular expression that matches it alone.
std::string exactly(const std::string& text) {
    // Both ends are anchored because a death test looks for its pattern anywhere in standard
    // error; without `^` and `$` a row would still pass if another line were printed before or
    // after the message.
    std::string pattern = "^";
    for (char c : text) {
        // Messages hold characters that a regular expression reads as operators. Unescaped, "[0,
        // 3]" would be a set matching a single character, and the backslash of a quoted "\x0A"
        // would start an escape; here they become "\[0, 3\]" and "\\x0A".
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
        pattern += c;
    }
    // The line feed that ends the console line is added here, so the rows give their messages
    // without it.
    return pattern + "\n$";
}

// One death test: `bytes` becomes the input file, `read` plays the validator's main body, and
// `status` with `message` is the expected outcome. `name` serves only the trace of a failure.
// `bytes` is built from a plain literal, so a row written that way cannot contain a NUL byte: the
// string would stop before it.
struct Row {
    const char* name;
    std::string bytes;
    std::function<void()> read;
    // 42 accepts the input, and then standard error must be empty and `message` is not used. 43
    // refuses the input, and 1 reports a mistake in the validator itself.
    int status;
    // After "Неверные входные данные " for status 43; whole for 1.
    std::string message = "";
};

// The token ends before a control byte instead of refusing it, so "ab\x01c" fails in
// expect_line_end at column 3 and not in read_token at column 1. Bytes above 0x7F, as in
// "ab\xC3\xA9", belong to the token.
void token_line() {
    LongText token;
    read_token(input_stream, "word", token);
    expect_line_end(input_stream);
    expect_end(input_stream);
}
void two_lines() {
    LongText line;
    read_line(input_stream, "line", line);
    read_line(input_stream, "line", line);
    expect_end(input_stream);
}
// A word of 2 to 4 letters a and b, then a line of 1 to 5 bytes.
void bounded_texts() {
    // The set judges the token and does not end it: "abc" is refused whole at column 1, where
    // stopping at the first foreign byte would give "ab" and a failed line end at column 3.
    static constexpr CharSet letters = char_set("ab");
    LongText text;
    // Both bounds are inclusive: "abba" with 4 letters passes and "ababa" with 5 does not. The
    // same holds for the line below, where "x y z" has exactly 5 bytes and a trailing space makes
    // it too long.
    read_token(input_stream, "word", text, 2, 4, &letters);
    expect_line_end(input_stream);
    read_line(input_stream, "line", text, 1, 5);
    expect_end(input_stream);
}
// Builds the main body for a row and does not run it. The form is captured by value because some
// rows pass a temporary RealForm that is gone by the time the body is called.
std::function<void()> one_real(RealForm form) {
    return [form] {
        // The bounds are given as decimal text, and "1000.5" is the row that crosses them. Form is
        // a separate matter from range: "01.5" lies within the bounds and is still refused.
        read_real(input_stream, "x", "-1000", "1000", form);
        expect_line_end(input_stream);
        expect_end(input_stream);
    };
}

// The line's reals read as values, one space apart.
std::function<void()> real_values(RealForm form) {
    return [form] {
        static NumberValue value;
        // The line end is tested before the blank is demanded, so a blank promises another value.
        // For "1.50 2.5" with two decimals, the first value takes columns 1 to 4, the blank column
        // 5, and the failure is reported for x[2] at column 6.
        for (int count = 0; !at_line_end(input_stream); ++count) {
            if (count > 0) expect_blank(input_stream);
            // Places in messages count from 1 while `count` starts at 0, hence the `+ 1`.
            read_real_value(input_stream, {"x", count + 1}, value, form);
        }
        expect_line_end(input_stream);
        expect_end(input_stream);
    };
}
// Two lines of a keyword each.
void two_keywords() {
    for (int i = 1; i <= 2; ++i) {
        read_keyword(input_stream, {"k", i}, {"YES", "NO"});
        expect_line_end(input_stream);
    }
    expect_end(input_stream);
}

// The line's integers, one space apart, then the check.
std::function<void()> values_then(std::function<void(const std::int64_t*, std::int64_t)> check) {
    // `check` is copied into the returned body, which runs long after values_then has returned.
    return [check] {
        // Room for 16 integers, with no check in the loop below; the longest row has five. A
        // longer row needs a larger array.
        static std::int64_t values[16];
        std::int64_t count = 0;
        while (!at_line_end(input_stream)) {
            if (count > 0) expect_blank(input_stream);
            // The name "a" and the numbering from 1 match what the checks below print, so a[2]
            // means the second integer on the line. The rows that use this body stay within -100
            // to 100, which leaves the check as the one thing that can refuse them.
            values[count] = read_integer(input_stream, {"a", count + 1}, -100, 100);
            ++count;
        }
        expect_line_end(input_stream);
        expect_end(input_stream);
        // Runs after the end of the file has been checked. If it returns, `finish` can accept the
        // input; if it fails, the message carries no line or column, since it judges stored values
        // and not the stream.
        check(values, count);
    };
}
// Neighbours are compared, and the later one is named first: "1 3 2" gives a[3] = 2 against a[2] =
// 3. Equal neighbours separate the strict orders from the others: "1 1 2" is ascending, but "1 2
// 2" is not strictly ascending.
auto sorted(Order order) {
    return values_then([order](const std::int64_t* v, std::int64_t n) { expect_sorted(v, n, "a", order); });
}
// Values need not be neighbours to clash. The message gives the place of the repeat first and then
// the place of the equal value before it.
auto distinct() {
    return values_then([](const std::int64_t* v, std::int64_t n) { expect_distinct(v, n, "a"); });
}
// expect_one_of takes a single value, so the loop supplies the place: for "1 0" the call with i =
// 1 fails and names a[2].
auto one_of() {
    return values_then([](const std::int64_t* v, std::int64_t n) {
        for (std::int64_t i = 0; i < n; ++i) expect_one_of(v[i], {-1, 1}, {"a", i + 1});
    });
}

// The base supplies `fixture`, which stores a row's bytes in a file and returns its path.
class StrictReading : public test_support::FolderTest {};

TEST_F(StrictReading, Table) {
    // With nothing set, a real may have a point or not and as many decimals as it likes, but no
    // exponent: "12" and "0.5" pass, "1e2" does not.
    const RealForm any_form{};
    // An exact count: "1.50" passes, while "1.5", "1.500" and "2" are refused. Set together with a
    // bound it has to agree with it; decimals 1 with at least 2 is reported as a range from 2 to
    // 1, with status 1.
    const RealForm two_decimals{.decimals = 2};
    const RealForm exponent{.exponent = true};
    // No lower bound is set, so "2" passes with no decimals at all; the next form differs from
    // this one in refusing it.
    const RealForm at_most_three{.most_decimals = 3};
    const RealForm one_to_three{.least_decimals = 1, .most_decimals = 3};
    const RealForm at_least_two{.least_decimals = 2};
    // Some byte literals are split in two, as "ab\x01" "c\n", because a hexadecimal escape runs on
    // through following hex digits: "\x01c" would be the single byte 0x1C. In the messages `\\x`
    // is a real backslash and an x, the way the runtime prints such a byte.
    const std::vector<Row> rows = {
        {"token", "ab\xC3\xA9\n", token_line, 42},
        {"token_control_byte", "ab\x01" "c\n", token_line, 43,
         "строка 1, столбец 3: ожидался конец строки вместо \"\\x01c\\x0A\""},
        {"token_del", "ab\x7F\n", token_line, 43, "строка 1, столбец 3: ожидался конец строки вместо \"\\x7F\\x0A\""},
        {"lines", "a b\n\nc\n", two_lines, 43, "строка 3, столбец 1: ожидался конец файла вместо \"c\\x0A\""},
        {"lines_whole", "a b\nc\n", two_lines, 42},
        {"line_cr_lf", "a b\r\nc\n", two_lines, 43,
         "строка 1, столбец 4: ожидался конец строки вместо \"\\x0D\\x0Ac\\x0A\""},
        {"line_tab", "a\tb\nc\n", two_lines, 43, "строка 1, столбец 2: ожидался конец строки вместо \"\\x09b\\x0Ac\\x0A\""},
        {"line_last_without_line_feed", "a b\nc", two_lines, 43,
         "строка 2, столбец 2: ожидался конец строки вместо конца файла"},
        {"bounded", "abba\nx y z\n", bounded_texts, 42},
        {"bounded_token_short", "a\nx\n", bounded_texts, 43,
         "строка 1, столбец 1: word: ожидалась лексема (длина от 2 до 4, из допустимых байтов) вместо \"a\""},
        {"bounded_token_long", "ababa\nx\n", bounded_texts, 43,
         "строка 1, столбец 1: word: ожидалась лексема (длина от 2 до 4, из допустимых байтов) вместо \"ababa\""},
        {"bounded_token_byte", "abc\nx\n", bounded_texts, 43,
         "строка 1, столбец 1: word: ожидалась лексема (длина от 2 до 4, из допустимых байтов) вместо \"abc\""},
        {"bounded_line_empty", "ab\n\n", bounded_texts, 43,
         "строка 2, столбец 1: line: ожидалась строка (длина от 1 до 5) вместо \"\""},
        {"bounded_line_long", "ab\nx y z \n", bounded_texts, 43,
         "строка 2, столбец 1: line: ожидалась строка (длина от 1 до 5) вместо \"x y z \""},
        {"real", "-12.5\n", one_real(any_form), 42},
        {"real_integer", "12\n", one_real(any_form), 42},
        {"real_zero_point", "0.5\n", one_real(any_form), 42},
        {"real_exponent_refused", "1e2\n", one_real(any_form), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число вместо \"1e2\""},
        {"real_exponent", "1E2\n", one_real(exponent), 42},
        {"real_exponent_negative", "-1.5e-2\n", one_real(exponent), 42},
        {"real_exponent_leading_zero", "1e02\n", one_real(exponent), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число вместо \"1e02\""},
        {"real_exponent_minus_zero", "1e-0\n", one_real(exponent), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число вместо \"1e-0\""},
        {"real_exponent_empty", "1e\n", one_real(exponent), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число вместо \"1e\""},
        {"real_two_decimals", "1.50\n", one_real(two_decimals), 42},
        {"real_one_decimal_of_two", "1.5\n", one_real(two_decimals), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число (знаков после точки: 2) вместо \"1.5\""},
        {"real_three_decimals_of_two", "1.500\n", one_real(two_decimals), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число (знаков после точки: 2) вместо \"1.500\""},
        {"real_no_point_of_two", "2\n", one_real(two_decimals), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число (знаков после точки: 2) вместо \"2\""},
        // At most, at least, and between: a real without a point has no decimals.
        {"real_at_most_three_no_point", "2\n", one_real(at_most_three), 42},
        {"real_at_most_three", "-2.125\n", one_real(at_most_three), 42},
        {"real_four_decimals_of_at_most_three", "2.1250\n", one_real(at_most_three), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число (знаков после точки: не больше 3) вместо \"2.1250\""},
        {"real_one_to_three", "0.5\n", one_real(one_to_three), 42},
        {"real_no_point_of_one_to_three", "2\n", one_real(one_to_three), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число (знаков после точки: от 1 до 3) вместо \"2\""},
        {"real_one_decimal_of_at_least_two", "2.5\n", one_real(at_least_two), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число (знаков после точки: не меньше 2) вместо \"2.5\""},
        {"real_at_least_two", "2.500001\n", one_real(at_least_two), 42},
        {"real_value_at_most_three", "1.5 2.1234\n", real_values(at_most_three), 43,
         "строка 1, столбец 5: x[2]: ожидалось вещественное число (знаков после точки: не больше 3) вместо \"2.1234\""},
        {"real_form_without_decimals", "2.5\n", one_real(RealForm{.least_decimals = 3, .most_decimals = 1}), 1,
         "ОШИБКА Неверное число знаков после точки: от 3 до 1"},
        {"real_form_exact_outside_bounds", "2.5\n", one_real(RealForm{.decimals = 1, .least_decimals = 2}), 1,
         "ОШИБКА Неверное число знаков после точки: от 2 до 1"},
        {"real_minus_zero", "-0\n", one_real(any_form), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число вместо \"-0\""},
        {"real_leading_zero", "01.5\n", one_real(any_form), 43,
         "строка 1, столбец 1: x: ожидалось вещественное число вместо \"01.5\""},
        {"real_out_of_range", "1000.5\n", one_real(any_form), 43,
         "строка 1, столбец 1: x: \"1000.5\" вне диапазона [-1000, 1000]"},
        {"real_values", "5 -.5 3\n", real_values(any_form), 43,
         "строка 1, столбец 3: x[2]: ожидалось вещественное число вместо \"-.5\""},
        {"real_values_strict", "5 -0.5 3 1000000000000000000000.25\n", real_values(any_form), 42},
        {"real_value_point_first", ".5\n", real_values(any_form), 43,
         "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \".5\""},
        {"real_value_exponent", "1e5\n", real_values(any_form), 43,
         "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"1e5\""},
        {"real_value_exponent_allowed", "1e5\n", real_values(exponent), 42},
        {"real_value_minus_zero", "-0.0\n", real_values(any_form), 43,
         "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"-0.0\""},
        {"real_value_plus", "+1\n", real_values(any_form), 43,
         "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"+1\""},
        {"real_value_decimals", "1.50 2.5\n", real_values(two_decimals), 43,
         "строка 1, столбец 6: x[2]: ожидалось вещественное число (знаков после точки: 2) вместо \"2.5\""},
        // A value read first and judged after a later read names its own place.
        {"value_judged_later_names_its_place", "5\n7\n",
         [] {
             static NumberValue value;
             read_integer_value(input_stream, "a", value);
             expect_line_end(input_stream);
             read_integer(input_stream, "b", 0, 10);
             value_integer(value, 0, 3);
         },
         43, "строка 1, столбец 1: a: \"5\" вне диапазона [0, 3]"},
        {"real_value_judged_later_names_its_place", "1 2.5\n",
         [] {
             static NumberValue value;
             read_integer(input_stream, "n", 0, 10);
             expect_blank(input_stream);
             read_real_value(input_stream, "x", value);
             expect_line_end(input_stream);
             expect_end(input_stream);
             // The end of the file has already been accepted, and the failure still points to
             // column 3, where "2.5" began after the "1" and the blank.
             expect_value_in_range(value, "0", "2");
         },
         43, "строка 1, столбец 3: x: \"2.5\" вне диапазона [0, 2]"},
        {"keywords", "YES\nNO\n", two_keywords, 42},
        {"keyword_after_empty_line", "YES\n\nNO\n", two_keywords, 43,
         "строка 2, столбец 1: k[2]: ожидалось YES или NO вместо \"\\x0ANO\\x0A\""},
        {"keyword_after_space", " YES\nNO\n", two_keywords, 43,
         "строка 1, столбец 1: k[1]: ожидалось YES или NO вместо \" YES\\x0ANO\\x0A\""},
        {"keyword_after_tab", "YES\n\tNO\n", two_keywords, 43,
         "строка 2, столбец 1: k[2]: ожидалось YES или NO вместо \"\\x09NO\\x0A\""},
        {"keyword_after_cr_lf", "\r\nYES\nNO\n", two_keywords, 43,
         "строка 1, столбец 1: k[1]: ожидалось YES или NO вместо \"\\x0D\\x0AYES\\x0ANO\\x0A\""},
        // A read after the last line feed is at the end, on no line; a byte
        // 26 there is a byte of a line of its own, and an empty file a first
        // line.
        {"keyword_missing_at_the_end", "YES\n", two_keywords, 43,
         "в конце файла: k[2]: ожидалось YES или NO вместо конца файла"},
        {"keyword_missing_before_a_byte_26", "YES\n\x1A", two_keywords, 43,
         "строка 2, столбец 1: k[2]: ожидалось YES или NO вместо \"\\x1A\""},
        {"keyword_missing_from_an_empty_file", "", two_keywords, 43,
         "строка 1, столбец 1: k[1]: ожидалось YES или NO вместо конца файла"},
        {"keyword_wrong_names_its_place", "YES\nYEX\n", two_keywords, 43,
         "строка 2, столбец 1: k[2]: ожидалось YES или NO вместо \"YEX\""},
        {"integer_lenient_asked", "007\n",
         [] {
             // Asking for lenient reading does not loosen this stream: the leading zeros of "007"
             // are refused although its value lies within 0 to 10.
             read_integer(input_stream, "n", 0, 10, integer_lenient);
             expect_end(input_stream);
         },
         43, "строка 1, столбец 1: n: ожидалось целое число вместо \"007\""},
        {"blanks_allowed", "5 \t\n \n",
         [] {
             read_integer(input_stream, "n", 0, 10);
             expect_line_end(input_stream, blanks_allowed);
             // What is left here is " \n", so the blanks allowed before the end of the file
             // include a line feed and not just spaces and tabs.
             expect_end(input_stream, blanks_allowed);
         },
         42},
        {"at_line_end_takes_no_blank", "5 \n",
         [] {
             read_integer(input_stream, "n", 0, 10);
             // at_line_end has to answer no and leave the space unread. If it took the space, it
             // would answer yes, expect_line_end would be passed over, and the row would not get
             // its failure at column 2.
             if (!at_line_end(input_stream)) expect_line_end(input_stream);
         },
         43, "строка 1, столбец 2: ожидался конец строки вместо \" \\x0A\""},
        {"end_never_checked", "5\njunk",
         [] {
             read_integer(input_stream, "n", 0, 10);
             // The body stops with "junk" still unread. Status 1 puts the blame on the validator;
             // status 42 would let the leftover bytes through unnoticed.
             expect_line_end(input_stream);
         },
         1, "ОШИБКА Валидатор не проверил конец файла (expect_end): <standard input>"},
        // The checks of values read: no place, the values by number.
        {"ascending", "1 1 2\n", sorted(order_ascending), 42},
        {"ascending_broken", "1 3 2\n", sorted(order_ascending), 43, "a[3] = 2 меньше a[2] = 3"},
        {"strictly_ascending_broken", "1 2 2\n", sorted(order_strictly_ascending), 43, "a[3] = 2 не больше a[2] = 2"},
        {"descending", "3 2 2\n", sorted(order_descending), 42},
        {"descending_broken", "3 2 4\n", sorted(order_descending), 43, "a[3] = 4 больше a[2] = 2"},
        {"strictly_descending_broken", "3 3\n", sorted(order_strictly_descending), 43, "a[2] = 3 не меньше a[1] = 3"},
        {"distinct", "5 -5 0 7\n", distinct(), 42},
        // 7 repeats at a[4] before 5 does at a[5]: the first repeat read is named.
        {"distinct_broken", "5 7 1 7 5\n", distinct(), 43, "a[4] = 7, как a[2] = 7"},
        {"one_of", "1 -1 1\n", one_of(), 42},
        {"one_of_broken", "1 0\n", one_of(), 43, "a[2]: 0 не из допустимых значений"},
        {"jury_bounds_wrong", "5\n", [] { read_integer(input_stream, "n", 10, 0); }, 1,
         "ОШИБКА Неверный диапазон 10, 0"},
    };
    // Every row in both languages, English chosen by the main body.
    for (const test_support::Language language : {test_support::Language::russian, test_support::Language::english}) {
        const test_support::InLanguage in_it(language);
        for (const Row& row : rows) {
            // The rows share one EXPECT_EXIT line, so a failure can be told apart only by this
            // trace.
            SCOPED_TRACE(std::string(row.name) + " in " + test_support::language_name(language));
            const std::string path = fixture(row.bytes);
            // As the judge runs an input validator: the input on standard input.
            auto validate = [&] {
                // Binary mode matters on Windows, where text mode would turn CR LF into LF and end
                // the file at byte 26, and the rows with those bytes would test nothing. An abort
                // does not count as an exit with the expected status, so a file that cannot be
                // opened fails the row.
                if (std::freopen(path.c_str(), "rb", stdin) == nullptr) std::abort();
                // Chosen before start_up and the reads, since a message takes the language in
                // force at the moment it is built.
                use_language(language == test_support::Language::english ? language_english : language_russian);
                start_up();
                row.read();
                // Reached only when no reader or check has ended the process. The empty comment
                // goes with the accepted rows' demand that standard error stay empty.
                finish(verdict_ok, ShortText{});
            };
            const std::string line = test_support::in_table_language(
                row.status == 43 ? "Неверные входные данные " + row.message : row.message);
            // The body runs in a child process, so its exit, its replaced standard input and its
            // static values do not reach the next row. Status and output must both match.
            EXPECT_EXIT(validate(), ::testing::ExitedWithCode(row.status), row.status == 42 ? "^$" : exactly(line));
        }
    }
}

}  // namespace
