// The typed readers over small fixture files, each table on the output and,
// where the role changes the verdict, on the answer. A reader's failure ends
// the process through `finish`, so failures are death tests: exit status and
// console bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "runtime/readers.h"
#include "runtime/texts.h"
#include "support/death_test_bytes.h"
#include "support/language.h"
#include "support/report.h"
#include "support/short_text_bytes.h"
#include "support/test_folder.h"

namespace {

using namespace test_support::texts;
using test_support::bytes_of;
using test_support::cp866;
using test_support::named;

// These fragments are built during static initialization, before SetUp chooses a language, so
// nothing SetUp sets can influence them. Rows join them in the order the reader prints: the
// value's name, what was expected, `instead`, then what was found.
const std::string expected_integer = cp866("ожидалось целое число");
const std::string expected_real = cp866("ожидалось вещественное число");
const std::string expected_token = cp866("ожидалась лексема");
// Stands where a quoted token would stand when there is none, so rows append it without quotation
// marks.
const std::string end_of_file = cp866("конца файла");
// Ends with an open bracket. A row must add the low bound, a comma and a blank, the high bound and
// the closing bracket, as in `"11"` followed by this piece and `-10, 10]`.
const std::string out_of_range = cp866(" вне диапазона [");
// Followed by the number of a byte counted from 1: `abc` against `abcd` gives 4, the place where
// the shorter token has already ended.
const std::string first_difference = cp866(", различие в байте ");
// Expected where a number on the answer needs more room, or a larger exponent, than is computed
// with. The message then has the value's name and this text, with no token quoted.
const std::string long_number = cp866("слишком длинное число");

// Passes the line through as_a_death_test_sees because its result is compared with the bytes a
// death test captured. The tables wrap it in Eq, so the whole captured output has to match byte
// for byte; a bare string given to EXPECT_EXIT would be taken as a regular expression instead.
std::string console(const std::string& verdict, const std::string& comment) {
    return test_support::as_a_death_test_sees(test_support::console_line(verdict, comment));
}

// What a failure of the given verdict code shows for the file `name` in a
// stream of `role`: the output's own verdict, or a checker error naming the
// file.
struct Failure {
    // The exit code of the ended process: 1 for a wrong answer, 2 for a presentation error, 5 for
    // a checker error.
    int status;
    std::string text;
};
// The role is tested first, so a fault on the answer is exit status 5 whatever `code` says: code 1
// gives 1 on the output and 5 on the answer. On the output, a code other than 1 falls through to a
// presentation error, so callers pass just 1 or 2. `name` matters for the answer alone and has to
// be the file opened last, which is why callers build the expectation after stream_of.
Failure failure_of(int code, const std::string& message, StreamRole role, const std::string& name) {
    if (role != role_output) return {5, console(checker_error, named(message, name))};
    if (code == 1) return {1, console(wrong_answer, message)};
    return {2, console(presentation_error, message)};
}

// `head` and then `count` bytes `fill`: built by appending, which the
// compiler's overlap warning leaves alone.
std::string followed(const char* head, std::size_t count, char fill) {
    // For example, `1.` with a count of 3 and the fill `0` gives `1.000`. The count is of the
    // filled bytes, without the head, so the total length is the head's length plus `count`.
    std::string bytes(head);
    bytes.append(count, fill);
    return bytes;
}

// Each table runs twice: with its values last in their files, where the
// readers take them byte by byte, and with a line end after them, where a
// value held whole in the reader's span takes the quick way. Both must agree.
const char* const endings[] = {"", "\n"};
// The first byte of `ending` decides: in the empty ending it is the terminating zero, which counts
// as false, so that round shows the bare row name.
std::string row_trace(const char* name, const char* ending) {
    return std::string(name) + (*ending ? " with a line end" : "");
}

// The values read first and judged after give the one-call readers'
// verdicts and messages: tables of those readers run through them too.
enum Route { one_call, value_first };
// Loops over this array run a row once by each route with the same expected result, so a
// difference between the two ways of reading shows as a failure whose trace names the route.
const Route routes[] = {one_call, value_first};
const char* route_name(Route route) { return route == one_call ? "one call" : "value first"; }

// Both values, the answer's first, as a jury reads them.
struct ValuePair {
    NumberValue output;
    NumberValue answer;
};
// The answer is read before the output, so when both are malformed the process ends on the jury's
// fault with status 5. The row `answer_malformed_output_missing` fails if these two reads are
// swapped. Both reads get the same name, so the message begins alike whichever file is at fault.
void read_integer_pair(TestStream& output, TestStream& answer, ValueName name, IntegerForm form, ValuePair& pair) {
    read_integer_value(answer, name, pair.answer, form);
    read_integer_value(output, name, pair.output, form);
}
// Keeps the same order as read_integer_pair, for the same reason: a bad answer has to end the run
// before the contestant's value is looked at.
void read_real_pair(TestStream& output, TestStream& answer, ValueName name, ValuePair& pair) {
    read_real_value(answer, name, pair.answer);
    read_real_value(output, name, pair.output);
}

// Gives each test its streams over fresh files and the language the expected texts are in. The
// language is process-wide state, set in SetUp and put back in TearDown. The other shared state is
// last_name, which ties an expected message to the file that was opened last, so expectations
// naming a file have to be built after the opening and before the next one.
class ReadersTest : public test_support::FolderTest {
protected:
    // The tables in the language that CHECKER_LANGUAGE names for the tests,
    // as a main body chooses one: Russian, or English when it is "en" (the
    // build runs them in both).
    void SetUp() override {
        FolderTest::SetUp();
        // getenv gives null when the variable is not set, and strcmp must not be given null, so
        // the null test has to come first. An unset variable, or a value other than exactly `en`,
        // means Russian.
        const char* chosen = std::getenv("CHECKER_LANGUAGE");
        const bool english = chosen != nullptr && std::strcmp(chosen, "en") == 0;
        // Two settings have to move together: use_language sets the language of the readers under
        // test, table_language that of the expected texts. If one changed without the other, right
        // messages would be compared with texts in the wrong language.
        use_language(english ? language_english : language_russian);
        test_support::table_language = english ? test_support::Language::english : test_support::Language::russian;
    }
    void TearDown() override {
        // Both settings outlive the fixture object, so they go back to Russian before the base
        // class tears down; otherwise a later test in the same process would begin with this one's
        // choice.
        use_language(language_russian);
        test_support::table_language = test_support::Language::russian;
        FolderTest::TearDown();
    }

    // A stream over a new fixture holding `bytes`.
    TestStream& stream_of(TestStream& stream, const std::string& bytes, StreamRole role) {
        // The name is stored before the opening because failure messages about an answer contain
        // it. Each call overwrites it, so after two calls just the second file's name is left. The
        // stream is returned so that a test can open and read in one expression.
        last_name = fixture(bytes);
        stream.open(last_name.c_str(), role);
        return stream;
    }
    // The name of the fixture that the latest stream_of call made, for use in `named` and
    // failure_of.
    std::string last_name;

    // The output's and the answer's streams over new fixtures, `ending`
    // after the bytes of each; last_name is the answer's.
    void open_pair(TestStream& output, const std::string& output_bytes, TestStream& answer,
                   const std::string& answer_bytes, const char* ending) {
        // The answer has to be opened second: stream_of leaves its file name in last_name, and
        // expect_pair_failures puts that name into the messages about the answer. In the opposite
        // order those messages would be expected to name the output's file.
        stream_of(output, output_bytes + ending, role_output);
        stream_of(answer, answer_bytes + ending, role_answer);
    }

