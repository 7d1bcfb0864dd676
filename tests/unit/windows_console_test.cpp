// The arithmetic behind the Windows console: the attribute a colour gives and
// the UTF-16 text a console write shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows/console.h"
#include "runtime/comment.h"
#include "runtime/short_text.h"
#include "runtime/texts.h"

namespace {

std::string hex(const std::wstring& units) {
    std::string shown;
    for (wchar_t unit : units) {
        char piece[8];
        std::snprintf(piece, sizeof piece, "%04X ", static_cast<unsigned>(unit));
        shown += piece;
    }
    return shown;
}

std::wstring console_text_of(const ShortText& text, unsigned outside_code_page,
                             std::vector<const wchar_t*> arguments = {}) {
    wchar_t units[2 * ShortText::capacity];
    const platform::TextBytes bytes{text.bytes, text.length, text.outside, text.names, text.name_count};
    std::size_t count = platform::console_text(bytes, outside_code_page, {arguments.data(), arguments.size()}, units,
                                               2 * ShortText::capacity);
    return std::wstring(units, count);
}

// The bytes of argument `argument` from byte `from`, marked as its name.
ShortText name_text(const std::string& bytes, int argument, std::uint32_t from = 0) {
    ShortText text = outside_text(bytes.c_str());
    mark_name(text, 0, text.length, argument, from);
    return text;
}

TEST(WindowsConsoleTest, ColourReplacesOnlyTheForeground) {
    struct Row { const char* name; unsigned at_start; unsigned colour; unsigned expected; };
    const Row rows[] = {
        {"grey_on_black", 0x0007, 10, 0x000A},
        {"background_kept", 0x001F, 12, 0x001C},
        {"bright_background_kept", 0x00F0, 14, 0x00FE},
        {"other_bits_kept", 0x8047, 11, 0x804B},
        {"grey_restores_grey", 0x0017, 7, 0x0017},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(platform::console_attribute(static_cast<std::uint16_t>(row.at_start), row.colour), row.expected)
            << row.name;
    }
}

// A comment is longer than a console's text: its UTF-8 form, for a judge's
// file, is converted whole, past the console's 255 bytes.
TEST(WindowsConsoleTest, CommentIsConvertedWholeForAJudge) {
    Comment comment;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        append(comment, cp866("Ая") + outside_text("z"));
        expected += "\xD0\x90\xD1\x8F" "z";
    }
    const platform::TextBytes bytes{comment.bytes, static_cast<std::size_t>(comment.length), comment.outside,
                                    comment.names, static_cast<std::size_t>(comment.name_count)};
    std::vector<unsigned char> into(static_cast<std::size_t>(comment.length) * platform::utf8_bytes_per_byte);
    const std::size_t length = platform::utf8_text(bytes, into.data());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(into.data()), length), expected);
    // A run of the program's own bytes longer than a console's text.
    Comment own;
    expected.clear();
    for (int i = 0; i < 300; ++i) {
        append(own, cp866("Яя"));
        expected += "\xD0\xAF\xD1\x8F";
    }
    const platform::TextBytes own_bytes{own.bytes, static_cast<std::size_t>(own.length), own.outside, own.names, 0};
    const std::size_t own_length = platform::utf8_text(own_bytes, into.data());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(into.data()), own_length), expected);
}

TEST(WindowsConsoleTest, OwnTextsAreReadInCodePage866) {
    // "ОШИБКА", then " вместо ": upper and lower case, both halves of the table.
    EXPECT_EQ(hex(console_text_of(text_checker_error + text_instead, 1252)),
              hex(L"\u041E\u0428\u0418\u0411\u041A\u0410 \u0432\u043C\u0435\u0441\u0442\u043E "));
}

TEST(WindowsConsoleTest, OutsideBytesAreReadInTheirCodePage) {
    // The byte C0 is "А" in code page 1251 and "└" in code page 866.
    const unsigned char value[] = {0xC0, '1'};
    ShortText text = text_missing_file + outside_text(value, 2) + text_blank;
    EXPECT_EQ(hex(console_text_of(text, 1251)),
              hex(L"\u041E\u0442\u0441\u0443\u0442\u0441\u0442\u0432\u0443\u0435\u0442 \u0444\u0430\u0439\u043B "
                  L"\u04101 "));
}

TEST(WindowsConsoleTest, DoubleByteCharacterStaysWhole) {
    // In code page 932 the bytes 82 A0 are one character, "あ".
    const unsigned char name[] = {'a', 0x82, 0xA0, 'b'};
    EXPECT_EQ(hex(console_text_of(text_blank + outside_text(name, 4), 932)), hex(L" a\u3042b"));
}

// A name that the judge gave shows its real characters where the text marks
// it, and nowhere else: its bytes in the ANSI code page show "?" for those
// that the code page lacks, and other bytes that happen to be the same are
// no name.
TEST(WindowsConsoleTest, NamesShowTheirRealCharactersWhereMarked) {
    const wchar_t* output = L"\u0432\u044B\u0445\u043E\u0434";  // "выход", "?????" in code page 1252
    const wchar_t* smiling = L"a\U0001F600b";  // a character beyond the first 65536
    char smiling_bytes[8] = {};
    platform::ansi_bytes(1252, smiling, -1, smiling_bytes, sizeof smiling_bytes);
    const std::wstring long_wide = std::wstring(250, L'd') + L"\\\u0432\u044B\u0432\u043E\u0434.txt";
    const std::string long_bytes = std::string(250, 'd') + "\\?????.txt";
    struct Row {
        const char* name;
        ShortText text;
        std::vector<const wchar_t*> arguments;
        std::wstring shown;
    };
    const Row rows[] = {
        {"marked_name", text_blank + name_text("?????", 2) + text_blank, {L"c", L"in", output}, L" \u0432\u044B\u0445\u043E\u0434 "},
        // The answer "??" beside the output "выход": a value, not a name.
        {"value_of_a_name's_bytes_shows_its_own",
         outside_text("x") + text_instead + outside_text("??"),
         {L"c", L"in", output},
         L"x \u0432\u043C\u0435\u0441\u0442\u043E ??"},
        {"value_beside_the_name_it_resembles",
         name_text("?????", 2) + text_blank + outside_text("?????"),
         {L"c", L"in", output},
         L"\u0432\u044B\u0445\u043E\u0434 ?????"},
        // A feedback folder and the leaf inside it.
        {"folder_shown_before_its_leaf",
         name_text("???", 3) + outside_text("/judgemessage.txt"),
         {L"c", L"in", L"ans", L"\u0430\u0431\u0432"},
         L"\u0430\u0431\u0432/judgemessage.txt"},
        {"program_name_after_its_folders",
         text_blank + name_text("?.exe", 0, 8),
         {L"C:\\jury\\\u0447.exe"},
         L" \u0447.exe"},
        {"surrogate_pair_shown_whole", name_text(smiling_bytes, 1), {L"c", smiling}, smiling},
        {"name_cut_with_its_text",
         text_blank + name_text(long_bytes, 1),
         {L"c", long_wide.c_str()},
         L" " + long_wide.substr(0, 254)},
        {"argument_without_wide_form_shows_its_bytes", name_text("?????", 2), {L"c"}, L"?????"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(hex(console_text_of(row.text, 1252, row.arguments)), hex(row.shown)) << row.name;
    }
}

}  // namespace
