// The arithmetic behind the Windows console: the attribute a colour gives and
// the UTF-16 text a console write shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/windows_console.h"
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

std::wstring console_text_of(const ShortText& text, unsigned outside_code_page) {
    wchar_t units[ShortText::capacity];
    std::size_t count =
        platform::console_text(text.bytes, text.length, text.outside, outside_code_page, units, ShortText::capacity);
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

}  // namespace