    // A row of a reader of two streams that ends the run: the verdict's exit
    // status and the message, which names the answer file when it is the
    // answer's fault.
    struct PairFailure {
        const char* name;
        std::string output;
        std::string answer;
        // Used twice: as the exit code to expect and, when answer_named is false, to choose
        // between the wrong answer text (1) and the presentation error text.
        int status;
        std::string message;
        // When true, the text is a checker error naming the answer file, so `status` has to be 5
        // in such a row. The two fields are not checked against each other.
        bool answer_named;
    };
    // Runs every row under both endings and expects `reader` to end the process with the row's
    // status and text. `reader` is a callable taking the output and then the answer. A reader that
    // returns normally fails the row, because EXPECT_EXIT requires the statement to exit.
    template <typename Reader>
    void expect_pair_failures(const std::vector<PairFailure>& rows, Reader reader) {
        for (const PairFailure& row : rows) {
            for (const char* ending : endings) {
                SCOPED_TRACE(row_trace(row.name, ending));
                TestStream output;
                TestStream answer;
                open_pair(output, row.output, answer, row.answer, ending);
                // Built only after open_pair, since last_name holds the answer's name from that
                // point on.
                std::string text = row.answer_named ? console(checker_error, named(row.message, last_name))
                                   : row.status == 1 ? console(wrong_answer, row.message)
                                                     : console(presentation_error, row.message);
                // The statement runs in a child process. What it reads does not move the streams
                // of this process, which are then simply closed.
                EXPECT_EXIT(reader(output, answer), ::testing::ExitedWithCode(row.status), ::testing::Eq(text));
                output.close();
                answer.close();
            }
        }
    }
};

// ---- Integers ----

TEST_F(ReadersTest, ReadIntegerTakesTheSixtyFourBitEdgesAndLenientForms) {
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // current_after is what the stream must stand at once the number is taken, with nothing
    // appended to the row's bytes: a byte, or end_marker at the end of the file.
    struct Row { const char* name; std::string bytes; IntegerForm form; std::int64_t value; int current_after; };
    const Row rows[] = {
        {"largest", "9223372036854775807", integer_strict, max, end_marker},
        {"least", "-9223372036854775808", integer_strict, min, end_marker},
        {"zero", "0", integer_strict, 0, end_marker},
        {"blanks_and_lines_before", " \r\n\t 42 7", integer_strict, 42, ' '},
        {"crlf_after", "42\r\n", integer_strict, 42, '\r'},
        {"byte_26_after_ends_the_file", "42\x1a" "99", integer_strict, 42, end_marker},
        {"leading_zeros_by_value", "-007", integer_lenient, -7, end_marker},
        {"minus_zero_by_value", "-0", integer_lenient, 0, end_marker},
        {"a_million_leading_zeros", std::string(1000000, '0') + "5", integer_lenient, 5, end_marker},
        {"least_with_zeros", "-009223372036854775808", integer_lenient, min, end_marker},
    };
    // The row of a million zeros and a 5 shows that in the lenient form the length of the token
    // does not limit the value, and the least 64-bit value is read both plainly and behind two
    // zeros.
    for (const Row& row : rows) {
        for (const char* ending : endings) {
            SCOPED_TRACE(row_trace(row.name, ending));
            TestStream s;
            EXPECT_EQ(read_integer(stream_of(s, row.bytes + ending, role_output), "n", min, max, row.form), row.value);
            // Tells whether an appended line end comes directly after the number. For `42` it
            // does, so the stream then stands at the line feed instead of end_marker. For `42`,
            // byte 26 and `99` the file already ends at the byte 26, so the expectation stays
            // end_marker. For a row with text after its number, current_after holds under both
            // endings.
            bool ends_the_file = row.current_after == end_marker && row.bytes.find('\x1a') == std::string::npos;
            EXPECT_EQ(s.current(), *ending && ends_the_file ? '\n' : row.current_after);
            s.close();
        }
    }
}

TEST_F(ReadersTest, ReadIntegerFailuresFollowTheRole) {
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    struct Row {
        // `code` is the verdict on the output, which failure_of turns into 5 on the answer; 0
        // marks a row that must succeed. Rows that give no bounds are read in the range from -10
        // to 10.
        const char* name; std::string bytes; IntegerForm form; int code; std::string message;
        std::int64_t low = -10; std::int64_t high = 10;
    };
    // The reader is given the name `n` with the index 3, which shows as `n[3]`.
    const std::string head = "n[3]: ";
    const std::string malformed = head + expected_integer + instead;
    // Repeats the default bounds of Row as text, so a change to either has to be made in both.
    const std::string range = out_of_range + "-10, 10]";
    const std::string full_range = out_of_range + "-9223372036854775808, 9223372036854775807]";
    // The code follows from the kind of fault. A token that is no integer in the given form gives
    // 2 and the text about the expected integer; an integer outside the bounds gives 1, even when
    // it does not fit 64 bits. So `9223372036854775808`, one more than the largest 64-bit value,
    // is a range failure and not a malformed number. A quoted token stops after 32 bytes with
    // three dots, as the row of a million nines shows.
    const Row rows[] = {
        {"empty", "", integer_strict, 2, malformed + end_of_file},
        {"past_64_bits_by_its_zeros", "10000000000000000000", integer_strict, 1,
         head + "\"10000000000000000000\"" + range},
        {"blanks_only", " \r\n ", integer_strict, 2, malformed + end_of_file},
        {"plus", "+1", integer_lenient, 2, malformed + "\"+1\""},
        {"minus_alone", "- 1", integer_lenient, 2, malformed + "\"-\""},
        {"junk_after_digits", "12x 5", integer_strict, 2, malformed + "\"12x\""},
        {"point", "1.0", integer_lenient, 2, malformed + "\"1.0\""},
        {"exponent", "1e5", integer_lenient, 2, malformed + "\"1e5\""},
        {"nul_inside", std::string("1\0" "2", 3), integer_strict, 2, malformed + "\"1\\x002\""},
        {"byte_26_inside_cuts_the_token", "1\x1a", integer_strict, 0, ""},
        {"control_and_non_utf8", "7\x7f\xff\xc3\xa9", integer_strict, 2, malformed + "\"7\\x7F\\xFF\xc3\xa9\""},
        // Characters that show as nothing or as a space, escaped; the ones
        // around them kept.
        {"no_break_space_escaped", "7\xc2\xa0", integer_strict, 2, malformed + "\"7\\xC2\\xA0\""},
        {"byte_order_mark_escaped", "\xef\xbb\xbf" "3", integer_strict, 2, malformed + "\"\\xEF\\xBB\\xBF3\""},
        {"zero_width_and_thin_spaces_escaped", "1\xe2\x80\x8b\xe2\x80\x89\xc3\xa9", integer_strict, 2,
         malformed + "\"1\\xE2\\x80\\x8B\\xE2\\x80\\x89\xc3\xa9\""},
        {"tag_escaped_beside_an_emoji", "1\xf3\xa0\x80\x81\xf0\x9f\x98\x80", integer_strict, 2,
         malformed + "\"1\\xF3\\xA0\\x80\\x81\xf0\x9f\x98\x80\""},
        {"leading_zero_strict", "007", integer_strict, 2, malformed + "\"007\""},
        {"minus_zero_strict", "-0", integer_strict, 2, malformed + "\"-0\""},
        {"zero_zero_strict", "00", integer_strict, 2, malformed + "\"00\""},
        {"above_high", "11", integer_strict, 1, head + "\"11\"" + range},
        {"below_low", "-11", integer_strict, 1, head + "\"-11\"" + range},
        {"past_64_bits", "9223372036854775808", integer_strict, 1, head + "\"9223372036854775808\"" + range},
        // 2^64 + 1, which 64 bits would wrap to 1.
        {"past_64_unsigned_bits", "18446744073709551617", integer_strict, 1, head + "\"18446744073709551617\"" + range},
        // Nineteen digits can pass 64 bits, in a range that takes every
        // 64-bit value too.
        {"past_64_bits_in_the_full_range", "9223372036854775808", integer_strict, 1,
         head + "\"9223372036854775808\"" + full_range, min, max},
        {"nineteen_nines_in_the_full_range", "9999999999999999999", integer_strict, 1,
         head + "\"9999999999999999999\"" + full_range, min, max},
        {"below_64_bits_in_the_full_range", "-9223372036854775809", integer_strict, 1,
         head + "\"-9223372036854775809\"" + full_range, min, max},
        {"a_million_digits", std::string(1000000, '9'), integer_strict, 1,
         head + "\"" + std::string(32, '9') + "...\"" + range},
    };
    // Static, so the lambda below can use it without a capture. Each read overwrites it, and no
    // row relies on what an earlier one left.
    static NumberValue value;
    // Gives both routes one signature. One call reads and judges together; the other reads with
    // the form alone and brings in the bounds only in value_integer, so a malformed token ends the
    // process in the first step and a range failure in the second.
    auto read = [](TestStream& s, Route route, const Row& row) {
        if (route == one_call) return read_integer(s, {"n", 3}, row.low, row.high, row.form);
        read_integer_value(s, {"n", 3}, value, row.form);
        return value_integer(value, row.low, row.high);
    };
    for (const Row& row : rows) {
        for (const char* ending : endings)
        for (Route route : routes)
        for (StreamRole role : {role_output, role_answer}) {
            // An answer's value kept for later is kept whole (SameIntegerFailures).
            if (route == value_first && role == role_answer && row.bytes.size() > 2047) continue;
            SCOPED_TRACE(row_trace(row.name, ending) + ", " + route_name(route));
            TestStream s;
            stream_of(s, row.bytes + ending, role);
            if (row.code == 0) {
                // The one row with code 0 is `1` followed by byte 26, which ends the file there,
                // so the value is 1 on both roles and by both routes.
                EXPECT_EQ(read(s, route, row), 1);
            } else {
                // failure_of has to come after stream_of, because on the answer the message holds
                // the name of the file just made.
                Failure expected = failure_of(row.code, row.message, role, last_name);
                EXPECT_EXIT(read(s, route, row), ::testing::ExitedWithCode(expected.status),
                            ::testing::Eq(expected.text));
            }
            s.close();
        }
    }
}

TEST_F(ReadersTest, CompareIntegerOfAnyLength) {
    // A 1 and 299 zeros, 300 digits in all. The row that differs in the last digit takes the first
    // 299 of these and adds a 1, so the length stays the same and only the units differ.
    const std::string long_one = followed("1", 299, '0');
    const std::string million = std::string(1000000, '7');
    // `order` is the sign of the output against the answer: -1 when the output is smaller, 0 when
    // equal, 1 when larger. Values are compared, not bytes, so in the lenient form `000` equals
    // `-00` and `-0007` equals `-7`.
    struct Row { const char* name; std::string output; std::string answer; IntegerForm form; int order; };
    // Length decides before digits once leading zeros are gone: 999999 sevens are below a zero
    // followed by a million sevens. With two negatives the result turns round, so `-1000` is below
    // `-999`.
    const Row rows[] = {
        {"equal", "5", "5", integer_strict, 0},
        {"minus_zero_is_zero", "-0", "0", integer_lenient, 0},
        {"zero_is_minus_zero", "000", "-00", integer_lenient, 0},
        {"leading_zeros", "-0007", "-7", integer_lenient, 0},
        {"first_differing_digit", "123", "124", integer_strict, -1},
        {"longer_is_larger", "1000", "999", integer_strict, 1},
        {"longer_negative_is_smaller", "-1000", "-999", integer_strict, -1},
        {"signs", "-5", "3", integer_strict, -1},
        {"zero_against_negative", "0", "-1", integer_strict, 1},
        {"past_64_bits_equal", long_one, long_one, integer_strict, 0},
        {"past_64_bits_last_digit", long_one, long_one.substr(0, 299) + "1", integer_strict, -1},
        {"a_million_digits_equal", million, million, integer_strict, 0},
        {"a_million_digits_one_shorter", million.substr(1), "0" + million, integer_lenient, -1},
        {"a_million_digits_against_one", million, "8", integer_strict, 1},
        {"a_million_negative_digits_against_one", "-" + million, "-8", integer_strict, -1},
        // Past the 2048 digits a value keeps, a unit still counts.
        {"a_unit_past_the_digits_kept", followed("1", 2048, '0') + "1", followed("1", 2049, '0'), integer_strict, 1},
    };
    // One pair serves all rows of the value-first route; both of its values are read anew before
    // each comparison.
    static ValuePair pair;
    for (const Row& row : rows) {
        for (const char* ending : endings)
        for (Route route : routes) {
            // A value kept for later must be kept whole on the answer.
            if (route == value_first && row.answer.find_last_not_of('0') >= 2048) continue;
            SCOPED_TRACE(row_trace(row.name, ending) + ", " + route_name(route));
            TestStream output;
            TestStream answer;
            open_pair(output, row.output, answer, row.answer, ending);
            if (route == one_call) {
                EXPECT_EQ(compare_integer(output, answer, "sum", row.form), row.order);
            } else {
                // The answer of a 1 and 2049 zeros takes this route too, because the test above
                // looks for the last digit that is not zero, here at index 0. The output of that
                // row has a 1 after 2048 zeros, which makes it larger by one unit.
                read_integer_pair(output, answer, "sum", row.form, pair);
                EXPECT_EQ(compare_value(pair.output, pair.answer), row.order);
            }
            // Both tokens have to be taken to their ends even when the order is settled early, as
            // with a million digits against `8`. Otherwise the next read would begin in the middle
            // of a number.
            EXPECT_EQ(output.current(), *ending ? '\n' : end_marker);
            EXPECT_EQ(answer.current(), *ending ? '\n' : end_marker);
            output.close();
            answer.close();
        }
    }
}

// A value of more digits than are kept, 1 and then a unit in its 2101st
// decimal, read on the output: it is not 1, and it is above 1 whichever of
// the two is compared first.
TEST_F(ReadersTest, AValuePastTheDigitsKeptIsNoShorterOne) {
    static NumberValue one;
    static NumberValue past;
    TestStream s;
    // Both numbers lie in one stream with a blank between them, so the order of the two reads
    // below decides which variable gets which value.
    stream_of(s, "1 " + followed("1.", 2100, '0') + "1", role_output);
    read_real_value(s, "x", one);
    read_real_value(s, "x", past);
    // Digits were dropped from this value, and the flag records it. Without that record the kept
    // digits, a 1 and zeros, would look equal to 1.
    EXPECT_TRUE(past.cut);
    // Equality is asked with an integer and with a decimal text, and both must say no for a value
    // that was cut.
    EXPECT_FALSE(value_is(past, 1));
    EXPECT_FALSE(value_is(past, "1"));
    // The cut value is put on either side in turn, so the dropped digits have to be taken into
    // account for the left and the right operand alike.
    EXPECT_EQ(compare_value(past, one), 1);
    EXPECT_EQ(compare_value(one, past), -1);
    s.close();
}

TEST_F(ReadersTest, SameIntegerFailures) {
    // Equal bytes do not excuse a wrong form. `007` on both sides is refused in the strict form,
    // and because the answer is examined first the status is 5, not 2. The row with `1x` against
    // `1.5` shows the same order with two malformed values.
    const std::vector<PairFailure> rows = {
        {"differ", "12", "13", 1, "sum: \"12\"" + instead + "\"13\"", false},
        {"a_million_digits", std::string(1000000, '1'), "11", 1,
         "sum: \"" + std::string(32, '1') + "...\"" + instead + "\"11\"", false},
        {"output_malformed", "12a", "12", 2, "sum: " + expected_integer + instead + "\"12a\"", false},
        {"output_plus", "+12", "12", 2, "sum: " + expected_integer + instead + "\"+12\"", false},
        {"output_real", "12.0", "12", 2, "sum: " + expected_integer + instead + "\"12.0\"", false},
        {"output_missing", "", "12", 2, "sum: " + expected_integer + instead + end_of_file, false},
        {"answer_malformed_first", "1x", "1.5", 5, "sum: " + expected_integer + instead + "\"1.5\"", true},
        {"answer_missing", "1", "", 5, "sum: " + expected_integer + instead + end_of_file, true},
        {"answer_malformed_output_missing", "", "-", 5, "sum: " + expected_integer + instead + "\"-\"", true},
        {"the_same_leading_zeros_strict", "007", "007", 5, "sum: " + expected_integer + instead + "\"007\"", true},
        {"the_same_minus_zero_strict", "-0", "-0", 5, "sum: " + expected_integer + instead + "\"-0\"", true},
    };
    // No form is passed here, and the rows with `007` and `-0` rely on the default refusing them.
    expect_pair_failures(rows, [](TestStream& output, TestStream& answer) {
        expect_same_integer(output, answer, "sum");
    });
    // Integers that differ past their heads: where they first differ, byte
    // for byte as written, sign and leading zeros counted.
    const std::string million = std::string(1000000, '9');
    // The quoted heads are 32 bytes long, followed by three dots when more bytes follow.
    const std::string nines = "\"" + std::string(32, '9') + "...\"";
    const std::string zeros = "\"" + std::string(32, '0') + "...\"";
    // The minus is one of the 32 bytes of the head, so only 31 zeros fit after it.
    const std::string minus_zeros = "\"-" + std::string(31, '0') + "...\"";
    const std::string differ = "sum: ";
    // The place counts from 1 over the bytes as written. Forty zeros and a 5 against forty-one
    // zeros and a 6 part at byte 41, where a `5` meets a `0`, although the values are 5 and 6.
    // With a minus in front of forty zeros the digit that differs is byte 42. Tokens of exactly 32
    // bytes are shown whole, so that row expects neither dots nor a place.
    const std::vector<PairFailure> past_heads = {
        {"last_of_a_million_digits", million, million.substr(1) + "8", 1,
         differ + nines + instead + nines + first_difference + "1000000", false},
        {"one_digit_more", std::string(40, '9'), std::string(41, '9'), 1,
         differ + nines + instead + nines + first_difference + "41", false},
        {"at_the_first_byte_past_the_heads", std::string(32, '9') + "8", std::string(33, '9'), 1,
         differ + nines + instead + nines + first_difference + "33", false},
        {"at_the_last_byte_of_the_heads", std::string(31, '9') + "8", std::string(32, '9'), 1,
         differ + "\"" + std::string(31, '9') + "8\"" + instead + "\"" + std::string(32, '9') + "\"", false},
        {"after_as_many_leading_zeros", std::string(40, '0') + "5", std::string(40, '0') + "6", 1,
         differ + zeros + instead + zeros + first_difference + "41", false},
        {"after_fewer_leading_zeros", std::string(40, '0') + "5", std::string(41, '0') + "6", 1,
         differ + zeros + instead + zeros + first_difference + "41", false},
        {"after_a_sign_and_leading_zeros", "-" + std::string(40, '0') + "5", "-" + std::string(40, '0') + "4", 1,
         differ + minus_zeros + instead + minus_zeros + first_difference + "42", false},
        {"in_trailing_zeros", "1" + std::string(40, '0'), "1" + std::string(39, '0') + "1", 1,
         differ + "\"1" + std::string(31, '0') + "...\"" + instead + "\"1" + std::string(31, '0') + "...\"" +
             first_difference + "41", false},
    };
    // The lenient form is needed here, as the rows with leading zeros would be refused as
    // malformed in the strict one.
    expect_pair_failures(past_heads, [](TestStream& output, TestStream& answer) {
        expect_same_integer(output, answer, "sum", integer_lenient);
    });
    // The same read first and compared after, where the answer is kept
    // whole; a cut output's place is found among the digits it keeps.
    std::vector<PairFailure> past_heads_kept;
    // Leaves out the row whose answer has a million digits. The value-first route would end on the
    // length of that answer before the two values were compared.
    for (const PairFailure& row : past_heads) {
        if (row.answer.size() < 2048) past_heads_kept.push_back(row);
    }
    // The output has far more digits than are kept, but the answer ends after 2000 nines, so the
    // first difference is at byte 2001, still among the digits the output keeps.
    past_heads_kept.push_back({"a_million_digits_past_a_shorter_answer", million, std::string(2000, '9'), 1,
                               differ + nines + instead + nines + first_difference + "2001", false});
    // Here the answer's 8 is its digit 1001, so both the kept digits and the reported place are
    // well before the point where the output is cut.
    past_heads_kept.push_back({"a_million_digits_parting_among_those_kept", million, std::string(1000, '9') + "8", 1,
                               differ + nines + instead + nines + first_difference + "1001", false});
    // expect_same_value gets no stream and no name, yet the same messages are expected as from the
    // one call. The name, the heads and the place therefore have to come from what was stored in
    // the two values at reading.
    expect_pair_failures(past_heads_kept, [](TestStream& output, TestStream& answer) {
        static ValuePair pair;
        read_integer_pair(output, answer, "sum", integer_lenient, pair);
        expect_same_value(pair.output, pair.answer);
    });
    // A value kept for later is kept whole on the answer.
    std::vector<PairFailure> kept = rows;
    // The output `1` is fine and differs from the answer, but the verdict is the jury's fault,
    // because the answer fails while it is read, before any comparison.
    kept.push_back({"answer_too_long_to_keep", "1", std::string(2048, '1'), 5, "sum: " + long_number, true});
    expect_pair_failures(kept, [](TestStream& output, TestStream& answer) {
        static ValuePair pair;
        read_integer_pair(output, answer, "sum", integer_strict, pair);
        expect_same_value(pair.output, pair.answer);
    });
}

// ---- Reals ----

TEST_F(ReadersTest, RealWithinIsDecidedOnTheDecimals) {
    // A null bound means that this kind of tolerance is absent. With both absent the values have
    // to be exactly equal.
    const char* none = nullptr;
    const std::string third = followed("0.", 300, '3');
    const std::string million_zeros = std::string(1000000, '0');
    // `within` is the verdict on the pair. `absolute` and `relative` are decimal texts, so a bound
    // such as 1e-6 is exact and not the nearest double.
    struct Row { const char* name; std::string output; std::string answer; const char* absolute; const char* relative; bool within; };
    // A difference equal to the bound is inside: 0.100001 - 0.1 is exactly 1e-6, and 100 times
    // 1e-6 is 0.0001, so 100.0001 passes against 100. When both kinds are given, meeting one is
    // enough: 1.000001 against 1 passes on the absolute 1e-6 though the relative 1e-9 would refuse
    // it. A relative bound is taken of the answer, so against an answer of 0 it leaves no room and
    // even 1e-300 is outside. With 0.5 and a bound of 0.5 the upper end is 1, which has a digit in
    // a place the answer lacks.
    const Row rows[] = {
        {"absolute_exactly_on_the_bound", "0.100001", "0.1", "1e-6", none, true},
        {"absolute_one_unit_beyond", "0.1000010000000000001", "0.1", "1e-6", none, false},
        {"absolute_just_inside", "0.0999990000000000001", "0.1", "1e-6", none, true},
        {"absolute_below_exactly", "0.099999", "0.1", "1e-6", none, true},
        {"relative_exactly_on_the_bound", "100.0001", "100", none, "1e-6", true},
        {"relative_one_unit_beyond", "100.00010000001", "100", none, "1e-6", false},
        {"relative_of_a_negative", "-100.0001", "-100", none, "1e-6", true},
        {"either_takes_the_wider", "1.000001", "1", "1e-6", "1e-9", true},
        {"either_relative_wider", "2000.001", "2000", "1e-6", "1e-6", true},
        {"neither_is_equality", "1.0", "1", none, none, true},
        {"neither_rejects_a_unit", "1.0000000000000000000001", "1", none, none, false},
        {"relative_to_zero_is_equality", "1e-300", "0", none, "1e-6", false},
        {"relative_zero_to_zero", "-0.000", "0e5", none, "1e-6", true},
        {"tiny_against_zero", "1e-400", "0", "1e-6", none, true},
        {"zero_with_a_huge_exponent", "0e99999999999999999999", "0", none, none, true},
        {"huge_exponent_is_wrong", "1e99999999999999999999", "1", "1e-6", "1e-6", false},
        {"huge_negative_exponent_inside", "1e-99999999999999999999", "1e-6", "1e-6", none, true},
        {"below_zero_past_the_bound_by_a_speck", "-1e-99999999999999999999", "1e-6", "1e-6", none, false},
        {"forms", "+.5E+0", "5.e-1", none, none, true},
        {"three_hundred_digits_of_a_third", third, "0.333333", "1e-6", none, true},
        {"a_million_zeros_then_a_one_exact", "0.1" + million_zeros + "1", "0.1", none, none, false},
        {"a_million_zeros_then_a_one_close", "0.1" + million_zeros + "1", "0.1", "1e-6", none, true},
        {"answer_zeros_both_sides", "100", "000100.000000", none, none, true},
        {"byte_26_after", "2\x1a" "5", "2", none, none, true},
        {"opposite_sign_is_no_equal", "-1", "1", none, none, false},
        {"bound_carried_into_a_new_place", followed("1.", 30, '0'), "0.5", "0.5", none, true},
        {"bound_carried_into_a_new_place_and_a_speck_past", followed("1.", 30, '0') + "1", "0.5", "0.5", none, false},
        {"interval_of_2047_digits", "1", followed("0.", 2047, '1'), "1e-6", none, false},
        {"answer_exponent_at_its_limit", "1.0e1000000000000000000", "1e1000000000000000000", none, "1e-6", true},
        {"answer_exponent_at_its_limit_below_zero", "1.0e-1000000000000000000", "1e-1000000000000000000", none,
         "1e-6", true},
        {"answer_exponent_at_its_limit_written_otherwise", "1e1000000000000000000", "10e999999999999999999", none,
         "1e-6", true},
    };
    static ValuePair pair;
    for (const Row& row : rows) {
        for (const char* ending : endings)
        for (Route route : routes) {
            SCOPED_TRACE(row_trace(row.name, ending) + ", " + route_name(route));
            TestStream output;
            TestStream answer;
            open_pair(output, row.output, answer, row.answer, ending);
            // The tolerance is made anew from the row's texts and used by both routes, so they are
            // judged against the same bounds.
            Tolerance allowed = tolerance(row.absolute, row.relative);
            if (route == one_call) {
                EXPECT_EQ(real_within(output, answer, "x", allowed), row.within);
            } else {
                read_real_pair(output, answer, "x", pair);
                EXPECT_EQ(value_within(pair.output, pair.answer, allowed), row.within);
            }
            // The whole number has to be taken even where a few digits settle the verdict, as with
            // a million zeros after `0.1`. Blanks are allowed here so that the appended line end
            // may remain.
            EXPECT_TRUE(output.only_blanks_left());
            EXPECT_TRUE(answer.only_blanks_left());
            output.close();
            answer.close();
        }
    }
}

TEST_F(ReadersTest, MalformedRealsFollowTheRole) {
    // The C library's strtod would accept several of these, such as `nan`, `inf` and the
    // hexadecimal `0x1p3`; the reader must not. For `1,5` and `1.5.5` a valid number stands at the
    // beginning, but the whole token is what counts.
    const char* const malformed[] = {"nan", "inf", "-inf", "0x1p3", "1,5", ".", "1e", "1e+", "-", "1.5.5", "e5"};
    for (const char* bytes : malformed) {
        SCOPED_TRACE(bytes);
        // The token is quoted whole, including the part after the point where it stops being a
        // number.
        std::string message = "x: " + expected_real + instead + "\"" + bytes + "\"";
        for (StreamRole role : {role_output, role_answer}) {
            TestStream s;
            stream_of(s, bytes, role);
            Failure expected = failure_of(2, message, role, last_name);
            // No range is given, so a refusal can come only from the form of the number.
            EXPECT_EXIT(read_real(s, "x"), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            s.close();
        }
    }
}

TEST_F(ReadersTest, CloseRealFailures) {
    const Tolerance six = tolerance("1e-6", "1e-6");
    // In the second row the output is 0.100001, exactly on the bound, then 3000 zeros and a 1,
    // which puts it outside. Its quoted head is the 8 bytes of `0.100001` and 24 zeros, 32 in all.
    // For the answers that are too long or have too large an exponent, the output `1` is never
    // judged.
    const std::vector<PairFailure> rows = {
        {"outside", "0.2", "0.1", 1, "x[2]: \"0.2\"" + instead + "\"0.1\"", false},
        {"a_speck_outside_past_the_digits_kept", followed("0.100001", 3000, '0') + "1", "0.1", 1,
         "x[2]: \"0.100001" + std::string(24, '0') + "...\"" + instead + "\"0.1\"", false},
        {"output_missing", "  ", "0.1", 2, "x[2]: " + expected_real + instead + end_of_file, false},
        {"answer_too_long", "1", followed("0.", 3000, '1'), 5, "x[2]: " + long_number, true},
        {"answer_exponent_too_large", "1", "1e9999999999999999999", 5, "x[2]: " + long_number, true},
        {"answer_nan", "1", "nan", 5, "x[2]: " + expected_real + instead + "\"nan\"", true},
    };
    // The tolerance is captured by reference, which holds because expect_pair_failures calls the
    // lambda before it returns.
    expect_pair_failures(rows, [&](TestStream& output, TestStream& answer) {
        expect_close_real(output, answer, {"x", 2}, six);
    });
    // An answer of as many digits as a Decimal holds: under an absolute
    // bound alone, only the room its interval needs refuses it.
    const Tolerance absolute = tolerance("1e-6", nullptr);
    // This is one digit more than the row `interval_of_2047_digits` in
    // RealWithinIsDecidedOnTheDecimals, which is still computed. The two rows together fix the
    // bound from both sides.
    expect_pair_failures({
        {"interval_of_2048_digits", "1", followed("0.", 2048, '1'), 5, "x[2]: " + long_number, true},
    }, [&](TestStream& output, TestStream& answer) {
        expect_close_real(output, answer, {"x", 2}, absolute);
    });
    // An exponent past 10^18 in size, on either side of zero: under a
    // relative bound alone, only the answer's exponent refuses it.
    const Tolerance relative = tolerance(nullptr, "1e-6");
    // The size of the value counts, not the exponent as written: 0.1e-1000000000000000000 is
    // 1e-1000000000000000001 and is refused, although the written exponent is at the limit. The
    // accepted side of the same limit is in RealWithinIsDecidedOnTheDecimals.
    expect_pair_failures({
        {"answer_exponent_past_its_limit", "1", "1e1000000000000000001", 5, "x[2]: " + long_number, true},
        {"answer_exponent_past_its_limit_below_zero", "1", "1e-1000000000000000001", 5, "x[2]: " + long_number, true},
        {"answer_exponent_past_its_limit_written_otherwise", "1", "0.1e-1000000000000000000", 5,
         "x[2]: " + long_number, true},
    }, [&](TestStream& output, TestStream& answer) {
        expect_close_real(output, answer, {"x", 2}, relative);
    });
    // The first table again by the value-first route. The faults of the answer must now show in
    // read_real_pair, the differences in expect_close_value.
    expect_pair_failures(rows, [&](TestStream& output, TestStream& answer) {
        static ValuePair pair;
        read_real_pair(output, answer, {"x", 2}, pair);
        expect_close_value(pair.output, pair.answer, six);
    });
}

TEST_F(ReadersTest, ReadRealIsCorrectlyRounded) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Row { const char* name; std::string bytes; double value; };
    // 9007199254740993 is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2. The tie goes to
    // the even one, ending in 992. With a 1 after 2000 more zeros it is no longer a tie and has to
    // go up to the one ending in 994, so no digit may be ignored however far out it is. A 1 with a
    // million zeros and the exponent -1000000 is exactly 1.
    const Row rows[] = {
        {"tenth", "0.1", 0.1},
        {"tie_to_even", "9007199254740993", 9007199254740992.0},
        {"past_the_tie_far_out", "9007199254740993." + std::string(2000, '0') + "1", 9007199254740994.0},
        {"past_the_largest", "1e400", infinity},
        {"past_the_largest_negative", "-1e99999999999999999999", -infinity},
        {"below_the_least", "1e-400", 0.0},
        {"below_the_least_negative", "-1e-400", -0.0},
        {"zero", "0", 0.0},
        {"minus_zero", "-0", -0.0},
        {"minus_zero_written_long", "-0.000e5", -0.0},
        {"plus_zero", "+.0", 0.0},
        {"least_subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
        {"a_million_digits", followed("1", 1000000, '0') + "e-1000000", 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream s;
        double value = read_real(stream_of(s, row.bytes, role_output), "x");
        // An exact comparison, with no tolerance: the neighbouring double would be a failure.
        EXPECT_EQ(value, row.value);
        // -0.0 equals 0.0 in the comparison above, so the sign of a zero has to be checked by
        // itself.
        EXPECT_EQ(std::signbit(value), std::signbit(row.value));
        s.close();
    }
}

TEST_F(ReadersTest, RealInARangeIsJudgedOnItsDecimals) {
    struct Row {
        // `status` is 0 for a value in range, otherwise the verdict on the output. The bounds are
        // texts, like the value, and are 0 and 1 unless the row gives others.
        const char* name; std::string bytes; int status; double value;
        const char* low = "0"; const char* high = "1";
    };
    // The double nearest to 1.00000000000000000000001 is 1 itself, so a check made after the
    // conversion would let it pass; the decimals put it outside. In the ranges below zero the
    // order of sizes is reversed: -0.5 is above -1 and -2.5 is below -2.
    const Row rows[] = {
        {"low_end", "0", 0, 0.0},
        {"high_end_written_long", "1.000000000000000000000000", 0, 1.0},
        {"a_speck_above_that_a_double_hides", "1.00000000000000000000001", 1, 0},
        {"a_speck_below", "-1e-99999999999999999999", 1, 0},
        {"nan", "nan", 2, 0},
        {"inside_a_range_below_zero", "-1.5", 0, -1.5, "-2", "-1"},
        {"nearer_zero_than_a_range_below_zero", "-0.5", 1, 0, "-2", "-1"},
        {"farther_from_zero_than_a_range_below_zero", "-2.5", 1, 0, "-2", "-1"},
    };
    static NumberValue value;
    // On the value-first route the range check comes before the conversion to a double, so it is
    // made on the stored decimals, and value_double runs only for a value that passed.
    auto read = [](TestStream& s, Route route, const Row& row) {
        if (route == one_call) return read_real(s, "p", row.low, row.high);
        read_real_value(s, "p", value);
        expect_value_in_range(value, row.low, row.high);
        return value_double(value);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (Route route : routes)
        for (StreamRole role : {role_output, role_answer}) {
            // The answer's value kept for later has an exponent within
            // what is computed with (CloseRealFailures).
            if (route == value_first && role == role_answer && row.bytes.find("e-9999") != std::string::npos) continue;
            SCOPED_TRACE(route_name(route));
            TestStream s;
            stream_of(s, row.bytes, role);
            if (row.status == 0) {
                EXPECT_EQ(read(s, route, row), row.value);
            } else {
                // The bounds appear in the message as the jury wrote them, so the row's own texts
                // are used and not numbers formatted again.
                std::string range = std::string(row.low) + ", " + row.high + "]";
                std::string message = row.status == 1 ? "p: \"" + row.bytes + "\"" + out_of_range + range
                                                      : "p: " + expected_real + instead + "\"" + row.bytes + "\"";
                // The row's status serves as the verdict code here, which works because it is 1 or
                // 2 in the rows that reach this branch.
                Failure expected = failure_of(row.status, message, role, last_name);
                EXPECT_EXIT(read(s, route, row), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            }
            s.close();
        }
    }
}

TEST_F(ReadersTest, ARangeOfTheJurysThatIsNoneIsACheckerError) {
    TestStream s;
    stream_of(s, "5", role_output);
    const std::string bad_range = cp866("Неверный диапазон ");
    // The output's 5 is a good integer, and still the verdict is a checker error: a low bound
    // above the high one comes from the jury's own call. One stream serves all three checks, since
    // each read happens in a child process and leaves the 5 unread here.
    EXPECT_EXIT(read_integer(s, "n", 2, 1), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, bad_range + "2, 1")));
    EXPECT_EXIT(read_real(s, "x", "1", "0.5"), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, bad_range + "1, 0.5")));
    // A bound that is no real is reported alone, without the other bound.
    EXPECT_EXIT(read_real(s, "x", "0", "1x"), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, bad_range + "1x")));
    s.close();
}

