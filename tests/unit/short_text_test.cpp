#include <gtest/gtest.h>

#include <string>

#include "runtime/comment.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"
#include "support/short_text_bytes.h"

namespace {

using test_support::bytes_of;
using test_support::outside_string;

TEST(ShortText, JoiningKeepsTheFirst255Bytes) {
    ShortText left = outside_string(std::string(200, 'a'));
    // The first 200 bytes leave room for 55 of the 100 that follow.
    ShortText joined = left + outside_string(std::string(100, 'b'));
    EXPECT_EQ(bytes_of(joined), std::string(200, 'a') + std::string(55, 'b'));
    EXPECT_EQ(bytes_of(outside_string(std::string(300, 'c'))), std::string(255, 'c'));
    EXPECT_EQ(bytes_of(outside_text(std::string(256, 'd').c_str())), std::string(255, 'd'));
}

TEST(ShortText, JoiningKeepsTheOriginOfEachByte) {
    ShortText joined = text_missing_file + outside_string("x.txt") + text_blank;
    int at = static_cast<const ShortText&>(text_missing_file).length;
    EXPECT_FALSE(is_outside(joined, at - 1));
    for (int i = at; i < at + 5; ++i) EXPECT_TRUE(is_outside(joined, i)) << i;
    EXPECT_FALSE(is_outside(joined, at + 5));
}

// A judge's name is known as a name where it was put in: the join moves its
// mark with its bytes, the cut at 255 shortens it, and a name that the cut
// leaves out is gone.
TEST(ShortText, NameMarksMoveWithTheirBytes) {
    ShortText name = outside_string("abc");
    mark_name(name, 0, 3, 2, 5);
    const ShortText filler = outside_string(std::string(253, 'f'));
    struct Row {
        const char* name;
        ShortText text;
        std::string marks;  // "argument from start length" for each mark
    };
    const Row rows[] = {
        {"joined_after_a_text", text_blank + text_blank + name + text_blank, "2 5 2 3;"},
        {"two_names_kept_apart", name + text_blank + name, "2 5 0 3;2 5 4 3;"},
        {"cut_inside_the_name", filler + name, "2 5 253 2;"},
        {"left_out_by_the_cut", filler + text_blank + text_blank + name, ""},
        {"value_of_the_same_bytes_is_no_name", outside_string("abc") + text_blank + name, "2 5 4 3;"},
    };
    for (const Row& row : rows) {
        std::string marks;
        for (int n = 0; n < row.text.name_count; ++n) {
            const platform::NameSpan& span = row.text.names[n];
            marks += std::to_string(span.argument) + " " + std::to_string(span.from) + " " +
                     std::to_string(span.start) + " " + std::to_string(span.length) + ";";
        }
        EXPECT_EQ(marks, row.marks) << row.name;
    }
}

TEST(ShortText, EqualityLooksAtLengthAndBytesOnly) {
    EXPECT_TRUE(outside_string("ok") == text_ok);
    EXPECT_FALSE(outside_string("ok ") == text_ok);
    EXPECT_FALSE(outside_string("oK") == text_ok);
    EXPECT_TRUE(ShortText{} == outside_string(""));
}

TEST(ShortText, DecimalFormIsShortestWithMinusSign) {
    struct Row { long long number; const char* text; };
    // The lowest long long has no positive counterpart, so a conversion that negates first would
    // overflow on the last row.
    for (Row row : {Row{0, "0"}, Row{7, "7"}, Row{-7, "-7"}, Row{121, "121"}, Row{-134, "-134"},
                    Row{-9223372036854775807LL - 1, "-9223372036854775808"}}) {
        EXPECT_EQ(bytes_of(decimal_text(row.number)), row.text);
    }
}

TEST(ShortText, OwnTextsAreCodePage866Bytes) {
    EXPECT_EQ(bytes_of(text_checker_error), "\x8E\x98\x88\x81\x8A\x80");
    EXPECT_EQ(bytes_of(text_wrong_answer), "WA \x8D\xA5\xA2\xA5\xE0\xAD\xEB\xA9 \xAE\xE2\xA2\xA5\xE2");
    EXPECT_EQ(bytes_of(text_instead), " \xA2\xAC\xA5\xE1\xE2\xAE ");
    EXPECT_EQ(bytes_of(cp866("Ёё")), "\xF0\xF1");
    EXPECT_EQ(bytes_of(text_line_end), "\r\n");
}

// A comment of outside bytes, as the jury's texts and a test file's make.
Comment outside(const std::string& bytes) {
    Comment comment;
    append_outside(comment, bytes.c_str());
    return comment;
}

// A comment holds 4096 bytes and is cut between characters: the outside
// bytes of a UTF-8 character that the cut would split go with the rest of
// it, while the program's own bytes, and outside bytes that are no UTF-8,
// are each a character. Once cut, it takes nothing more.
TEST(Comment, IsCutAt4096BytesBetweenCharacters) {
    const std::string filler(4093, 'a');
    struct Row {
        const char* name;
        Comment text;
        std::string bytes;
    };
    const Row rows[] = {
        {"longer_than_a_short_text", outside(std::string(300, 'a')), std::string(300, 'a')},
        {"cut_at_4096", outside(std::string(5000, 'a')), std::string(4096, 'a')},
        {"character_that_fits_whole", outside(filler + "\u2264b"), filler + "\u2264"},
        {"two_byte_character_split", outside(filler + "aa\u00E9"), filler + "aa"},
        {"three_byte_character_one_byte_kept", outside(filler + "aa\u2264"), filler + "aa"},
        {"three_byte_character_two_bytes_kept", outside(filler + "a\u2264"), filler + "a"},
        {"four_byte_character_three_bytes_kept", outside(filler + "\U0001F600"), filler},
        {"program_byte_before_a_continuation_byte", outside(filler + "aa") + cp866("т") + outside("\x89"),
         filler + "aa\xE2"},
        {"continuation_byte_without_a_lead", outside(filler + "aaa\x89"), filler + "aaa"},
        {"nothing_after_the_cut", outside(filler + "aa\u00E9") + outside("b"), filler + "aa"},
        {"short_text_joined", outside(filler) + (text_blank + outside_string("xyz")), filler + " xy"},
    };
    for (const Row& row : rows) EXPECT_EQ(bytes_of(row.text), row.bytes) << row.name;
}

// A head is cut between characters as a comment is: an outside UTF-8
// character that the cut would split goes whole, a program's byte and an
// outside byte that is no UTF-8 are each a character.
TEST(Comment, ShortHeadIsCutBetweenCharacters) {
    const std::string filler(253, 'a');
    struct Row {
        const char* name;
        Comment text;
        int most;
        std::string bytes;
    };
    const Row rows[] = {
        {"character_that_fits_whole", outside(filler + "\u00E9b"), 255, filler + "\u00E9"},
        {"two_byte_character_split", outside(filler + "a\u00E9"), 255, filler + "a"},
        {"three_byte_character_split", outside(filler + "\u2264"), 255, filler},
        {"four_byte_character_split", outside(filler.substr(1) + "\U0001F600"), 255, filler.substr(1)},
        {"no_utf8_byte_kept", outside(filler + "a\xC3" "b"), 255, filler + "a\xC3"},
        {"program_byte_before_a_continuation_byte", outside(filler + "a") + cp866("т") + outside("\x89"), 255,
         filler + "a\xE2"},
        {"console_room", outside(filler.substr(3) + "\u00E9"), 251, filler.substr(3)},
        {"shorter_than_the_room", outside("ab\u00E9"), 251, "ab\u00E9"},
    };
    for (const Row& row : rows) EXPECT_EQ(bytes_of(short_head(row.text, row.most)), row.bytes) << row.name;
}

// The classic checker's 255 bytes of a comment are a ShortText's: the bytes,
// their origins and the names within them.
TEST(Comment, ShortHeadIsTheShortTextOfTheFirst255Bytes) {
    ShortText name = outside_string("abc");
    mark_name(name, 0, 3, 2, 5);
    Comment comment = Comment(outside_string(std::string(253, 'f')) + cp866("д")) + name;
    EXPECT_EQ(comment.length, 257);
    ASSERT_EQ(comment.name_count, 1);
    EXPECT_EQ(comment.names[0].start, 254);
    EXPECT_EQ(comment.names[0].length, 3);
    const ShortText head = short_head(comment);
    EXPECT_EQ(bytes_of(head), std::string(253, 'f') + "\xA4" "a");
    EXPECT_TRUE(is_outside(head, 252));
    EXPECT_FALSE(is_outside(head, 253));
    EXPECT_TRUE(is_outside(head, 254));
    ASSERT_EQ(head.name_count, 1);
    EXPECT_EQ(head.names[0].start, 254);
    EXPECT_EQ(head.names[0].length, 1);
    // A name past the first 255 bytes is a comment's alone.
    const Comment later = Comment(outside_string(std::string(255, 'f'))) + name;
    EXPECT_EQ(later.names[0].start, 255);
    EXPECT_EQ(short_head(later).name_count, 0);
}

}  // namespace
