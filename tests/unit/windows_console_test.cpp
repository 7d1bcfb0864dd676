// The arithmetic behind the Windows console: the attribute a colour gives and
// the UTF-16 text a console write shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/windows/console.h"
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
                             std::vector<platform::NamedArgument> names = {}) {
    wchar_t units[2 * ShortText::capacity];
    std::size_t count = platform::console_text(text.bytes, text.length, text.outside, outside_code_page,
                                               names.data(), names.size(), units, 2 * ShortText::capacity);
    return std::wstring(units, count);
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

// A name from the wide command line shows its real characters, where its
// bytes in the ANSI code page show "?" for those that the code page lacks.
TEST(WindowsConsoleTest, NamesShowTheirRealCharacters) {
    const std::string long_bytes = std::string(250, 'd') + "\\?????.txt";
    const std::wstring long_wide = std::wstring(250, L'd') + L"\\\u0432\u044B\u0432\u043E\u0434.txt";
    // A character beyond the first 65536, as its name's bytes spell it.
    const wchar_t* pair = L"a\U0001F600b";
    char pair_bytes[8] = {};
    platform::ansi_bytes(1252, pair, -1, pair_bytes, sizeof pair_bytes);
    struct Row {
        const char* name;
        ShortText text;
        std::vector<platform::NamedArgument> names;
        std::wstring shown;
    };
    const Row rows[] = {
        {"whole_name",
         text_blank + outside_text("?????.txt") + text_blank,
         {{"?????.txt", L"\u0432\u044B\u0432\u043E\u0434.txt"}},
         L" \u0432\u044B\u0432\u043E\u0434.txt "},
        {"first_of_names_with_the_same_bytes",
         text_blank + outside_text("?????.txt"),
         {{"?????.txt", L"\u043E\u0442\u0432\u0435\u0442.txt"}, {"?????.txt", L"\u0432\u044B\u0432\u043E\u0434.txt"}},
         L" \u043E\u0442\u0432\u0435\u0442.txt"},
        {"part_after_last_separator",
         outside_text("?.exe") + text_blank,
         {{"C:/jury\\?.exe", L"C:/jury\\\u0447.exe"}},
         L"\u0447.exe "},
        {"cut_at_the_end_of_the_text",
         text_blank + outside_text(long_bytes.c_str()),
         {{long_bytes.c_str(), long_wide.c_str()}},
         L" " + long_wide.substr(0, 254)},
        {"cut_name_not_at_the_end_shows_its_bytes",
         outside_text("??") + text_blank,
         {{"???", L"\u0430\u0431\u0432"}},
         L"?? "},
        {"other_bytes_show_as_they_are",
         outside_text("?.txt"),
         {{"??.txt", L"\u0430\u0431.txt"}},
         L"?.txt"},
        {"pair_of_surrogates_shown_whole",
         outside_text(pair_bytes),
         {{pair_bytes, pair}},
         pair},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(hex(console_text_of(row.text, 1252, row.names)), hex(row.shown)) << row.name;
    }
}

}  // namespace