// "j" in [i + 1, n] with the output's own i = n: the output's fault, a wrong
// answer naming the value; on the answer still the jury's.
TEST_F(ReadersTest, ARangeTheOutputMadeEmptyIsItsFault) {
    static NumberValue value;
    auto read = [](TestStream& s, Route route) {
        // The first read takes the 5, so the next range begins at 6 and ends at 5. Unlike in
        // ARangeOfTheJurysThatIsNoneIsACheckerError, a value has been read from the stream before
        // the empty range is given. Both reads have to be inside the death test's statement, so
        // that the child does them in order.
        std::int64_t i = read_integer(s, "i", 1, 5);
        if (route == one_call) return read_integer(s, "j", i + 1, 5);
        read_integer_value(s, "j", value);
        return value_integer(value, i + 1, 5);
    };
    for (Route route : routes)
    for (StreamRole role : {role_output, role_answer}) {
        SCOPED_TRACE(route_name(route));
        TestStream s;
        stream_of(s, "5 5", role);
        // On the output the message is the ordinary range failure for the value 5, with the bounds
        // 6 and 5. On the answer it is about the bounds alone and names no file, so failure_of,
        // which would add the name, cannot be used.
        const Failure expected = role == role_output
                                     ? failure_of(1, "j: \"5\"" + out_of_range + "6, 5]", role, last_name)
                                     : Failure{5, console(checker_error, cp866("Неверный диапазон ") + "6, 5")};
        EXPECT_EXIT(read(s, route), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
        s.close();
    }
}

TEST_F(ReadersTest, ToleranceTextThatIsNoRealIsACheckerError) {
    // -1e-6 is a well-formed number but negative, and 1e-6x has a byte too many; both are refused
    // when the tolerance is made, before any stream is involved. The offending text alone is
    // shown.
    EXPECT_EXIT(tolerance("-1e-6", nullptr), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, cp866("Неверный допуск ") + "-1e-6")));
    EXPECT_EXIT(tolerance(nullptr, "1e-6x"), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, cp866("Неверный допуск ") + "1e-6x")));
}

