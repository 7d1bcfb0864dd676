// The readers of reals (runtime/readers/reals.cpp): within a tolerance,
// correctly rounded, in a range, and the jury's ranges and tolerances.
#include "readers_table.h"

#include "real_tokens.h"
#include "runtime/readers/toolbox.h"
#include "runtime/reals/short_reals.h"
#include "support/usable_kernels.h"

namespace {

using namespace readers_table;
using namespace test_support::texts;
using test_support::bytes_of;
using test_support::cp866;
using test_support::named;
using test_support::twin;

// ---- Reals ----

TEST_F(ReadersTest, RealWithinIsDecidedOnTheDecimals) {
    // A null bound means that this kind of tolerance is not given. With both null only equal
    // values pass.
    const char* none = nullptr;
    const std::string third = followed("0.", 300, '3');
    const std::string million_zeros = std::string(1000000, '0');
    // Bounds are kept as text, so "1e-6" means exactly that decimal and not the double nearest to
    // it.
    struct Row { const char* name; std::string output; std::string answer; const char* absolute; const char* relative; bool within; };
    // The bound itself is inside: 0.100001 - 0.1 is exactly 1e-6 and passes, and one more unit far
    // to the right fails. A relative bound scales with the answer: 100 * 1e-6 = 1e-4. With both
    // given the wider decides: for 2000 the relative one allows 2e-3, so a difference of 1e-3
    // passes although the absolute one is 1e-6. With answer and bound both 1e-6 the interval
    // starts at exactly 0, so the smallest negative value is out.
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
    // One pair serves all rows, so each read has to replace whatever a longer or larger value left
    // there before.
    static ValuePair pair;
    for (const Row& row : rows) {
        for (const char* ending : endings)
        for (Route route : routes) {
            SCOPED_TRACE(row_trace(row.name, ending) + ", " + route_name(route));
            TestStream output;
            TestStream answer;
            open_pair(output, row.output, answer, row.answer, ending);
            Tolerance allowed = tolerance(row.absolute, row.relative);
            // Comparing in one call and reading both values first must give the same verdict for
            // each row.
            if (route == one_call) {
                EXPECT_EQ(real_within(output, answer, "x", allowed), row.within);
            } else {
                read_real_pair(output, answer, "x", pair);
                EXPECT_EQ(value_within(pair.output, pair.answer, allowed), row.within);
            }
            // Checked for rows that are not within as well: a false verdict is a returned value,
            // not the end of the run, and both tokens must be consumed by then.
            EXPECT_TRUE(output.only_blanks_left());
            EXPECT_TRUE(answer.only_blanks_left());
            output.close();
            answer.close();
        }
    }
}

TEST_F(ReadersTest, MalformedRealsFollowTheRole) {
    // Each entry breaks the grammar in its own way: no digit at all, an exponent without digits, a
    // second point, a comma, a hexadecimal form, or a word such as "nan" that C's strtod would
    // accept.
    const char* const malformed[] = {"nan", "inf", "-inf", "0x1p3", "1,5", ".", "1e", "1e+", "-", "1.5.5", "e5"};
    for (const char* bytes : malformed) {
        SCOPED_TRACE(bytes);
        // The message quotes the whole token, not just the part up to the first bad character:
        // "1.5.5" appears in full.
        std::string message = "x: " + expected_real + instead + "\"" + bytes + "\"";
        for (StreamRole role : {role_output, role_answer}) {
            TestStream s;
            stream_of(s, bytes, role);
            // The text stays the same for both roles, and failure_of settles which status and
            // heading go with it, so a malformed answer is not blamed on the output.
            Failure expected = failure_of(2, message, role, last_name);
            EXPECT_EXIT(read_real(s, "x"), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            s.close();
        }
    }
}

TEST_F(ReadersTest, CloseRealFailures) {
    // Both bounds are 1e-6, so the relative one takes over as soon as the answer's size exceeds 1.
    const Tolerance six = tolerance("1e-6", "1e-6");
    // The last field is true in just those rows where the answer is at fault, the ones with status
    // 5. In the third row the bound made for the answer is 2000 * 1e-6 = 2e-3, and the difference
    // of 2.1e-3 exceeds it, so the message gives both the tolerance and the bound it led to. In
    // the second row the excess lies some 3000 digits out, so the message says only that the
    // difference is larger and gives no figure. Its token is cut after 8 + 24 = 32 characters.
    const std::vector<PairFailure> rows = {
        {"outside", "0.2", "0.1", 1, "x[2]: \"0.2\"" + instead + "\"0.1\"" + twin(", разность 1e-1 больше допуска 1e-6"),
         false},
        {"a_speck_outside_past_the_digits_kept", followed("0.100001", 3000, '0') + "1", "0.1", 1,
         "x[2]: \"0.100001" + std::string(24, '0') + "...\"" + instead + "\"0.1\"" +
             twin(", разность больше допуска 1e-6"),
         false},
        {"outside_the_bound_made_for_the_answer", "-2000.0021", "-2000", 1,
         "x[2]: \"-2000.0021\"" + instead + "\"-2000\"" +
             twin(", разность 2.1e-3 больше допуска 1e-6 (для этого ответа 2e-3)"),
         false},
        {"output_missing", "  ", "0.1", 2, "x[2]: " + expected_real + instead + end_of_file, false},
        {"answer_too_long", "1", followed("0.", 3000, '1'), 5, "x[2]: " + long_number, true},
        {"answer_exponent_too_large", "1", "1e9999999999999999999", 5, "x[2]: " + long_number, true},
        {"answer_nan", "1", "nan", 5, "x[2]: " + expected_real + instead + "\"nan\"", true},
    };
    // The name is given as {"x", 2} and must come out as "x[2]" at the head of each message.
    expect_pair_failures(rows, [&](TestStream& output, TestStream& answer) {
        expect_close_real(output, answer, {"x", 2}, six);
    });
    // An answer of as many digits as a Decimal holds: under an absolute
    // bound alone, only the room its interval needs refuses it.
    const Tolerance absolute = tolerance("1e-6", nullptr);
    // One digit fewer is still accepted: RealWithinIsDecidedOnTheDecimals compares an answer of
    // 2047 digits under the same bound and gets a plain false. Together the two rows fix the limit
    // from both sides.
    expect_pair_failures({
        {"interval_of_2048_digits", "1", followed("0.", 2048, '1'), 5, "x[2]: " + long_number, true},
    }, [&](TestStream& output, TestStream& answer) {
        expect_close_real(output, answer, {"x", 2}, absolute);
    });
    // An exponent past 10^18 in size, on either side of zero: under a
    // relative bound alone, only the answer's exponent refuses it.
    const Tolerance relative = tolerance(nullptr, "1e-6");
    // The limit applies to the value, not to the exponent as written: 0.1e-1000000000000000000
    // equals 1e-1000000000000000001 and is refused, while 10e999999999999999999 equals
    // 1e1000000000000000000 and passes in the test of real_within.
    expect_pair_failures({
        {"answer_exponent_past_its_limit", "1", "1e1000000000000000001", 5, "x[2]: " + long_number, true},
        {"answer_exponent_past_its_limit_below_zero", "1", "1e-1000000000000000001", 5, "x[2]: " + long_number, true},
        {"answer_exponent_past_its_limit_written_otherwise", "1", "0.1e-1000000000000000000", 5,
         "x[2]: " + long_number, true},
    }, [&](TestStream& output, TestStream& answer) {
        expect_close_real(output, answer, {"x", 2}, relative);
    });
    // The same rows again, with reading and comparing apart. Missing, malformed or oversized
    // values have to fail with the same status and text as in the single call.
    expect_pair_failures(rows, [&](TestStream& output, TestStream& answer) {
        static ValuePair pair;
        read_real_pair(output, answer, {"x", 2}, pair);
        // No name is passed here, yet the message must still begin with "x[2]", so the values have
        // to carry the name they were read under.
        expect_close_value(pair.output, pair.answer, six);
    });
}

// Values beyond the doubles are no failure for a read without a range: too large gives an
// infinity, too small gives a zero, and both keep the sign of the token.
TEST_F(ReadersTest, ReadRealIsCorrectlyRounded) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Row { const char* name; std::string bytes; double value; };
    // 9007199254740993 is 2^53 + 1, halfway between the doubles ending in 992 and 994, and the tie
    // goes to the even one, 992. A single 1 after 2000 more zeros puts the value above the tie, so
    // 994 is due: digits that far out may not be dropped unseen. In the last row a 1 with a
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
        EXPECT_EQ(value, row.value);
        // EXPECT_EQ holds 0.0 and -0.0 equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(value), std::signbit(row.value));
        s.close();
    }
}

