/*
 * Runs normalize_answer over a table of raw bytes: each text goes in through outside_string, and
 * the result, read back by bytes_of, must equal the row's last field. Digits and Latin capitals
 * stay in order, while leading zeros go unless nothing but zeros is kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "first_line/first_line.h"
#include "support/short_text_bytes.h"

namespace {

using test_support::bytes_of;
using test_support::outside_string;

TEST(NormalizeAnswer, KeepsDigitsAndCapitalsAndDropsLeadingZeros) {
    struct Row { const char* name; std::string text; std::string normal; };
    // Other characters go before the zeros do: 0x1F becomes 01F, then 1F.
    const Row rows[] = {
        {"leading_zeros", "00123", "123"},
        {"all_zeros_keep_one", "000", "0"},
        {"single_zero", "0", "0"},
        {"sign_dropped", "-15", "15"},
        {"lower_case_dropped", "1f", "1"},
        {"lower_x_then_zero", "0x1F", "1F"},
        {"zeros_before_letters", "00A", "A"},
        {"blanks_dropped", "12 34", "1234"},
        {"nothing_kept", "abc, -.", ""},
        {"empty", "", ""},
        {"cyrillic_and_high_bytes_dropped", "\x8E\x31\xA0\xFF\x32", "12"},
        {"letters_kept_in_order", "Z-9a0Q", "Z90Q"},
        {"controls_dropped", std::string("\x00" "7\t\x1a" "8", 5), "78"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(bytes_of(normalize_answer(outside_string(row.text))), row.normal) << row.name;
    }
}

}  // namespace
