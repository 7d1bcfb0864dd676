// The readers of integers (runtime/readers/integers.cpp): one, many into
// the jury's storage, one or another value, and an output's against an
// answer's of any length.
#include "readers_table.h"

namespace {

using namespace readers_table;
using namespace test_support::texts;
using test_support::bytes_of;
using test_support::cp866;
using test_support::named;
using test_support::twin;

// ---- Integers ----

TEST_F(ReadersTest, ReadIntegerTakesTheSixtyFourBitEdgesAndLenientForms) {
    // The bounds passed to read_integer are these two limits, so the rows largest and least sit
    // exactly on them and show that both ends of the range are allowed.
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // current_after is the character the stream must stand on once the number is read, when no
    // ending is added. The reader stops at the first character past the token without taking it:
    // "42 7" leaves the space, and "42\r\n" leaves the CR.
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
    for (const Row& row : rows) {
        for (const char* ending : endings) {
            SCOPED_TRACE(row_trace(row.name, ending));
            TestStream s;
            EXPECT_EQ(read_integer(stream_of(s, row.bytes + ending, role_output), "n", min, max, row.form), row.value);
            // A nonempty ending is met right after the number only when the number runs to the end
            // of the row's bytes. A row with byte 26 is the exception: the stream ends at that
            // byte, so in 42, byte 26, 99 neither the 99 nor the ending is reached, and end_marker
            // is expected with either ending.
            bool ends_the_file = row.current_after == end_marker && row.bytes.find('\x1a') == std::string::npos;
            EXPECT_EQ(s.current(), *ending && ends_the_file ? '\n' : row.current_after);
            s.close();
        }
    }
}

// Each row is read by both routes and in both roles, apart from the long answers skipped below,
// and has to give the same message by either route. A malformed token is reported as such before
// any range is considered, and a well-formed number is refused by its range however many digits it
// has.
TEST_F(ReadersTest, ReadIntegerFailuresFollowTheRole) {
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // Here code 2 stands for a malformed or missing integer, 1 for a well-formed one out of range,
    // and 0 for a row that must be read without failure. The bounds default to -10 and 10, and
    // just the rows of the full range replace them.
    struct Row {
        const char* name; std::string bytes; IntegerForm form; int code; std::string message;
        std::int64_t low = -10; std::int64_t high = 10;
    };
    // The reads are given the name {"n", 3}, which the messages show as n[3].
    const std::string head = "n[3]: ";
    const std::string malformed = head + expected_integer + instead;
    const std::string range = out_of_range + "-10, 10]";
    const std::string full_range = out_of_range + "-9223372036854775808, 9223372036854775807]";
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
    // Static storage lets the lambda below use the value with an empty capture list; an automatic
    // variable would have to be captured.
    static NumberValue value;
    // One call checks form and range together. The other route checks the form in
    // read_integer_value, which is given no bounds, and the range in value_integer, which is given
    // no name. A range failure there still has to begin with n[3] and quote the token, so both
    // must come from what the value keeps.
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
            // The one row with code 0 is a 1 followed by byte 26. The stream ends at that byte, so
            // the token is a plain 1, in range for either route and either role.
            if (row.code == 0) {
                EXPECT_EQ(read(s, route, row), 1);
            } else {
                // The row's code and message are the same for both roles; failure_of turns them
                // into the exit status and console text that belong to this role.
                Failure expected = failure_of(row.code, row.message, role, last_name);
                EXPECT_EXIT(read(s, route, row), ::testing::ExitedWithCode(expected.status),
                            ::testing::Eq(expected.text));
            }
            // EXPECT_EXIT runs the read in a child process, so after a failing row the stream in
            // this process has not been moved and is still open.
            s.close();
        }
    }
}