// The range is closed at both ends and compared with the decimal value before any rounding.
// 1.00000000000000000000001 becomes 1.0 as a double and would slip into [0, 1] if the double were
// compared.
TEST_F(ReadersTest, RealInARangeIsJudgedOnItsDecimals) {
    // Status 0 means that the value is returned, 1 that it is out of range, 2 that it is no real.
    // The value field counts only with status 0, and rows that give no bounds use [0, 1].
    struct Row {
        const char* name; std::string bytes; int status; double value;
        const char* low = "0"; const char* high = "1";
    };
    // The rows with the range [-2, -1] guard the comparison of negatives, where the larger size is
    // the smaller value: -0.5 lies above the range and -2.5 below it.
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
    // Both routes behind one signature. On the second one the range must be checked before
    // value_double, since rounding loses what the check depends on.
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
                // The closing bracket is added here, and out_of_range comes before the bounds, so
                // the two bounds appear in the message just as the jury wrote them.
                std::string range = std::string(row.low) + ", " + row.high + "]";
                std::string message = row.status == 1 ? "p: \"" + row.bytes + "\"" + out_of_range + range
                                                      : "p: " + expected_real + instead + "\"" + row.bytes + "\"";
                Failure expected = failure_of(row.status, message, role, last_name);
                // The read runs in a child process, so the stream in this process stays unread and
                // can be closed as usual.
                EXPECT_EXIT(read(s, route, row), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            }
            s.close();
        }
    }
}