// ---- Tokens and lines ----

TEST_F(ReadersTest, SameTokenAndLine) {
    const std::string big(1000000, 'q');
    const std::string q32(32, 'q');
    const std::string q40(40, 'q');
    // Two heads cut after 32 bytes, and where they first differ.
    auto long_pair = [](const std::string& output, const std::string& answer, const std::string& at) {
        return "t: \"" + output + "...\"" + instead + "\"" + answer + "...\"" + first_difference + at;
    };
    // `lines` chooses the line comparison over the token one. `status` is 0 when the two must be
    // the same, 5 when the answer is at fault and its file is named.
    struct Row { const char* name; std::string output; std::string answer; bool lines; int status; std::string message; };
    // The end of a token counts as a difference: `abc` against `abcd` parts at byte 4. A backslash
    // is shown as its code, so the four characters `\x00` in the output cannot be mistaken in the
    // message for a real zero byte in the answer; the two part at byte 2. A blank at the end of a
    // line counts, and a carriage return before the line feed does not.
    const Row rows[] = {
        {"million_bytes_equal", big + "\n", " " + big, false, 0, ""},
        {"byte_26_inside_ends_it", "ab\x1a" "cd", "ab", false, 0, ""},
        {"crlf_and_lf_lines", "a b\r\nz", "a b\nz", true, 0, ""},
        {"prefix", "abc", "abcd", false, 1, "t: \"abc\"" + instead + "\"abcd\"" + first_difference + "4"},
        {"control_bytes", std::string("a\0", 2), "a\x01", false, 1,
         "t: \"a\\x00\"" + instead + "\"a\\x01\"" + first_difference + "2"},
        {"backslash_escaped_as_other_bytes", "a\\x00b", std::string("a\0b", 3), false, 1,
         "t: \"a\\x5Cx00b\"" + instead + "\"a\\x00b\"" + first_difference + "2"},
        {"far_in_a_million", big + "r", big + "s", false, 1,
         "t: \"" + big.substr(0, 32) + "...\"" + instead + "\"" + big.substr(0, 32) + "...\"" + first_difference +
             "1000001"},
        {"blank_in_a_line", "a b ", "a b", true, 1, "t: \"a b \"" + instead + "\"a b\"" + first_difference + "4"},
        // Past the heads, alike bytes are taken a span at a time: the place
        // of the first difference is still counted byte by byte, at the
        // heads' end, across a 0 and across the end of a stream's first read
        // (4096 bytes), and a 26 still ends a token.
        {"first_difference_just_past_the_heads", q32 + "r", q32 + "s", false, 1, long_pair(q32, q32, "33")},
        {"first_difference_after_a_zero_past_the_heads", q40 + std::string("\0ab", 3), q40 + std::string("\0ac", 3),
         false, 1, long_pair(q32, q32, "43")},
        {"byte_26_past_the_heads_ends_the_output", q40 + "\x1a" "qq", q40, false, 0, ""},
        {"first_difference_past_the_heads_of_a_line", q40 + " b\nz", q40 + " c\nz", true, 1, long_pair(q32, q32, "42")},
        {"first_difference_at_the_first_reads_end", std::string(4095, 'q') + "r", std::string(4095, 'q') + "s", false, 1,
         long_pair(q32, q32, "4096")},
        {"first_difference_past_the_first_reads_end", std::string(4096, 'q') + "r", std::string(4096, 'q') + "s", false,
         1, long_pair(q32, q32, "4097")},
        {"output_missing", "\n", "x", false, 2, "t: " + expected_token + instead + end_of_file},
        {"answer_missing", "x", " \r\n", false, 5, "t: " + expected_token + instead + end_of_file},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream output;
        TestStream answer;
        stream_of(output, row.output, role_output);
        stream_of(answer, row.answer, role_answer);
        // Called directly where the texts must agree and inside EXPECT_EXIT where they must not,
        // so both cases go through the same call.
        auto compare = [&] {
            if (row.lines) {
                expect_same_line(output, answer, "t");
            } else {
                expect_same_token(output, answer, "t");
            }
        };
        if (row.status == 0) {
            // Runs in this process and not in a child, so the position of the stream can be looked
            // at afterwards.
            compare();
            if (row.lines) {
                // A line comparison has to take the line end too, including a carriage return
                // before it, so the stream stands on the first byte of the next line.
                EXPECT_EQ(output.current(), 'z');
            }
        } else {
            std::string text = row.status == 5   ? console(checker_error, named(row.message, last_name))
                               : row.status == 1 ? console(wrong_answer, row.message)
                                                 : console(presentation_error, row.message);
            EXPECT_EXIT(compare(), ::testing::ExitedWithCode(row.status), ::testing::Eq(text));
        }
        output.close();
        answer.close();
    }
}

