// Windows paths: how a name becomes the wide path that the open calls take.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/command_line.h"

namespace {

// Checks two conversions of names: narrow to wide path, and wide name to the bytes of a code page.
// Paths are compared as ASCII, with # for any unit from 0x80 up, which no expected path contains.
std::string shown(const wchar_t* units) {
    std::string text;
    for (; *units != L'\0'; ++units) text += *units < 0x80 ? static_cast<char>(*units) : '#';
    return text;
}

TEST(WindowsNamesTest, PathsAreAbsoluteAndMarked) {
    struct Row { const char* name; const char* path; };
    const Row rows[] = {
        {"C:/jury/./tests/../answer.txt", "\\\\?\\C:\\jury\\answer.txt"},
        {"C:\\jury\\answer.txt. ", "\\\\?\\C:\\jury\\answer.txt"},
        {"\\\\server\\share\\answer.txt", "\\\\?\\UNC\\server\\share\\answer.txt"},
        {"//server/share/answer.txt", "\\\\?\\UNC\\server\\share\\answer.txt"},
        {"\\\\?\\C:\\jury\\.\\kept as given. ", "\\\\?\\C:\\jury\\.\\kept as given. "},
        {"\\\\.\\NUL", "\\\\.\\NUL"},
        {"NUL", "\\\\.\\NUL"},
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(shown(platform::wide_path(row.name)), row.path) << row.name;
}

TEST(WindowsNamesTest, NameBytesHaveNoLookAlikes) {
    struct Row { const char* name; unsigned code_page; const wchar_t* wide; const char* bytes; };
    // A character the code page lacks must become ?, not a similar letter: é turned into e would
    // spell another file's name.
    const Row rows[] = {
        {"e_acute_is_no_e_under_1251", 1251, L"r\u00E9sum\u00E9.txt", "r?sum?.txt"},
        {"cyrillic_under_1252", 1252, L"\u0432\u044B\u0432\u043E\u0434", "?????"},
        {"cyrillic_under_1251", 1251, L"\u0432\u044B\u0432\u043E\u0434", "\xE2\xFB\xE2\xEE\xE4"},
        {"japanese_under_932", 932, L"\u30C6", "\x83\x65"},
        {"utf8_has_every_character", 65001, L"\u00E9", "\xC3\xA9"},
    };
    for (const Row& row : rows) {
        // Zeroed, so the bytes end in a 0 for the std::string below.
        char bytes[32] = {};
        platform::ansi_bytes(row.code_page, row.wide, -1, bytes, sizeof bytes);
        EXPECT_EQ(std::string(bytes), row.bytes) << row.name;
    }
}

}  // namespace
