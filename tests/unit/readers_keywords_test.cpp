// The readers of the jury's keywords (runtime/readers/keywords.cpp).
#include "readers_table.h"

namespace {

using namespace readers_table;
using namespace test_support::texts;
using test_support::bytes_of;
using test_support::cp866;
using test_support::named;
using test_support::twin;

// ---- Keywords ----

TEST_F(ReadersTest, KeywordInAnyLetterCaseOrExactly) {
    // The fixed head of every refusal here: the words offered, then the separator. A failing row
    // adds what was found, either the token in quotes or end_of_file.
    const std::string yes_or_no = "k: " + cp866("ожидалось ") + "YES" + cp866(" или ") + "NO" + instead;
    // An index of -1 marks a row that must end the run with the message; any other index is the
    // position of the matched word in {"YES", "NO"}.
    struct Row { const char* name; std::string bytes; LetterCase letter_case; int index; std::string message; };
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
            // A match must also consume the token. In the row "no\x1ax" the word ends at byte 26,
            // and the stream counts as finished although an x follows.
            if (row.index >= 0) {
                EXPECT_EQ(read_keyword(s, "k", {"YES", "NO"}, row.letter_case), row.index);
                EXPECT_TRUE(s.only_blanks_left());
            } else {
                // The row is stated as a failure with status 2, and failure_of turns it into the
                // status and text due for the role. A long token is cut in the message: "YES" and
                // 29 more letters make 32 characters, then the dots.
                Failure expected = failure_of(2, row.message, role, last_name);
                EXPECT_EXIT(read_keyword(s, "k", {"YES", "NO"}, row.letter_case),
                            ::testing::ExitedWithCode(expected.status), ::testing::Eq(expected.text));
            }
            s.close();
        }
    }
    // A word that begins another, and a list of three in the message.
    TestStream s;
    // "a" stands first in the list and begins "ab", yet the first read must give 1: the whole
    // token is compared, not its beginning.
    stream_of(s, "ab a abc", role_output);
    EXPECT_EQ(read_keyword(s, "k", {"a", "ab"}), 1);
    EXPECT_EQ(read_keyword(s, "k", {"a", "ab"}), 0);
    // A word ends where its zero is, whatever bytes lie after it.
    static const char no_and_more[] = "NO\0NO";
    // The explicit length, 6 - 1 = 5, keeps the inner zero byte and drops only the literal's own
    // terminator. The token is thus five bytes long while the word offered is "NO", so they
    // differ.
    stream_of(s, std::string(no_and_more, sizeof no_and_more - 1) + " ", role_output);
    EXPECT_EXIT(read_keyword(s, "k", {no_and_more}), ::testing::ExitedWithCode(2),
                ::testing::Eq(console(presentation_error, "k: " + cp866("ожидалось ") + "NO" + instead + "\"NO\\x00NO\"")));
    s.close();
    stream_of(s, "ab a abc", role_output);
    // These two reads run in the test's own process and move past "ab" and "a", which leaves "abc"
    // as the next token for the read that must fail.
    read_keyword(s, "k", {"a", "ab"});
    read_keyword(s, "k", {"a", "ab"});
    std::string three = "k: " + cp866("ожидалось ") + "a, ab" + cp866(" или ") + "b" + instead + "\"abc\"";
    EXPECT_EXIT(read_keyword(s, "k", {"a", "ab", "b"}), ::testing::ExitedWithCode(2),
                ::testing::Eq(console(presentation_error, three)));
    s.close();
    // Letters at the ends of the alphabet in any case, as the word has them.
    stream_of(s, "yez Az azA", role_output);
    // No letter case is passed in these calls, so they also pin the default, which accepts any
    // case.
    EXPECT_EQ(read_keyword(s, "k", {"YEZ"}), 0);
    EXPECT_EQ(read_keyword(s, "k", {"aZ"}), 0);
    EXPECT_EQ(read_keyword(s, "k", {"x", "AZa"}), 1);
    s.close();
    // As many words as a list may hold, the last of them matched; one more
    // is the jury's fault.
    stream_of(s, "w63 w63", role_output);
    // Indexes run from 0, so the 64th word, "w63", gives 63.
    EXPECT_EQ(read_keyword(s, "k", {
        "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15",
        "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29",
        "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43",
        "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57",
        "w58", "w59", "w60", "w61", "w62", "w63"}), 63);
    // The second "w63" is still unread and stands in this list too, yet the list of 65 words ends
    // the run with status 5 instead of matching it.
    EXPECT_EXIT(read_keyword(s, "k", {
        "w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10", "w11", "w12", "w13", "w14", "w15",
        "w16", "w17", "w18", "w19", "w20", "w21", "w22", "w23", "w24", "w25", "w26", "w27", "w28", "w29",
        "w30", "w31", "w32", "w33", "w34", "w35", "w36", "w37", "w38", "w39", "w40", "w41", "w42", "w43",
        "w44", "w45", "w46", "w47", "w48", "w49", "w50", "w51", "w52", "w53", "w54", "w55", "w56", "w57",
        "w58", "w59", "w60", "w61", "w62", "w63", "w64"}), ::testing::ExitedWithCode(5),
                ::testing::Eq(console(checker_error, cp866("Больше 64 ключевых слов"))));
    s.close();
}

}  // namespace