// The stream holds a proper "5" in the output's role, and still every case ends with status 5: a
// bad range is reported for what it is, whatever was read.
TEST_F(ReadersTest, ARangeOfTheJurysThatIsNoneIsACheckerError) {
    TestStream s;
    stream_of(s, "5", role_output);
    const std::string bad_range = cp866("Неверный диапазон ");
    // 5 is outside [2, 1] by any reading, but the message must name the range and not the value.
    // The three cases all start from the same unread "5", because each one runs in a process of
    // its own.
    EXPECT_EXIT(read_integer(s, "n", 2, 1), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, bad_range + "2, 1")));
    EXPECT_EXIT(read_real(s, "x", "1", "0.5"), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, bad_range + "1, 0.5")));
    // A bound that is no real is named alone, without the other bound: "1x" and not "0, 1x".
    EXPECT_EXIT(read_real(s, "x", "0", "1x"), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, bad_range + "1x")));
    s.close();
}

// "j" in [i + 1, n] with the output's own i = n: the output's fault, a wrong
// answer naming the value; on the answer still the jury's.
TEST_F(ReadersTest, ARangeTheOutputMadeEmptyIsItsFault) {
    static NumberValue value;
    auto read = [](TestStream& s, Route route) {
        // The first 5 is valid for i in [1, 5] and makes the lower bound of j 6, so the range [6,
        // 5] holds no value.
        std::int64_t i = read_integer(s, "i", 1, 5);
        if (route == one_call) return read_integer(s, "j", i + 1, 5);
        read_integer_value(s, "j", value);
        // Here the value is read without a range and meets the empty one only on conversion. The
        // result must be the same as from the single call.
        return value_integer(value, i + 1, 5);
    };
    for (Route route : routes)
    for (StreamRole role : {role_output, role_answer}) {
        SCOPED_TRACE(route_name(route));
        TestStream s;
        stream_of(s, "5 5", role);
        // The bounds 6, 5 are in reverse order just as 2, 1 in the test above, which ends with
        // status 5. There nothing had been read from the output before; here i came from it, so
        // the output gets status 1 and the message quotes the second 5. On the answer the status
        // is 5 and the text is that of a bad range, so the expected failure is written out instead
        // of being made by failure_of.
        const Failure expected = role == role_output
                                     ? failure_of(1, "j: \"5\"" + out_of_range + "6, 5]", role, last_name)
                                     : Failure{5, console(checker_error, cp866("Неверный диапазон ") + "6, 5")};
        EXPECT_EXIT(read(s, route), ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
        s.close();
    }
}

TEST_F(ReadersTest, ToleranceTextThatIsNoRealIsACheckerError) {
    // "-1e-6" is a well-formed real and is still refused, since a tolerance may not be negative.
    // The run ends while the tolerance is being built, before any stream is involved.
    EXPECT_EXIT(tolerance("-1e-6", nullptr), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, cp866("Неверный допуск ") + "-1e-6")));
    EXPECT_EXIT(tolerance(nullptr, "1e-6x"), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, cp866("Неверный допуск ") + "1e-6x")));
}

