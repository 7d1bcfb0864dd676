// Texts for messages, the judge's flags and a score
// (runtime/readers/values.cpp, runtime/readers/flags.cpp).
#include "readers_table.h"

namespace {

using namespace readers_table;
using namespace test_support::texts;
using test_support::bytes_of;
using test_support::cp866;
using test_support::named;
using test_support::twin;

// ---- Texts, flags, a score ----

TEST_F(ReadersTest, TextsForMessages) {
    EXPECT_EQ(bytes_of(real_text(0.1)), "0.1");
    EXPECT_EQ(bytes_of(real_text(-1e300)), "-1e+300");
    EXPECT_EQ(bytes_of(integer_text(std::numeric_limits<long long>::min())), "-9223372036854775808");
    ShortText sign = jury_text("≤");
    EXPECT_EQ(bytes_of(sign), "≤");
    for (int i = 0; i < sign.length; ++i) EXPECT_TRUE(is_outside(sign, i));
    // One call joins the pieces; the program's own text keeps its code page
    // 866 bytes and its origin, and a jury's string is taken whole.
    Comment joined = message(::cp866("случай "), 3, ": ", -2.5, " ≤ ", 18446744073709551615ull, ' ', 'x',
                               std::int64_t{-9223372036854775807 - 1});
    EXPECT_EQ(bytes_of(joined), cp866("случай ") + "3: -2.5 ≤ 18446744073709551615 x-9223372036854775808");
    EXPECT_FALSE(is_outside(joined, 0));
    EXPECT_TRUE(is_outside(message("≤", 'x'), 3));
    EXPECT_EQ(message(std::string(300, 'a').c_str()).length, 300);
}

TEST_F(ReadersTest, ACheckerHasNoFlags) {
    EXPECT_EQ(judge_flags().count, 0);
    Tolerance fallback = tolerance("1e-3", nullptr);
    Tolerance judged = judge_tolerance(fallback);
    EXPECT_TRUE(judged.has_absolute);
    EXPECT_FALSE(judged.has_relative);
}

TEST_F(ReadersTest, ScoreAsPartialCredit) {
    // finish(verdict_ok) looks for extra output in the global output stream.
    output_stream.set_end(true);
    struct Row { long long points; long long maximum; int status; std::string text; };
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
        EXPECT_EXIT(finish_with_score(row.points, row.maximum, outside_text("c")), ::testing::ExitedWithCode(row.status),
                    ::testing::Eq(row.text));
    }
    output_stream.set_end(false);
}

}  // namespace