// The order is that of the output against the answer: -1 when the output is smaller, 0 when equal,
// 1 when larger. It is decided by value, so signs, leading zeros and minus zero must not mislead
// it, and no length of digits may overflow it.
TEST_F(ReadersTest, CompareIntegerOfAnyLength) {
    // A one and 299 zeros, 300 digits in all. Its first 299 characters with a 1 put after them
    // differ from it in the last digit alone, which makes the output smaller by one and the order
    // -1.
    const std::string long_one = followed("1", 299, '0');
    const std::string million = std::string(1000000, '7');
    struct Row { const char* name; std::string output; std::string answer; IntegerForm form; int order; };
    // Length counts only after leading zeros are passed over. In a_million_digits_one_shorter the
    // output has 999999 digits and the answer a million behind one zero, hence -1. For two
    // negative numbers the rule turns round: -1000 is longer than -999 and therefore smaller.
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
                // This route reads both numbers first and compares them afterwards, with nothing
                // but what the pair has kept. In the row a_unit_past_the_digits_kept the output's
                // last 1 lies beyond those digits, yet the order must still be 1.
                read_integer_pair(output, answer, "sum", row.form, pair);
                EXPECT_EQ(compare_value(pair.output, pair.answer), row.order);
            }
            // Both streams must stand just past their numbers whatever the order is. A million
            // digits against "8" is settled by length, but the rest of the longer number still has
            // to be passed over, or the next read would begin inside it.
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
    // The stream holds two numbers parted by a blank: a plain 1, then 1 with 2100 zeros after the
    // point and a final 1.
    stream_of(s, "1 " + followed("1.", 2100, '0') + "1", role_output);
    read_real_value(s, "x", one);
    read_real_value(s, "x", past);
    // The digits kept of this number agree with those of a plain 1, so the cut mark is what tells
    // the two apart. The checks below depend on it, against a number and against a text alike.
    EXPECT_TRUE(past.cut);
    EXPECT_FALSE(value_is(past, 1));
    EXPECT_FALSE(value_is(past, "1"));
    // Both orders are tried because the cut value may stand on either side: a comparison that
    // minded the mark on one side only would get one of these two wrong.
    EXPECT_EQ(compare_value(past, one), 1);
    EXPECT_EQ(compare_value(one, past), -1);
    s.close();
}

// Code 1 is for two good integers that differ, 2 for a malformed or missing output, and 5, with
// true as the last field, for a fault of the answer. The answer's fault wins when both are bad:
// "1x" against "1.5" reports "1.5". Equal bytes do not excuse a bad form either: "007" against
// "007" fails under the strict form.
TEST_F(ReadersTest, SameIntegerFailures) {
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
    expect_pair_failures(rows, [](TestStream& output, TestStream& answer) {
        expect_same_integer(output, answer, "sum");
    });
    // Integers that differ past their heads: where they first differ, byte
    // for byte as written, sign and leading zeros counted.
    const std::string million = std::string(1000000, '9');
    // A message quotes at most 32 bytes of a number and puts three dots after them if there are
    // more. The sign is one of the 32, which is why 31 zeros follow it in minus_zeros.
    const std::string nines = "\"" + std::string(32, '9') + "...\"";
    const std::string zeros = "\"" + std::string(32, '0') + "...\"";
    const std::string minus_zeros = "\"-" + std::string(31, '0') + "...\"";
    const std::string differ = "sum: ";
    // The place is counted from 1 and added only when the quoted heads are alike. Where one number
    // ends first, it is the byte after that end: 40 nines against 41 give 41. In
    // after_fewer_leading_zeros the 41st byte is 5 on one side and still 0 on the other, so the
    // place is 41; a sign in front moves it to 42.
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
    // The lenient form is needed here: under the strict one the rows with leading zeros would fail
    // as malformed before anything was compared.
    expect_pair_failures(past_heads, [](TestStream& output, TestStream& answer) {
        expect_same_integer(output, answer, "sum", integer_lenient);
    });
    // The same read first and compared after, where the answer is kept
    // whole; a cut output's place is found among the digits it keeps.
    std::vector<PairFailure> past_heads_kept;
    // Of the rows above, last_of_a_million_digits is the only one whose answer is too long, so it
    // alone is left out.
    for (const PairFailure& row : past_heads) {
        if (row.answer.size() < 2048) past_heads_kept.push_back(row);
    }
    // The answer ends after 2000 nines while the output goes on, so they part at byte 2001.
    past_heads_kept.push_back({"a_million_digits_past_a_shorter_answer", million, std::string(2000, '9'), 1,
                               differ + nines + instead + nines + first_difference + "2001", false});
    // After 1000 nines on both sides the output has a 9 and the answer an 8, so they part at byte
    // 1001.
    past_heads_kept.push_back({"a_million_digits_parting_among_those_kept", million, std::string(1000, '9') + "8", 1,
                               differ + nines + instead + nines + first_difference + "1001", false});
    expect_pair_failures(past_heads_kept, [](TestStream& output, TestStream& answer) {
        static ValuePair pair;
        read_integer_pair(output, answer, "sum", integer_lenient, pair);
        expect_same_value(pair.output, pair.answer);
    });
    // A value kept for later is kept whole on the answer.
    std::vector<PairFailure> kept = rows;
    // An output too long to keep is cut and still compared, but an answer of 2048 digits is
    // refused while it is read, with code 5, although the output "1" is well formed and plainly
    // different.
    kept.push_back({"answer_too_long_to_keep", "1", std::string(2048, '1'), 5, "sum: " + long_number, true});
    // The form is given to read_integer_pair alone, so malformed and missing numbers must fail
    // there. Just the row of two good integers that differ gets as far as expect_same_value, whose
    // message must still begin with the name given at the read.
    expect_pair_failures(kept, [](TestStream& output, TestStream& answer) {
        static ValuePair pair;
        read_integer_pair(output, answer, "sum", integer_strict, pair);
        expect_same_value(pair.output, pair.answer);
    });
}


