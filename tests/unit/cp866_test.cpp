// The converters that the expected texts are written with, pinned to the code
// page: if they were wrong, every table row would agree with a wrong program.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/cp866.h"
#include "support/same_bytes.h"

namespace {

using test_support::cp866;
using test_support::same_bytes;
using test_support::utf8;

struct Pinned {
    const char* utf8;
    std::string bytes;
};

TEST(Cp866, TextsPinnedToBytes) {
    const Pinned table[] = {
        {"ОШИБКА", "\x8E\x98\x88\x81\x8A\x80"},
        {"WA Неверный ответ", "WA \x8D\xA5\xA2\xA5\xE0\xAD\xEB\xA9 \xAE\xE2\xA2\xA5\xE2"},
        {"Ёё", "\xF0\xF1"},
        {"АЯапря", "\x80\x9F\xA0\xAF\xE0\xEF"},
        {"ok <input file>\r\n", "ok <input file>\r\n"},
    };
    for (const auto& row : table)
        EXPECT_PRED_FORMAT2(same_bytes, row.bytes, cp866(row.utf8)) << row.utf8;
}

TEST(Cp866, AlphabetInCodePageOrder) {
    std::string expected;
    for (int byte = 0x80; byte <= 0xAF; ++byte) expected += static_cast<char>(byte);
    for (int byte = 0xE0; byte <= 0xEF; ++byte) expected += static_cast<char>(byte);
    const std::string alphabet = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё";
    EXPECT_PRED_FORMAT2(same_bytes, expected + "\xF0\xF1", cp866(alphabet));
    EXPECT_PRED_FORMAT2(same_bytes, "ok " + alphabet, utf8("ok " + expected + "\xF0\xF1"));
}

TEST(Cp866, RefusesWhatItCannotConvert) {
    EXPECT_THROW(cp866("é"), std::invalid_argument);
    EXPECT_THROW(cp866("\xD0"), std::invalid_argument);
    EXPECT_THROW(utf8("\xB0"), std::invalid_argument);  // a box-drawing byte
}

}  // namespace