// read_real's way at hand held to the exact way: a token followed by a
// blank is in the way at hand's reach, the same token at the end of its file
// is not. With each kernel, the two give the same double, to the bit and
// the sign, and a token out of the grammar or the range ends the run alike.
TEST_F(ReadersTest, RealAtHandGivesWhatTheExactWayGives) {
    // Chosen edge cases come first, then random tokens, whose number is 2000 divided by
    // random_share.
    std::vector<std::string> tokens = real_tokens::edges();
    for (const std::string& token : real_tokens::random_tokens(2000 / real_tokens::random_share, 42)) tokens.push_back(token);
    static runtime_detail::Decimal value;
    static runtime_detail::Decimal low;
    static runtime_detail::Decimal high;
    // The bounds are parsed here so that the test can judge each token by itself. Without them the
    // expected outcomes below would mean nothing, hence an assertion that stops the test.
    ASSERT_TRUE(runtime_detail::parse_decimal(real_tokens::low, low) && runtime_detail::parse_decimal(real_tokens::high, high));
    for (const runtime_detail::ShortRealKernel& kernel : test_support::usable_kernels(runtime_detail::short_real_kernels())) {
        SCOPED_TRACE(kernel.name);
        // If the kernel could not be forced, the loop would test another one under this name, so
        // the test stops.
        ASSERT_TRUE(runtime_detail::force_short_reals(kernel.name));
        // Each check of an ending run costs a process, so the two kinds are counted apart and only
        // the first ending_runs of each are tried, anew for every kernel.
        int refused = 0;
        int outside = 0;
        for (const std::string& token : tokens) {
            SCOPED_TRACE(token);
            const bool real = runtime_detail::parse_decimal(token.c_str(), value);
            // The value may be compared only if the token was parsed, and the && keeps this order.
            const bool inside = real && runtime_detail::within_bounds(value, false, low, high);
            TestStream reachable;
            TestStream exact;
            // The two streams differ only in the blank after the token, which decides the way
            // taken.
            stream_of(reachable, token + " ", role_output);
            stream_of(exact, token, role_output);
            if (inside) {
                double at_hand = read_real(reachable, "x", real_tokens::low, real_tokens::high);
                double read_exactly = read_real(exact, "x", real_tokens::low, real_tokens::high);
                // The bytes are compared because == would hold 0.0 and -0.0 equal.
                EXPECT_EQ(std::memcmp(&at_hand, &read_exactly, sizeof at_hand), 0) << at_hand << " " << read_exactly;
            } else if (!real && refused++ < real_tokens::ending_runs) {
                // Only the status is compared: the empty pattern matches any text.
                EXPECT_EXIT(read_real(reachable, "x", real_tokens::low, real_tokens::high), ::testing::ExitedWithCode(2), "");
            } else if (real && outside++ < real_tokens::ending_runs) {
                EXPECT_EXIT(read_real(reachable, "x", real_tokens::low, real_tokens::high), ::testing::ExitedWithCode(1), "");
            }
            if (real) {
                // Without a range, beyond the doubles and below them too.
                reachable.close();
                exact.close();
                // Both streams start over, since the reads above may have consumed the token. A
                // line end follows it this time instead of a space, and without a range the
                // outcome may also be an infinity or a zero.
                double at_hand = read_real(stream_of(reachable, token + "\n", role_output), "x");
                double read_exactly = read_real(stream_of(exact, token, role_output), "x");
                EXPECT_EQ(std::memcmp(&at_hand, &read_exactly, sizeof at_hand), 0) << at_hand << " " << read_exactly;
            }
            reachable.close();
            exact.close();
        }
    }
}

