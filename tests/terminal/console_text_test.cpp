// The console's conversion and colour functions, called directly. The
// character set tables are checked byte by byte against the system's iconv,
// an independent source: a wrong entry in either would show as a difference.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "platform/console_text.h"
#include "support/cp866.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using platform::CharsetKind;
using platform::ConsoleCharset;
using test_support::cp866;
using test_support::same_bytes;

// Converts as the console does; `outside` marks bytes one by one ('o' or '.').
std::string shown(ConsoleCharset charset, const std::string& bytes, const std::string& outside = "") {
    std::vector<unsigned char> in(bytes.begin(), bytes.end());
    // One bit for each byte, lowest bit first: byte i is bit i % 8 of marks[i / 8]. Eleven bytes
    // take 11 / 8 + 1 = 2 mark bytes, and byte 10 is bit 2 of the second. The added one covers a
    // partial last group and keeps the array from being empty.
    std::vector<unsigned char> marks(in.size() / 8 + 1, 0);
    // Bytes past the end of `outside` stay unmarked, so the default argument marks none. `outside`
    // must not be longer than `bytes`, which alone sets the size of the array.
    for (std::size_t i = 0; i < outside.size(); ++i) {
        if (outside[i] == 'o') marks[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
    }
    // Room for the largest growth of every byte; the added one gives empty input a real buffer
    // too.
    std::vector<unsigned char> out(in.size() * platform::console_bytes_per_byte + 1);
    const std::size_t length =
        platform::convert_for_console(charset, in.data(), in.size(), marks.data(), out.data());
    // The buffer is larger than the result, so only the returned length counts.
    return std::string(out.begin(), out.begin() + static_cast<long>(length));
}

// One code page 866 byte as iconv converts it, or "?" where the set lacks it.
std::string by_iconv(const char* codeset, unsigned char byte) {
    // iconv_open takes the target set first and the source second.
    iconv_t converter = iconv_open(codeset, "CP866");
    // A missing converter comes back as text that no converted byte can equal, so the comparison
    // fails and names the set.
    if (converter == reinterpret_cast<iconv_t>(-1)) return "no converter for " + std::string(codeset);
    char in[1] = {static_cast<char>(byte)};
    // Ample for one character: a code page 866 character takes at most three bytes in UTF-8.
    char out[8];
    char* from = in;
    char* to = out;
    std::size_t in_left = 1, out_left = sizeof out;
    // iconv moves `to` past what it wrote, so the result is the bytes from `out` up to `to`.
    const bool converted = iconv(converter, &from, &in_left, &to, &out_left) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    return converted ? std::string(out, to) : "?";
}

TEST(ConsoleText, EveryByteConvertsAsIconvDoes) {
    const char* codesets[] = {"UTF-8", "KOI8-R", "KOI8-U", "CP1251", "ISO-8859-5", "IBM866"};
    for (const char* codeset : codesets) {
        const ConsoleCharset charset = platform::console_charset("ru_RU", codeset);
        // An int, since an unsigned char could never reach 256 and the loop would not end.
        for (int byte = 128; byte < 256; ++byte) {
            const std::string one(1, static_cast<char>(byte));
            EXPECT_PRED_FORMAT2(same_bytes, by_iconv(codeset, static_cast<unsigned char>(byte)),
                                shown(charset, one))
                << codeset << ", byte " << byte;
        }
    }
}

TEST(ConsoleText, OutsideBytesAreNeverConverted) {
    // "Файл " of the program, then a name in UTF-8 ("ф.txt") from the command line.
    const std::string text = cp866("Файл ") + "\xD1\x84.txt";
    // Five dots for "Файл " in code page 866, one byte a character, then six marks for the two
    // bytes of "ф" and the four of ".txt". The marked run crosses from the first mark byte (bits 5
    // to 7) into the second (bits 0 to 2).
    const std::string marks = ".....oooooo";
    struct Row {
        const char* name;
        ConsoleCharset charset;
        std::string expected;
    };
    // A set without a table turns the four Cyrillic letters into "?" but keeps the blank, which is
    // ASCII; the marked name is the same in every row.
    const Row rows[] = {
        {"utf8", platform::console_charset("C.UTF-8", "UTF-8"), "Файл \xD1\x84.txt"},
        {"koi8_r", platform::console_charset("ru_RU.KOI8-R", "KOI8-R"), "\xE6\xC1\xCA\xCC \xD1\x84.txt"},
        {"c_locale", platform::console_charset("C", "ANSI_X3.4-1968"), text},
        {"ascii_only_set", platform::console_charset("en_US", "ISO-8859-1"), "???? \xD1\x84.txt"},
    };
    for (const Row& row : rows)
        EXPECT_PRED_FORMAT2(same_bytes, row.expected, shown(row.charset, text, marks)) << row.name;
}

TEST(ConsoleText, LocaleDecidesTheCharacterSet) {
    struct Row {
        const char* locale;
        const char* codeset;
        CharsetKind kind;
        bool has_table;
    };
    // The spelling of a set's name varies in case and punctuation ("utf8", "koi8_r"), and must
    // still be recognised.
    const Row rows[] = {
        {nullptr, "ANSI_X3.4-1968", CharsetKind::as_they_stand, false},  // the user's locale is missing
        {"C", "ANSI_X3.4-1968", CharsetKind::as_they_stand, false},
        {"POSIX", "ANSI_X3.4-1968", CharsetKind::as_they_stand, false},
        {"C.UTF-8", "UTF-8", CharsetKind::utf8, false},
        {"ru_RU.utf8", "utf8", CharsetKind::utf8, false},
        {"ru_RU.KOI8-R", "koi8_r", CharsetKind::eight_bit, true},
        {"ru_RU.CP1251", "WINDOWS-1251", CharsetKind::eight_bit, true},
        {"en_US", "ISO-8859-1", CharsetKind::eight_bit, false},
        {"ja_JP.EUC-JP", "EUC-JP", CharsetKind::eight_bit, false},
    };
    for (const Row& row : rows) {
        const ConsoleCharset charset = platform::console_charset(row.locale, row.codeset);
        EXPECT_EQ(row.kind, charset.kind) << row.codeset;
        // The kind alone does not tell whether letters can be converted: eight_bit comes both with
        // a table and without one.
        EXPECT_EQ(row.has_table, charset.upper_half != nullptr) << row.codeset;
    }
}

TEST(ConsoleText, ColourOnlyOnATerminalThatWantsIt) {
    struct Row {
        const char* name;
        bool terminal;
        const char* no_color;
        const char* term;
        bool colour;
    };
    // TERM is compared as a whole word, and its absence does not turn colour off.
    const Row rows[] = {
        {"terminal", true, nullptr, "xterm", true},
        {"terminal_without_term", true, nullptr, nullptr, true},
        {"empty_no_color_is_unset", true, "", "xterm", true},
        {"no_color", true, "1", "xterm", false},
        {"dumb_terminal", true, nullptr, "dumb", false},
        {"dumber_is_not_dumb", true, nullptr, "dumber", true},
        {"not_a_terminal", false, nullptr, "xterm", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.colour, platform::colour_wanted(row.terminal, row.no_color, row.term)) << row.name;
}

TEST(ConsoleText, PaletteMapsToAnsiForegrounds) {
    // The index counts blue as 1, green as 2, red as 4 and bright as 8, while ANSI counts red as 1
    // and blue as 4: index 1 gives 34 and index 4 gives 31. Index 7 gives 39, the terminal's own
    // foreground, instead of 37.
    const unsigned expected[16] = {30, 34, 32, 36, 31, 35, 33, 39, 90, 94, 92, 96, 91, 95, 93, 97};
    for (unsigned colour = 0; colour < 16; ++colour)
        EXPECT_EQ(expected[colour], platform::ansi_foreground(colour)) << colour;

    unsigned char sequence[platform::colour_sequence_capacity];
    // Colour 10 is bright (8) plus green (2), so its number is 92.
    const std::size_t length = platform::put_colour_sequence(10, sequence);
    EXPECT_PRED_FORMAT2(same_bytes, test_support::palette::light_green, std::string(sequence, sequence + length));
}

}  // namespace