TEST_F(ReadersTest, TokenAndLineIntoALongText) {
    // Static, as the storage holds 65536 bytes of text. The reads below reuse it, so a later and
    // shorter text must also replace the earlier length.
    static LongText text;
    TestStream s;
    // The first token fills the storage exactly, which is still allowed; one byte more is refused
    // further down.
    stream_of(s, "  " + std::string(LongText::capacity, 'w') + " next\r\nline two\n", role_answer);
    read_token(s, "w", text);
    EXPECT_EQ(text.length, LongText::capacity);
    read_token(s, "w", text);
    EXPECT_TRUE(text == "next");
    // read_token leaves the stream right after `next`, so the line read here is the empty rest of
    // that line. It takes the carriage return and line feed with it, and the next call then gets
    // `line two`.
    read_line(s, "w", text);
    EXPECT_TRUE(text == "");
    read_line(s, "w", text);
    EXPECT_TRUE(text == "line two");
    s.close();
    for (StreamRole role : {role_output, role_answer}) {
        stream_of(s, std::string(LongText::capacity + 1, 'w'), role);
        // The bound is written out as 65536, so this expectation also fails if the capacity
        // changes. A text that is too long is a presentation error on the output, not a wrong
        // answer.
        Failure expected = failure_of(2, "w: " + cp866("лексема длиннее ") + "65536" + cp866(" байт") + ": \"" +
                                             std::string(32, 'w') + "...\"", role, last_name);
        EXPECT_EXIT(read_token(s, "w", text), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
        s.close();
    }
}

TEST_F(ReadersTest, TokenAndLineIntoTheJurysStorage) {
    const std::string too_long_token = "w: " + cp866("лексема длиннее ") + "3" + cp866(" байт") + ": ";
    const std::string too_long_line = "w: " + cp866("строка длиннее ") + "3" + cp866(" байт") + ": ";
    // `taken` is what must be stored when `message` is empty; a non-empty message marks a row that
    // ends the process.
    struct Row { const char* name; std::string bytes; bool line; std::string taken; std::string message; };
    // The bound of 3 is inclusive: `abc` and `a c` fit, `abcd` and `ab d` do not. An empty line is
    // a valid line of length 0, while a missing token is a failure.
    const Row rows[] = {
        {"token_at_the_bound", " abc def", false, "abc", ""},
        {"line_at_the_bound", "a c\r\nz", true, "a c", ""},
        {"empty_line", "\nz", true, "", ""},
        {"token_past_the_bound", "abcd e", false, "", too_long_token + "\"abcd\""},
        {"line_past_the_bound", "ab d\n", true, "", too_long_line + "\"ab d\""},
        {"token_missing", " \n", false, "", "w: " + expected_token + instead + end_of_file},
    };
    for (const Row& row : rows) {
        for (StreamRole role : {role_output, role_answer}) {
            SCOPED_TRACE(row.name);
            TestStream s;
            stream_of(s, row.bytes, role);
            // A guard byte after the bound, which nothing may write.
            unsigned char into[4] = {0, 0, 0, '!'};
            auto read = [&] { return row.line ? read_line(s, "w", into, 3) : read_token(s, "w", into, 3); };
            if (row.message.empty()) {
                // The returned length is what tells the stored bytes from the rest of the array,
                // so the string below is built from it and not up to a zero byte.
                std::int64_t length = read();
                EXPECT_EQ(std::string(reinterpret_cast<char*>(into), static_cast<std::size_t>(length)), row.taken);
                if (row.line) {
                    // As with the other line reads, the line end is taken and not stored.
                    EXPECT_EQ(s.current(), 'z');
                }
            } else {
                Failure expected = failure_of(2, row.message, role, last_name);
                EXPECT_EXIT(read(), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            }
            EXPECT_EQ(into[3], '!');
            s.close();
        }
    }
}

TEST_F(ReadersTest, TokenAndLineAByteAtATime) {
    // A million-byte token, its bytes seen in order and counted.
    TestStream s;
    stream_of(s, " " + std::string(1000000, 'a') + "b next\r\nrest of it\nz", role_output);
    // start_token passes the blank in front, so the cursor's position counts from the first byte
    // of the token.
    TextCursor token = start_token(s, "t");
    std::int64_t as = 0;
    unsigned char byte = 0;
    while (next_text_byte(s, token, byte) && byte == 'a') ++as;
    // The loop stops at the `b`, which has been taken but not counted. That is why the count is
    // 1000000 while the position is 1000001.
    EXPECT_EQ(as, 1000000);
    EXPECT_EQ(token.position, 1000001);
    // The blank after the token ends it, and it is not handed out as a byte.
    EXPECT_FALSE(next_text_byte(s, token, byte));
    TextCursor next = start_token(s, "t");
    std::string taken;
    while (next_text_byte(s, next, byte)) taken += static_cast<char>(byte);
    EXPECT_EQ(taken, "next");
    // The rest of the line, then the stream at the next one.
    TextCursor line = start_line(s);
    // The stream stands right after `next`, so this line is empty and the first call already says
    // there is no more. The line has to be finished this way before start_line can begin on the
    // following one.
    EXPECT_FALSE(next_text_byte(s, line, byte));
    line = start_line(s);
    taken.clear();
    while (next_text_byte(s, line, byte)) taken += static_cast<char>(byte);
    EXPECT_EQ(taken, "rest of it");
    // The call that returned false has taken the line end as well, so no further step is needed to
    // reach the next line.
    EXPECT_EQ(s.current(), 'z');
    s.close();
    // A fault the jury finds: the head from the token's start, filled up
    // from its rest, and the place of the byte.
    const std::string bad = "не буква";
    // `taken` is how many bytes are read before the fault is reported; the last of them is the one
    // the message points at.
    struct Row { const char* name; std::string bytes; int taken; std::string message; };
    // In `ab1cd` three bytes are taken and the place is 3, yet the message shows the whole token,
    // so the head has to be completed from bytes not taken yet. With forty letters before the
    // digit the place is 41 while the head still has the first 32 bytes.
    const Row rows[] = {
        {"early", "ab1cd e", 3, "t[7]: " + bad + cp866(" в байте ") + "3: \"ab1cd\""},
        {"past_the_head", std::string(40, 'a') + "1 e", 41,
         "t[7]: " + bad + cp866(" в байте ") + "41: \"" + std::string(32, 'a') + "...\""},
    };
    for (const Row& row : rows) {
        for (StreamRole role : {role_output, role_answer}) {
            SCOPED_TRACE(row.name);
            stream_of(s, row.bytes, role);
            TextCursor cursor = start_token(s, {"t", 7});
            // The result is not looked at, since each row's token has at least `taken` bytes.
            for (int i = 0; i < row.taken; ++i) next_text_byte(s, cursor, byte);
            Failure expected = failure_of(1, row.message, role, last_name);
            // The name is handed over again with its index, and the verdict is chosen by the
            // caller. On the answer it still becomes a checker error, as failure_of expects.
            EXPECT_EXIT(fail_text(s, {"t", 7}, cursor, verdict_wrong_answer, jury_text(bad.c_str())),
                        ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            s.close();
        }
    }
}

// The output's token against the answer's in byte order, whatever their
// lengths, each output byte shown to the jury as it is taken; both streams
// then stand after their tokens.
TEST_F(ReadersTest, TokenOrderAgainstTheAnswer) {
    // differs_at counts from 1, and 0 means that the tokens are equal. `order` is -1, 0 or 1 for
    // the output against the answer.
    struct Row { const char* name; std::string output; std::string answer; int order; std::int64_t differs_at; };
    const std::string million(1000000, 'm');
    // A token that begins the other is the smaller one and parts from it one byte past its own
    // end: `ab` against `abc` gives -1 and 3. Bytes compare as unsigned, so E9, which is 233, is
    // above `z`, which is 122; as signed chars the order would be the opposite.
    const Row rows[] = {
        {"equal", "abc", "abc", 0, 0},
        {"below", "abb", "abc", -1, 3},
        {"above_at_the_first_byte", "b", "abc", 1, 1},
        {"beginning_the_answer_is_below", "ab", "abc", -1, 3},
        {"the_answer_beginning_it_is_above", "abc", "ab", 1, 3},
        {"a_million_bytes_alike", million, million, 0, 0},
        {"a_million_bytes_and_one_more", million + "a", million, 1, 1000001},
        {"bytes_past_127_unsigned", "a\xE9", "az", 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream output;
        TestStream answer;
        open_pair(output, " \n" + row.output + " next", answer, "\t" + row.answer + "\nnext", "");
        std::string seen;
        // The callback is given each output byte after the cursor has counted it, so the position
        // equals the number of bytes seen including this one.
        TokenOrder order = compare_token(output, answer, "s", [&seen](TextCursor& cursor, unsigned char byte) {
            seen += static_cast<char>(byte);
            EXPECT_EQ(cursor.position, static_cast<std::int64_t>(seen.size()));
        });
        EXPECT_EQ(seen, row.output);
        EXPECT_EQ(order.order, row.order);
        EXPECT_EQ(order.differs_at, row.differs_at);
        EXPECT_EQ(order.length, static_cast<std::int64_t>(row.output.size()));
        // Both lengths are of whole tokens, also when the first byte settles the order: for `b`
        // against `abc` the answer still has to be read to its end, giving 3.
        EXPECT_EQ(order.answer_length, static_cast<std::int64_t>(row.answer.size()));
        EXPECT_EQ(output.current(), ' ');
        EXPECT_EQ(answer.current(), '\n');
        output.close();
        answer.close();
    }
    // The answer's token is started first: a fault of the jury's is the
    // verdict before the contestant's.
    const std::string missing = "s: " + expected_token + instead + end_of_file;
    // In the second row neither file has a token, and the status is 5 because the answer is looked
    // at first. The callback is left out here, as it is optional.
    expect_pair_failures({{"output_without_a_token", " ", "abc", 2, missing, false},
                          {"answer_without_a_token", "", " \n", 5, missing, true}},
                         [](TestStream& output, TestStream& answer) { compare_token(output, answer, "s"); });
}

// ---- Many integers ----

TEST_F(ReadersTest, IntegersIntoTheJurysStorage) {
    TestStream s;
    std::int64_t values[5] = {};
    // Reads 5 values, each in the range from 1 to 5. The line feed between them counts as any
    // other blank.
    read_integers(stream_of(s, "3 1\n2 5 4", role_output), "p", values, 5, 1, 5);
    EXPECT_EQ(std::vector<std::int64_t>(values, values + 5), (std::vector<std::int64_t>{3, 1, 2, 5, 4}));
    s.close();
    struct Row { const char* name; std::string bytes; int code; std::string message; };
    // The name comes with the index 2, which the first value gets, so the second is `p[3]` and the
    // third `p[4]`. A missing value is reported under the number it would have had.
    const Row rows[] = {
        {"numbered_from_the_name", "1 2 x", 2, "p[4]: " + expected_integer + instead + "\"x\""},
        {"too_few", "1 2", 2, "p[4]: " + expected_integer + instead + end_of_file},
        {"outside_the_range", "1 9 2", 1, "p[3]: \"9\"" + out_of_range + "0, 3]"},
    };
    for (const Row& row : rows) {
        for (StreamRole role : {role_output, role_answer}) {
            SCOPED_TRACE(row.name);
            stream_of(s, row.bytes, role);
            Failure expected = failure_of(row.code, row.message, role, last_name);
            std::int64_t read[3] = {};
            // Three values are asked for, each from 0 to 3. The process ends at the first bad one,
            // and no later value is looked at.
            EXPECT_EXIT(read_integers(s, {"p", 2}, read, 3, 0, 3), ::testing::ExitedWithCode(expected.status),
                        ::testing::Eq(expected.text));
            s.close();
        }
    }
}

TEST_F(ReadersTest, IntegerOrOneOtherValue) {
    struct Row { const char* name; std::string bytes; IntegerForm form; std::int64_t value; };
    // The range is from 1 to 5 and the one other value is -1. In the lenient form `-01` is taken
    // by its value, so it matches as well.
    for (Row row : {Row{"the_other", "-1", integer_strict, -1}, Row{"in_range", "3", integer_strict, 3},
                    Row{"lenient", "-01", integer_lenient, -1}}) {
        SCOPED_TRACE(row.name);
        TestStream s;
        EXPECT_EQ(read_integer_or(stream_of(s, row.bytes, role_output), "p", 1, 5, -1, row.form), row.value);
        s.close();
    }
    struct Failing { const char* name; std::string bytes; int code; std::string message; };
    // `-12` begins with the other value but is judged as a whole number. The range message shows
    // the range alone and does not mention -1.
    const Failing rows[] = {
        {"neither", "-2", 1, "p: \"-2\"" + out_of_range + "1, 5]"},
        {"the_other_begun", "-12", 1, "p: \"-12\"" + out_of_range + "1, 5]"},
        {"the_other_as_a_real", "-1.0", 2, "p: " + expected_integer + instead + "\"-1.0\""},
    };
    for (const Failing& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream s;
        stream_of(s, row.bytes, role_output);
        Failure expected = failure_of(row.code, row.message, role_output, last_name);
        EXPECT_EXIT(read_integer_or(s, "p", 1, 5, -1), ::testing::ExitedWithCode(expected.status),
                    ::testing::Eq(expected.text));
        s.close();
    }
}

// ---- Keywords ----

TEST_F(ReadersTest, KeywordInAnyLetterCaseOrExactly) {
    const std::string yes_or_no = "k: " + cp866("ожидалось ") + "YES" + cp866(" или ") + "NO" + instead;
    // `index` is the position of the matched word in the list; -1 marks a row that must fail with
    // `message`.
    struct Row { const char* name; std::string bytes; LetterCase letter_case; int index; std::string message; };
    // The whole token has to match: `YE` and `yess` both fail, and so does `NO` with a zero byte
    // after it, which a comparison of C strings would accept. The long token's head is `YES` and
    // 29 more letters, 32 bytes in all. Failures use the word list in the letters the jury wrote,
    // whatever the case rule.
    const Row rows[] = {
        {"upper", "YES", letter_case_any, 0, ""},
        {"mixed_after_blanks", "\r\n nO ", letter_case_any, 1, ""},
        {"exact", "NO", letter_case_exact, 1, ""},
        {"exact_refuses_another_case", "No", letter_case_exact, -1, yes_or_no + "\"No\""},
        {"prefix_of_a_word", "YE", letter_case_any, -1, yes_or_no + "\"YE\""},
        {"a_word_and_more", "yess", letter_case_any, -1, yes_or_no + "\"yess\""},
        {"zero_byte_after_a_word", std::string("NO\0", 3), letter_case_any, -1, yes_or_no + "\"NO\\x00\""},
        {"a_long_token", "YES" + std::string(100000, 'S'), letter_case_any, -1,
         yes_or_no + "\"YES" + std::string(29, 'S') + "...\""},
        {"missing", " \n", letter_case_any, -1, yes_or_no + end_of_file},
        {"byte_26_ends_the_word", "no\x1a" "x", letter_case_any, 1, ""},
    };
    for (const Row& row : rows) {
        for (const char* ending : endings)
        for (StreamRole role : {role_output, role_answer}) {
            SCOPED_TRACE(row_trace(row.name, ending));
            TestStream s;
            stream_of(s, row.bytes + ending, role);
            if (row.index >= 0) {
                EXPECT_EQ(read_keyword(s, "k", {"YES", "NO"}, row.letter_case), row.index);
                EXPECT_TRUE(s.only_blanks_left());
            } else {
                Failure expected = failure_of(2, row.message, role, last_name);
                EXPECT_EXIT(read_keyword(s, "k", {"YES", "NO"}, row.letter_case),
                            ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            }
            s.close();
        }
    }
    // A word that begins another, and a list of three in the message.
    TestStream s;
    // With the words `a` and `ab` the token `ab` must give 1, although `a` comes first in the list
    // and begins it.
    stream_of(s, "ab a abc", role_output);
    EXPECT_EQ(read_keyword(s, "k", {"a", "ab"}), 1);
    EXPECT_EQ(read_keyword(s, "k", {"a", "ab"}), 0);
    // A word ends where its zero is, whatever bytes lie after it.
    static const char no_and_more[] = "NO\0NO";
    // The size less one drops the terminating zero the compiler adds, leaving the five bytes `NO`,
    // zero, `NO` as the token. The list's word ends at its first zero, so it is just `NO`, and the
    // two must not match.
    stream_of(s, std::string(no_and_more, sizeof no_and_more - 1) + " ", role_output);
    EXPECT_EXIT(read_keyword(s, "k", {no_and_more}), ::testing::ExitedWithCode(2),
                ::testing::Eq(console(presentation_error, "k: " + cp866("ожидалось ") + "NO" + instead + "\"NO\\x00NO\"")));
    s.close();
    stream_of(s, "ab a abc", role_output);
    // These two reads are made in this process to bring the stream to `abc`, which the death
    // test's child then inherits as the next token.
    read_keyword(s, "k", {"a", "ab"});
    read_keyword(s, "k", {"a", "ab"});
    // Words are joined with commas, except for the last, which is joined with the word for `or`.
    std::string three = "k: " + cp866("ожидалось ") + "a, ab" + cp866(" или ") + "b" + instead + "\"abc\"";
    EXPECT_EXIT(read_keyword(s, "k", {"a", "ab", "b"}), ::testing::ExitedWithCode(2),
                ::testing::Eq(console(presentation_error, three)));
    s.close();
    // Letters at the ends of the alphabet in any case, as the word has them.
    stream_of(s, "yez Az azA", role_output);
    // A and Z are the ends of the range that is folded, where a wrong comparison would leave one
    // out. The list's words are themselves in mixed case, so both sides have to be folded.
    EXPECT_EQ(read_keyword(s, "k", {"YEZ"}), 0);
    EXPECT_EQ(read_keyword(s, "k", {"aZ"}), 0);
    EXPECT_EQ(read_keyword(s, "k", {"x", "AZa"}), 1);
    s.close();
    // As many words as a list may hold, the last of them matched; one more
    // is the jury's fault.
    stream_of(s, "w63 w63", role_output);
    EXPECT_EQ(read_keyword(s, "k", {
        "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15",
        "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29",
        "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43",
        "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57",
        "w58", "w59", "w60", "w61", "w62", "w63"}), 63);
    // The token `w63` is in this list, so the failure comes from the count of 65 words and not
    // from a missing match.
    EXPECT_EXIT(read_keyword(s, "k", {
        "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15",
        "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29",
        "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43",
        "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57",
        "w58", "w59", "w60", "w61", "w62", "w63", "w64"}), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, cp866("Больше 64 ключевых слов"))));
    s.close();
}

// ---- Layout ----

TEST_F(ReadersTest, LayoutSaysWhatWasExpected) {
    const std::string instead_text = instead;
    // `call` chooses the function under test; `blanks` has no effect on expect_blank, which does
    // not take it.
    struct Row { const char* name; std::string bytes; int call; BlanksBefore blanks; std::string message; };
    // call: 0 expect_blank, 1 expect_line_end, 2 expect_end
    const Row rows[] = {
        {"blank_taken", " 5", 0, blanks_refused, ""},
        {"no_blank", "5", 0, blanks_refused, cp866("ожидался пробел") + instead_text + "\"5\""},
        {"line_end_crlf", "\r\n", 1, blanks_refused, ""},
        {"line_end_at_the_end", "", 1, blanks_refused, ""},
        {"line_end_after_blanks", " \t\n", 1, blanks_allowed, ""},
        {"blanks_refused_before_line_end", " \n", 1, blanks_refused,
         cp866("ожидался конец строки") + instead_text + "\" \\x0A\""},
        {"a_value_before_the_line_end", "1 2\n", 1, blanks_allowed,
         cp866("ожидался конец строки") + instead_text + "\"1 2\\x0A\""},
        {"end_after_blanks", " \r\n ", 2, blanks_allowed, ""},
        {"end_with_blanks_refused", "\n", 2, blanks_refused, cp866("ожидался конец файла") + instead_text + "\"\\x0A\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStream s;
        stream_of(s, row.bytes, role_output);
        auto call = [&] {
            // Only one of the three conditions can hold for a row, so exactly one function is
            // called.
            if (row.call == 0) expect_blank(s);
            if (row.call == 1) expect_line_end(s, row.blanks);
            if (row.call == 2) expect_end(s, row.blanks);
        };
        if (row.message.empty()) {
            call();
        } else {
            EXPECT_EXIT(call(), ::testing::ExitedWithCode(2), ::testing::Eq(console(presentation_error, row.message)));
        }
        s.close();
    }
    TestStream s;
    stream_of(s, "1 \t\r\n2  3", role_output);
    EXPECT_EQ(read_integer(s, "a", 0, 9), 1);
    // A blank and a tab lie before the line end. at_line_end has to pass them, since the next call
    // refuses blanks and would fail if they were still there.
    EXPECT_TRUE(at_line_end(s));
    expect_line_end(s, blanks_refused);
    EXPECT_EQ(read_integer(s, "a", 0, 9), 2);
    EXPECT_FALSE(at_line_end(s));
    // Also when the answer is no, the blanks are passed, so the stream stands at the `3`, ready
    // for the next value.
    EXPECT_EQ(s.current(), '3');
    s.close();
}

// ---- Texts, flags, a score ----

TEST_F(ReadersTest, TextsForMessages) {
    EXPECT_EQ(bytes_of(real_text(0.1)), "0.1");
    EXPECT_EQ(bytes_of(real_text(-1e300)), "-1e+300");
    // The least value is a case of its own, because its size without the sign does not fit in the
    // same signed type.
    EXPECT_EQ(bytes_of(integer_text(std::numeric_limits<long long>::min())), "-9223372036854775808");
    ShortText sign = jury_text("≤");
    EXPECT_EQ(bytes_of(sign), "≤");
    // The sign takes three bytes in UTF-8, and each one has to be marked as coming from outside,
    // not just the first.
    for (int i = 0; i < sign.length; ++i) EXPECT_TRUE(is_outside(sign, i));
    // One call joins the pieces; the program's own text keeps its code page
    // 866 bytes and its origin, and a jury's string is taken whole.
    Comment joined = message(::cp866("случай "), 3, ": ", -2.5, " ≤ ", 18446744073709551615ull, ' ', 'x',
                               std::int64_t{-9223372036854775807 - 1});
    // The pieces are joined with nothing between them: the blanks come from the texts and from the
    // single character. The unsigned value is 2^64 - 1, so it must not pass through a signed type,
    // where it would show as -1.
    EXPECT_EQ(bytes_of(joined), cp866("случай ") + "3: -2.5 ≤ 18446744073709551615 x-9223372036854775808");
    EXPECT_FALSE(is_outside(joined, 0));
    // Bytes 0 to 2 are the sign, so index 3 is the `x`: a single character is marked as outside
    // text too.
    EXPECT_TRUE(is_outside(message("≤", 'x'), 3));
    EXPECT_EQ(message(std::string(300, 'a').c_str()).length, 300);
}

TEST_F(ReadersTest, ACheckerHasNoFlags) {
    EXPECT_EQ(judge_flags().count, 0);
    Tolerance fallback = tolerance("1e-3", nullptr);
    // With no flags to override it the fallback comes back as given, its absolute bound present
    // and its relative one still absent.
    Tolerance judged = judge_tolerance(fallback);
    EXPECT_TRUE(judged.has_absolute);
    EXPECT_FALSE(judged.has_relative);
}

TEST_F(ReadersTest, ScoreAsPartialCredit) {
    // finish(verdict_ok) looks for extra output in the global output stream.
    output_stream.set_end(true);
    struct Row { long long points; long long maximum; int status; std::string text; };
    // Full points end with status 0 and no points with 1. Between them the status is the points
    // plus 6: 5 gives 11 and 121 gives 127. 122 would need 128 and is refused as a checker error.
    // The points are not scaled by the maximum, so 5 of 10 shows as 5. More points than the
    // maximum, or a maximum of 0, are refused as well.
    const Row rows[] = {
        {10, 10, 0, console(accepted, "c")},
        {0, 10, 1, console(wrong_answer, "c")},
        {5, 10, 11, console("PC5" + cp866(" Частично верный ответ"), "c")},
        {121, 200, 127, console("PC121" + cp866(" Частично верный ответ"), "c")},
        {122, 200, 5, console(checker_error, cp866("Баллы не передаются кодом результата: ") + "122" + cp866(" из ") + "200")},
        {11, 10, 5, console(checker_error, cp866("Неверный балл ") + "11" + cp866(" из ") + "10")},
        {0, 0, 5, console(checker_error, cp866("Неверный балл ") + "0" + cp866(" из ") + "0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.points);
        // Each score is tried in a child process, which starts with the global stream as set
        // above.
        EXPECT_EXIT(finish_with_score(row.points, row.maximum, outside_text("c")), ::testing::ExitedWithCode(row.status),
                    ::testing::Eq(row.text));
    }
    // The stream is global and outlives the fixture, so its end mark is taken back for the tests
    // that run after this one.
    output_stream.set_end(false);
}

}  // namespace