// A stream kept to its lines (read_by_lines): the ways at hand of an integer
// and of a real skip no line end, though the next line's value is at hand,
// and the value missing from its line fails at once, as the exact way says.
TEST_F(ReadersTest, WaysAtHandKeepToTheLinesOfAStreamReadByLines) {
    const std::string end_of_line = cp866("конца строки");
    // 2.5 lies within [0, 9], so nothing but the line end can make the second read fail.
    auto real_then_next = [](TestStream& s) {
        read_by_lines(s);
        read_real(s, "x");
        read_real(s, "y", "0", "9");
    };
    // The same for integers: both values lie within 0 to 9, so the range cannot be the cause of
    // the failure.
    auto integer_then_next = [](TestStream& s) {
        read_by_lines(s);
        read_integer(s, "x", 0, 9);
        read_integer(s, "y", 0, 9);
    };
    TestStream s;
    // The 64 blanks keep 2.5 away from the end of the file, where the way at hand would not be
    // taken and the test would prove nothing about it.
    stream_of(s, "1.5\n2.5 " + std::string(64, ' '), role_output);
    // The name in the message is y: x was read from the first line without trouble, and a read
    // that skipped the line end would return 2.5 and not fail at all.
    Failure real = failure_of(2, "y: " + expected_real + instead + end_of_line, role_output, last_name);
    EXPECT_EXIT(real_then_next(s), ::testing::ExitedWithCode(real.status), ::testing::Eq(real.text));
    s.close();
    stream_of(s, "1\n2 " + std::string(64, ' '), role_output);
    Failure integer = failure_of(2, "y: " + expected_integer + instead + end_of_line, role_output, last_name);
    EXPECT_EXIT(integer_then_next(s), ::testing::ExitedWithCode(integer.status), ::testing::Eq(integer.text));
    s.close();
    // Beside an answer: the output's line holds one value, the answer's two.
    const Tolerance exact = tolerance("0", nullptr);
    auto pairs_then_next = [&exact](TestStream& output, TestStream& answer, bool reals) {
        // Only the output is kept to its lines. The answer has both values on one line, so the
        // second is there to be read while the output has reached the end of its line.
        read_by_lines(output);
        if (reals) {
            real_within(output, answer, "x", exact);
            real_within(output, answer, "y", exact);
        } else {
            expect_same_integer(output, answer, "x");
            expect_same_integer(output, answer, "y");
        }
    };
    TestStream answer;
    for (bool reals : {true, false}) {
        SCOPED_TRACE(reals ? "reals" : "integers");
        open_pair(s, reals ? "1.5\n2.5" : "1\n2", answer, reals ? "1.5 2.5" : "1 2", std::string(64, ' ').c_str());
        // The missing value is the output's, so the failure is formed for role_output, although
        // the answer is read in the same call.
        Failure pair = failure_of(2, "y: " + (reals ? expected_real : expected_integer) + instead + end_of_line,
                                  role_output, last_name);
        EXPECT_EXIT(pairs_then_next(s, answer, reals), ::testing::ExitedWithCode(pair.status), ::testing::Eq(pair.text));
        s.close();
        answer.close();
    }
}

}  // namespace
