// The tables of the texts: every text in both languages, English in plain
// ASCII, each shaped as its Russian twin where it is joined to its
// neighbours, and the language chosen read where a message is built.
#include <gtest/gtest.h>

#include <string>

#include "runner/runner_texts.h"
#include "runtime/texts.h"
#include "support/escaped.h"
#include "support/short_text_bytes.h"

namespace {

using test_support::bytes_of;

// A record of texts holds texts alone, so its fields are an array of them.
template <class Record>
constexpr int text_count = sizeof(Record) / sizeof(ShortText);
static_assert(sizeof(Texts) == text_count<Texts> * sizeof(ShortText), "Texts holds ShortText fields alone");
static_assert(sizeof(RunnerTexts) == text_count<RunnerTexts> * sizeof(ShortText),
              "RunnerTexts holds ShortText fields alone");

template <class Record>
const ShortText& text_at(const Record& table, int index) {
    return reinterpret_cast<const ShortText*>(&table)[index];
}

// What a text's edge is joined by: a blank, a comma, an opening or a closing
// parenthesis, a colon, or a letter or digit (anything else).
char edge_kind(unsigned char byte) {
    switch (byte) {
        case ' ': case ',': case '(': case ')': case ':': case '[': return static_cast<char>(byte);
        default: return 'a';
    }
}

// Every text of a pair of tables in both, English in printable ASCII, each
// shaped as its Russian twin where it is joined to its neighbours.
template <class Record>
void expect_twins(const Record& russian_table, const Record& english_table) {
    for (int i = 0; i < text_count<Record>; ++i) {
        const ShortText& russian = text_at(russian_table, i);
        const ShortText& english = text_at(english_table, i);
        const std::string where = "text " + std::to_string(i) + " (\"" + test_support::escaped(bytes_of(english)) + "\")";
        ASSERT_GT(russian.length, 0) << where << ": no Russian";
        ASSERT_GT(english.length, 0) << where << ": no English";
        EXPECT_EQ(edge_kind(russian.bytes[0]), edge_kind(english.bytes[0])) << where << ": its start";
        EXPECT_EQ(edge_kind(russian.bytes[russian.length - 1]), edge_kind(english.bytes[english.length - 1]))
            << where << ": its end";
        for (int at = 0; at < english.length; ++at) {
            EXPECT_TRUE(english.bytes[at] >= 0x20 && english.bytes[at] < 0x7F) << where << ": byte " << at;
            EXPECT_FALSE(is_outside(english, at)) << where << ": byte " << at;
        }
    }
}

TEST(Texts, EveryTextIsInBothTablesShapedAlike) { expect_twins(russian_texts, english_texts); }

TEST(Texts, EveryTextOfTheRunnerIsInBothTablesShapedAlike) { expect_twins(russian_runner_texts, english_runner_texts); }

TEST(Texts, TheChosenLanguageIsReadWhereAMessageIsBuilt) {
    const ShortText comment = text_missing_file + text_blank;
    use_language(language_english);
    const ShortText english = text_wrong_answer + text_blank + text_missing_file;
    use_language(language_russian);
    EXPECT_EQ(bytes_of(english), "WA Wrong answer Missing file ");
    EXPECT_EQ(bytes_of(text_wrong_answer), bytes_of(russian_texts.wrong_answer));
    EXPECT_EQ(bytes_of(comment), bytes_of(russian_texts.missing_file) + " ");
}

// The runner's texts follow the runtime's choice, as the runtime's own do.
TEST(Texts, TheRunnersTextsFollowTheChosenLanguage) {
    use_language(language_english);
    const ShortText english = text_runner_interactor + text_runner_exit_code + text_silent_solution;
    use_language(language_russian);
    const ShortText russian = text_runner_first + text_runner_first_neither;
    EXPECT_EQ(bytes_of(english), "Interactor: exit code Solution silent for more than ");
    EXPECT_EQ(bytes_of(russian), bytes_of(russian_runner_texts.first) + bytes_of(russian_runner_texts.first_neither));
}

}  // namespace