// ---- Many integers ----

TEST_F(ReadersTest, IntegersIntoTheJurysStorage) {
    TestStream s;
    std::int64_t values[5] = {};
    // The count is 5 and the range runs from 1 to 5 with both ends allowed. The line break after
    // the second number parts it from the third as a blank would.
    read_integers(stream_of(s, "3 1\n2 5 4", role_output), "p", values, 5, 1, 5);
    EXPECT_EQ(std::vector<std::int64_t>(values, values + 5), (std::vector<std::int64_t>{3, 1, 2, 5, 4}));
    s.close();
    struct Row { const char* name; std::string bytes; int code; std::string message; };
    // Numbering starts from the index in the name {"p", 2}: the first integer is p[2], the second
    // p[3] and the third p[4]. So the 9 in "1 9 2" is reported as p[3], and the x in "1 2 x", like
    // the number missing after "1 2", as p[4].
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
            EXPECT_EXIT(read_integers(s, {"p", 2}, read, 3, 0, 3), ::testing::ExitedWithCode(expected.status),
                        ::testing::Eq(expected.text));
            s.close();
        }
    }
}

// The range is 1 to 5 and -1 is the one value allowed outside it. It is matched by value and not
// by its bytes, so "-01" is taken for it under the lenient form.
TEST_F(ReadersTest, IntegerOrOneOtherValue) {
    struct Row { const char* name; std::string bytes; IntegerForm form; std::int64_t value; };
    for (Row row : {Row{"the_other", "-1", integer_strict, -1}, Row{"in_range", "3", integer_strict, 3},
                    Row{"lenient", "-01", integer_lenient, -1}}) {
        SCOPED_TRACE(row.name);
        TestStream s;
        EXPECT_EQ(read_integer_or(stream_of(s, row.bytes, role_output), "p", 1, 5, -1, row.form), row.value);
        s.close();
    }
    struct Failing { const char* name; std::string bytes; int code; std::string message; };
    // The whole token has to be the other value: "-12" begins like -1 but is judged as -12 and is
    // out of range. "-1.0" equals -1 as a real, yet it is not an integer and fails by its form.
    // The range message names 1 to 5 alone and does not mention -1.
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

}  // namespace
