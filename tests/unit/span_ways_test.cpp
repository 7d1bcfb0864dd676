// The span ways against the exact ones: every kernel of the token
// comparison's scan over alike bytes against the plain one, and the short
// reals' verdict and grammar, which the readers share, against the scanners
// and Decimal.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kernels/alike_scan.h"
#include "runtime/readers.h"
#include "runtime/reals/interval.h"
#include "runtime/reals/scanner.h"
#include "runtime/reals/short_reals.h"
#include "support/escaped.h"
#include "support/test_folder.h"
#include "support/usable_kernels.h"

namespace {

using namespace runtime_detail;

// The bytes that end a token of the comparison.
constexpr CharSet token_ends = char_set(" \f\n\r\t\v");

const unsigned char* bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string stretch_text(const tokens::AlikeStretch& stretch) {
    return "end " + std::to_string(stretch.end) + ", tokens " + std::to_string(stretch.tokens) + ", lines " +
           std::to_string(stretch.lines);
}

struct ScanRow {
    std::string name;
    std::string x;
    std::string y;
    bool after_space;
    tokens::AlikeStretch expected;
};

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Every kernel, forced as the token comparison would run it, by rows whose
// answer is seen at a glance; the last two span whole blocks of 64.
TEST(AlikeScan, EveryKernelByRows) {
    const std::vector<ScanRow> rows = {
        {"last_end_of_alike_bytes", "ab cd\nef gh", "ab cd\nef gx", false, {8, 2, 1}},
        {"a_token_at_the_start_after_space", "ab cd ", "ab cd ", true, {5, 2, 0}},
        {"no_end_within_one_token", "abcdef", "abcdeg", false, {-1, 0, 0}},
        {"runs_of_every_whitespace", "a\t\v\f\r\n b  ", "a\t\v\f\r\n b  ", true, {8, 2, 1}},
        {"stops_at_a_zero", std::string("a b\0c d", 7), std::string("a b\0c d", 7), false, {1, 0, 0}},
        {"stops_at_byte_26", "a b\x1a" "c d", "a b\x1a" "c d", false, {1, 0, 0}},
        {"line_feeds_after_the_last_end_not_counted", "a\n\n\nb", "a\n\n\nb", false, {1, 0, 0}},
        {"high_bytes_are_token_bytes", "\xff\x80 \xa0", "\xff\x80 \xa0", false, {2, 0, 0}},
        {"tokens_and_lines_over_three_blocks", repeated("ab\n", 50) + "z", repeated("ab\n", 50) + "y", true,
         {149, 50, 49}},
        {"a_difference_in_a_block_keeps_the_ends_before_it", repeated("ab ", 40),
         repeated("ab ", 20) + "ax " + repeated("ab ", 19), false, {59, 19, 0}},
    };
    for (const tokens::AlikeScanKernel& kernel : test_support::usable_kernels(tokens::alike_scan_kernels())) {
        ASSERT_TRUE(tokens::force_alike_scan(kernel.name));
        for (const ScanRow& row : rows) {
            ASSERT_EQ(row.x.size(), row.y.size()) << row.name;
            tokens::AlikeStretch got = tokens::scan_alike(bytes(row.x), bytes(row.y),
                                                          static_cast<std::int64_t>(row.x.size()), row.after_space);
            EXPECT_EQ(stretch_text(row.expected), stretch_text(got)) << row.name << ", " << kernel.name;
        }
    }
}

// Every vector kernel gives the plain kernel's stretch whatever byte stands
// in each place of two whole blocks, alike in both spans or not: on token
// bytes, where it may end a token; on whitespace, where it may start one; on
// short tokens and lines, where it may end the stretch among them.
TEST(AlikeScan, EveryKernelAsThePlainOneOnEveryByteInEveryPlace) {
    constexpr std::int64_t length = 160;  // two blocks, then bytes taken one by one
    std::string backgrounds[] = {std::string(length, 'a'), std::string(length, ' '), repeated("ab \n", 40)};
    // An end past the blocks, so that whatever the blocks hold is counted.
    backgrounds[0][140] = ' ';
    backgrounds[1][140] = 'a';
    const tokens::AlikeScanKernel& plain = tokens::alike_scan_kernels()[0];
    for (const tokens::AlikeScanKernel& kernel : test_support::usable_kernels(tokens::alike_scan_kernels())) {
        for (const std::string& background : backgrounds) {
            std::string x = background;
            std::string y = background;
            for (int place = 0; place < 128; ++place) {
                for (int value = 0; value < 256; ++value) {
                    for (int flips : {0, 1, 2, 3}) {
                        const bool alike = (flips & 1) == 0;
                        const bool after_space = (flips & 2) != 0;
                        x[place] = static_cast<char>(value);
                        y[place] = static_cast<char>(alike ? value : value ^ 1);
                        tokens::AlikeStretch expected = plain.scan(bytes(x), bytes(y), length, after_space);
                        tokens::AlikeStretch got = kernel.scan(bytes(x), bytes(y), length, after_space);
                        ASSERT_EQ(stretch_text(expected), stretch_text(got))
                            << kernel.name << ": byte " << value << (alike ? " in both" : " against another")
                            << " at " << place << (after_space ? " after a space" : "") << " in "
                            << test_support::escaped(background);
                    }
                }
                x[place] = background[place];
                y[place] = background[place];
            }
        }
    }
}

// Bytes of every class the kernels tell apart, often enough whitespace for
// short tokens, sometimes none for long ones.
std::string random_text(std::mt19937& random, std::size_t length, int space_share) {
    static const std::string token_bytes = std::string("az09.-\x80\xff\x1b\x19\x01\x7f\x1a", 13) + std::string(1, '\0');
    static const std::string space_bytes = " \t\n\v\f\r";
    std::string text(length, 'a');
    for (char& byte : text) {
        bool space = static_cast<int>(random() % 100) < space_share;
        // The stops (0 and 26) rarely, so that most stretches are long.
        std::size_t token_choices = random() % 64 == 0 ? token_bytes.size() : token_bytes.size() - 2;
        byte = space ? space_bytes[random() % space_bytes.size()] : token_bytes[random() % token_choices];
    }
    return text;
}

// Every vector kernel gives the plain kernel's stretch: lengths about the
// block of 64 and its multiples, the first difference or stop anywhere.
TEST(AlikeScan, EveryKernelAsThePlainOne) {
    std::mt19937 random(7);
    const tokens::AlikeScanKernel& plain = tokens::alike_scan_kernels()[0];
    int cases = 0;
    for (const tokens::AlikeScanKernel& kernel : tokens::alike_scan_kernels()) {
        if (!kernel.usable()) continue;
        for (int round = 0; round < 4000; ++round) {
            std::size_t length = static_cast<std::size_t>(random() % 3 == 0 ? 64 * (1 + random() % 4) + random() % 3 - 1
                                                                            : random() % 700);
            int space_share = static_cast<int>(random() % 4) * 15;
            std::string x = random_text(random, length + 1, space_share);
            std::string y = x;
            if (length > 0 && random() % 2 == 0) y[random() % length] ^= 1;
            bool after_space = random() % 2 == 0;
            auto n = static_cast<std::int64_t>(length);
            tokens::AlikeStretch expected = plain.scan(bytes(x), bytes(y), n, after_space);
            tokens::AlikeStretch got = kernel.scan(bytes(x), bytes(y), n, after_space);
            ASSERT_EQ(stretch_text(expected), stretch_text(got))
                << kernel.name << " on " << test_support::escaped(x.substr(0, length)) << " and "
                << test_support::escaped(y.substr(0, length)) << (after_space ? " after a space" : "");
            ++cases;
        }
    }
    EXPECT_GT(cases, 0);
}

// --- Short reals --------------------------------------------------------------

// The exact way, as the token comparison takes it when the texts differ.
enum class Exact { within, outside, not_a_real };

Exact exact_verdict(const std::string& output, const std::string& answer, const Tolerance& tolerance) {
    static RealScanner s;
    static RealScanner a;
    static Decimal bound;
    static Decimal low;
    static Decimal high;
    start_real(s, Decimal::capacity);
    start_real(a, Decimal::capacity);
    for (unsigned char byte : output) feed_real(s, byte);
    for (unsigned char byte : answer) feed_real(a, byte);
    if (!end_real(s) || !end_real(a)) return Exact::not_a_real;
    EXPECT_TRUE(tolerance_interval(a.value, tolerance, bound, low, high)) << answer;
    bool within = compare_prefix(s.value, s.more, low) >= 0 && compare_prefix(s.value, s.more, high) <= 0;
    return within ? Exact::within : Exact::outside;
}

// The value, its digits without the zeros after them: the word-wise and
// vector ways write a real in 16 digits, the bytewise one as it is written.
std::string real_text(ShortReal real) {
    while (real.digits != 0 && real.digits % 10 == 0) {
        real.digits /= 10;
        ++real.exponent;
    }
    return (real.negative ? "-" : "+") + std::to_string(real.digits) + "e" + std::to_string(real.exponent);
}

// read_short_real over the span of `text` from `at` on: the index in `text`
// of the byte that ends the real, or -1.
std::int64_t short_real_end(const std::string& text, std::size_t at, const CharSet& ends, ShortReal& real) {
    const unsigned char* end = read_short_real(SpanAtHand{bytes(text) + at, bytes(text) + text.size()}, ends, real);
    return end == nullptr ? -1 : end - bytes(text);
}

// The token read as a short real, both ways: a byte at a time, as at a
// span's end, and a word at a time, as within a span; false when it is not
// one.
bool short_real(const std::string& token, ShortReal& real) {
    std::string alone = token + " ";
    std::int64_t bytewise = short_real_end(alone, 0, token_ends, real);
    ShortReal bytewise_real = real;
    std::string within = "x" + token + " " + std::string(100, '7');
    ShortReal word_wise_real;
    std::int64_t word_wise = short_real_end(within, 1, token_ends, word_wise_real);
    EXPECT_EQ(bytewise < 0, word_wise < 0) << token;
    if (bytewise >= 0 && word_wise >= 0) {
        EXPECT_EQ(static_cast<std::int64_t>(token.size()), bytewise) << token;
        EXPECT_EQ(static_cast<std::int64_t>(token.size()) + 1, word_wise) << token;
        EXPECT_EQ(real_text(bytewise_real), real_text(word_wise_real)) << token;
    }
    return bytewise >= 0;
}

const char* verdict_name(ShortRealVerdict verdict) {
    return verdict == ShortRealVerdict::within ? "within" : verdict == ShortRealVerdict::outside ? "outside" : "unknown";
}
const char* verdict_name(Exact verdict) {
    return verdict == Exact::within ? "within" : verdict == Exact::outside ? "outside" : "not a real";
}

// Runs `body` once with each kernel of the short reals this processor runs,
// its name traced, and leaves the best one chosen.
template <typename Body>
void with_every_short_real_kernel(Body body) {
    test_support::with_every_kernel(short_real_kernels(), force_short_reals, body);
}

struct RealRow {
    std::string output;
    std::string answer;
    const char* absolute;
    const char* relative;
};

// On and about the bounds, in every form a real is written: the short reals'
// verdict is the exact one.
TEST(ShortReals, VerdictOnTheBoundsAsTheExactOne) {
    const std::vector<RealRow> rows = {
        {"1.000001", "1", "1e-6", nullptr},
        {"1.0000010", "1.000", "0.000001", nullptr},
        {"1.0000011", "1", "1e-6", nullptr},
        {"0.999999", "1", "1e-6", nullptr},
        {"0.9999989999", "1", "1e-6", nullptr},
        {"-0.000001", "0", "1e-6", nullptr},
        {"-0.0000010001", "-0", "1e-6", nullptr},
        {"200.0002", "200", nullptr, "1e-6"},
        {"200.00020000001", "2e2", nullptr, "1e-6"},
        {"-199.9998", "-200", nullptr, "1e-6"},
        {"199.9998", "-200", nullptr, "1e-6"},
        {"1e-300", "0", nullptr, "1e-6"},
        {"0", "0.0", nullptr, "1e-6"},
        {"1000000.9", "1e6", "1e-6", "1e-6"},
        {"1000001.0", "1e6", "1e-6", "1e-6"},
        {"1000001.00001", "1e6", "1e-6", "1e-6"},
        {"0.0011", "0", "1e-3", "1e-6"},
        {"1E3", "1000.0", "0", "0"},
        {"+.5", "0.50", "0", nullptr},
        {"3.", "3", "0", nullptr},
        {"123.456789", "123.456789500", "5e-7", nullptr},
        {"123.456789", "123.456789501", "5e-7", nullptr},
        {"999999999999999999", "1e18", "1", nullptr},
        {"999999999999999998", "1e18", "1", nullptr},
        {"0.000000000000000001e-380", "0", "1e-398", nullptr},
        {"12345678901234567.8", "12345678901234567.9", "0.1", nullptr},
        {"5e-20", "1e-20", nullptr, "4"},
        {"5.00000000000000001e-20", "1e-20", nullptr, "4"},
    };
    with_every_short_real_kernel([&] {
        for (const RealRow& row : rows) {
            Tolerance t = tolerance(row.absolute, row.relative);
            ShortTolerance short_bounds = short_tolerance(t);
            ASSERT_TRUE(short_bounds.usable);
            ShortReal s;
            ShortReal a;
            ASSERT_TRUE(short_real(row.output, s)) << row.output;
            ASSERT_TRUE(short_real(row.answer, a)) << row.answer;
            ShortRealVerdict got = compare_short(s, a, short_bounds);
            Exact expected = exact_verdict(row.output, row.answer, t);
            EXPECT_STREQ(verdict_name(expected), verdict_name(got)) << row.output << " against " << row.answer;
        }
    });
}

// Beyond what the integers hold, the short reals say they cannot tell, and the
// exact way judges. The bytes either side of the digits ('/' and ':') end
// a run of digits at each place of a word, and no real ends there.
TEST(ShortReals, UnknownOrNoShortRealBeyondTheIntegers) {
    with_every_short_real_kernel([] {
        ShortReal real;
        for (std::string token : {"1234567890123456789", "0.1234567890123456789", "000000000000000000000000001",
                                  "1e123456", "1.", "nan", "1e", "1e+", ".", "-", "+-1", "1.5x", "0x1", "1e5.0", "..5",
                                  "1..", "e5", "1:", "1/", "1234567:", "12345678:", "1.5:", "0.1234567/"}) {
            EXPECT_EQ(token == "1.", short_real(token, real)) << token;
        }
        // No whitespace before the span's end: the token may go on.
        const std::string cut = "12";
        EXPECT_EQ(-1, short_real_end(cut, 0, token_ends, real));
        // A real ends at a byte of the set it is read with, and nowhere else:
        // a vertical tab ends a token of the comparison, not one of the readers.
        for (std::string padding : {std::string(), std::string(100, '7')}) {
            const std::string tab = "5\v" + padding;
            EXPECT_EQ(1, short_real_end(tab, 0, token_ends, real)) << padding.size();
            EXPECT_EQ(-1, short_real_end(tab, 0, blank_chars, real)) << padding.size();
        }
        ShortReal a;
        ShortReal s;
        ShortTolerance short_bounds = short_tolerance(tolerance("1e-6", nullptr));
        ASSERT_TRUE(short_real("1e-401", a) && short_real("1e-401", s));
        EXPECT_STREQ("unknown", verdict_name(compare_short(s, a, short_bounds)));
        ASSERT_TRUE(short_real("1e-6", a) && short_real("1e15", s));
        EXPECT_STREQ("unknown", verdict_name(compare_short(s, a, short_bounds)));
        EXPECT_FALSE(short_tolerance(tolerance("1.0000000000000000001", nullptr)).usable);
        EXPECT_FALSE(short_tolerance(tolerance(nullptr, "1e-500")).usable);
    });
}

// Any short string of a real's bytes that the short reals read is a real to
// the scanners too, of the same value.
TEST(ShortReals, GrammarAsTheScanners) {
    std::mt19937 random(5);
    static const std::string alphabet = "0123456789.+-eE0.";
    const Tolerance none = tolerance("0", nullptr);
    with_every_short_real_kernel([&] {
        int read = 0;
        for (int round = 0; round < 100000; ++round) {
            std::string token;
            for (std::size_t i = 0, length = 1 + random() % 7; i < length; ++i) {
                token += alphabet[random() % alphabet.size()];
            }
            ShortReal real;
            if (!short_real(token, real)) continue;
            std::string value = real_text(real);
            ASSERT_STREQ("within", verdict_name(exact_verdict(token, value, none))) << token << " read as " << value;
            ++read;
        }
        EXPECT_GT(read, 1000);
    });
}

// A random real of few digits, written in one of the forms.
std::string random_real(std::mt19937& random, const std::string& near) {
    std::string text;
    if (!near.empty() && random() % 2 == 0) {
        // The same value with a digit changed, or more digits.
        text = near;
        std::size_t at = random() % text.size();
        if (text[at] >= '0' && text[at] <= '9') text[at] = static_cast<char>('0' + random() % 10);
        if (random() % 2 == 0 && text.find_first_of("eE") == std::string::npos) {
            if (text.find('.') == std::string::npos) text += '.';
            text += std::to_string(random() % 1000);
        }
        return text;
    }
    static const char* signs[] = {"", "-", "+"};
    text = signs[random() % 3];
    int integer_digits = static_cast<int>(random() % 8);
    int fraction_digits = static_cast<int>(random() % 12);
    for (int i = 0; i < integer_digits; ++i) text += static_cast<char>('0' + random() % 10);
    if (fraction_digits > 0 || integer_digits == 0) {
        text += '.';
        for (int i = 0; i < std::max(fraction_digits, 1); ++i) text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4 == 0) text += (random() % 2 ? "e" : "E-") + std::to_string(random() % 25);
    return text;
}

// Random pairs near each other and random tolerances: whenever the short reals
// read both and decide, they decide as the exact way.
TEST(ShortReals, RandomPairsAsTheExactWay) {
    std::mt19937 random(11);
    static const char* bounds[] = {"1e-6", "0", "5e-7", "0.00001", "1", "2.5e-3", "1e-12"};
    int decided = 0;
    for (int round = 0; round < 100000; ++round) {
        std::string answer = random_real(random, "");
        std::string output = random_real(random, answer);
        const char* absolute = random() % 3 == 0 ? nullptr : bounds[random() % 7];
        const char* relative = absolute != nullptr && random() % 2 == 0 ? nullptr : bounds[random() % 7];
        Tolerance t = tolerance(absolute, relative);
        ShortTolerance short_bounds = short_tolerance(t);
        ShortReal s;
        ShortReal a;
        if (!short_bounds.usable || !short_real(output, s) || !short_real(answer, a)) continue;
        ShortRealVerdict got = compare_short(s, a, short_bounds);
        if (got == ShortRealVerdict::unknown) continue;
        Exact expected = exact_verdict(output, answer, t);
        ASSERT_STREQ(verdict_name(expected), verdict_name(got))
            << output << " against " << answer << ", absolute " << (absolute ? absolute : "none") << ", relative "
            << (relative ? relative : "none");
        ++decided;
    }
    EXPECT_GT(decided, 50000);
}

// The pairs as the readers and the token comparison take them, from files
// whose spans hold 64 bytes past every token, where the windows read them.
class ShortPairs : public test_support::FolderTest {
protected:
    // Streams over the lines of `outputs` and of `answers`, blanks after.
    void open_lines(TestStream& output, TestStream& answer, const std::vector<std::string>& outputs,
                    const std::vector<std::string>& answers) {
        std::string output_bytes;
        std::string answer_bytes;
        for (const std::string& line : outputs) output_bytes += line + "\n";
        for (const std::string& line : answers) answer_bytes += line + "\n";
        output.open(fixture(output_bytes + std::string(80, ' ')).c_str(), role_output);
        answer.open(fixture(answer_bytes + std::string(80, ' ')).c_str(), role_answer);
    }
};

struct PairRow {
    const char* name;
    std::string output;
    std::string answer;
    const char* absolute;
    const char* relative;
    bool taken;
};

// On and about the bounds, the widest reals a window holds and one byte
// more, zeros with a sign, signs that differ, exponents: a pair taken is one
// the exact way accepts, and the usual pairs are taken.
TEST_F(ShortPairs, EveryKernelTakesWhatTheExactWayAccepts) {
    const char* none = nullptr;
    const std::vector<PairRow> rows = {
        {"on_the_bound", "1.000001", "1", "1e-6", none, true},
        {"on_the_bound_below", "-0.999999", "-1.000", "1e-6", none, true},
        {"past_the_bound_by_a_digit", "1.0000010000001", "1", "1e-6", none, false},
        {"past_the_bound", "1.0000011", "1", "1e-6", none, false},
        {"more_decimals_on_the_bound", "123.456789", "123.456789500", "5e-7", none, true},
        {"more_decimals_past_it", "123.456789", "123.456789501", "5e-7", none, false},
        {"another_exponent_by_a_carry", "99.9999995", "100.000000", "1e-6", none, true},
        {"signs_differ_on_the_bound", "-0.0000005", "0.0000005", "1e-6", none, true},
        {"signs_differ_past_it", "-0.0000006", "0.0000005", "1e-6", none, false},
        {"negative_zero", "-0.000", "0", "0", none, true},
        {"negative_zero_answer", "0", "-0.0", "0", none, true},
        {"zero_against_a_speck", "0.000000", "0.0000001", "0", none, false},
        {"sixteen_bytes", "123456789.012345", "123456789.012345", "0", none, true},
        {"sixteen_bytes_signed", "-12345678.012345", "-12345678.0123451", "1e-6", none, true},
        {"sixteen_bytes_point_last", "123456789012345.", "123456789012345", "0", none, true},
        {"sixteen_digits_without_a_point", "1234567890123456", "1234567890123457", "0.5", none, false},
        {"seventeen_bytes", "1234567890.0123456", "1234567890.0123457", "1e-7", none, true},
        {"seventeen_bytes_outside", "1234567890.0123456", "1234567890.0123458", "1e-7", none, false},
        {"eighteen_digits", "0.123456789012345678", "0.123456789012345679", "1e-18", none, true},
        {"nineteen_digits_left_to_the_exact_way", "1.234567890123456789", "1.234567890123456789", "0", none, false},
        {"exponents", "1e-6", "0.000001", "0", none, true},
        {"exponent_outside", "2E-6", "0.000001", "5e-7", none, false},
        {"relative_on_the_bound", "100.0001", "100", none, "1e-6", true},
        {"relative_past_it", "100.00010000001", "100", none, "1e-6", false},
        {"relative_to_zero", "1e-300", "0", none, "1e-6", false},
        {"either_bound", "2000.001", "2000", "1e-6", "1e-6", true},
        {"answer_far_from_one", "1e-401", "1e-401", "1e-6", none, false},
        {"integers", "-1000000", "-1000000.5", "0.5", none, true},
        {"long_alike_tails", "12.345678901234567", "12.345678901234667", "1e-6", none, true},
        {"long_alike_tails_on_the_bound", "0.1234567890123456789012345", "0.1234567890123456789022345", "1e-21", none, true},
        {"long_alike_tails_past_the_bound", "0.1234567890123456789012345", "0.1234567890123456789022345", "9e-22", none,
         false},
        {"long_alike_tails_signed", "-12.345678901234567", "-12.345678901234568", "1e-15", none, true},
        {"long_alike_tails_of_other_lengths", "12.3456789012345678", "12.345678901234567", "1", none, true},
        {"long_alike_tails_before_an_exponent", "12.345678901234567e1", "12.345678901234568e1", "1", none, true},
        {"long_alike_tails_thirty_two_bytes", "0.123456789012345678901234567890", "0.123456789012345678901234567891",
         "1e-30", none, true},
        {"long_alike_tails_past_thirty_two_bytes", "0.12345678901234567890123456789012",
         "0.12345678901234567890123456789013", "1", none, false},
        {"long_alike_but_before_the_point", "13.345678901234567", "12.345678901234567", "1", none, true},
        {"long_alike_tail_into_a_letter", "12.34567890123456x", "12.34567890123457", "1", none, false},
        {"no_real", "1.5x", "1.5", "1", none, false},
        {"a_point_alone", ".", "0", "1", none, false},
        {"a_sign_alone", "-", "0", "1", none, false},
    };
    std::vector<std::string> outputs;
    std::vector<std::string> answers;
    for (const PairRow& row : rows) {
        outputs.push_back(row.output);
        answers.push_back(row.answer);
    }
    with_every_short_real_kernel([&] {
        TestStream output;
        TestStream answer;
        open_lines(output, answer, outputs, answers);
        for (const PairRow& row : rows) {
            SCOPED_TRACE(row.name);
            Tolerance t = tolerance(row.absolute, row.relative);
            bool taken = take_close_pair(output, answer, blank_chars, short_tolerance(t));
            EXPECT_EQ(row.taken, taken);
            if (taken) {
                EXPECT_STREQ("within", verdict_name(exact_verdict(row.output, row.answer, t)));
                EXPECT_EQ('\n', output.current());
                EXPECT_EQ('\n', answer.current());
            }
            output.to_next_line();
            answer.to_next_line();
        }
        output.close();
        answer.close();
    });
}

// Random pairs near each other, a line each: every pair a kernel takes, the
// exact way accepts.
TEST_F(ShortPairs, RandomPairsTakenAsTheExactWayAccepts) {
    std::mt19937 random(17);
    std::vector<std::string> outputs;
    std::vector<std::string> answers;
    for (int i = 0; i < 20000; ++i) {
        answers.push_back(random_real(random, ""));
        outputs.push_back(random_real(random, answers.back()));
    }
    static const char* bounds[] = {"1e-6", "0", "5e-7", "0.00001", "1", "2.5e-3"};
    with_every_short_real_kernel([&] {
        TestStream output;
        TestStream answer;
        open_lines(output, answer, outputs, answers);
        int taken = 0;
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const char* absolute = bounds[i % 6];
            const char* relative = i % 4 == 0 ? bounds[(i / 6) % 6] : nullptr;
            Tolerance t = tolerance(absolute, relative);
            if (take_close_pair(output, answer, blank_chars, short_tolerance(t))) {
                ASSERT_STREQ("within", verdict_name(exact_verdict(outputs[i], answers[i], t)))
                    << outputs[i] << " against " << answers[i] << ", absolute " << absolute << ", relative "
                    << (relative ? relative : "none");
                ++taken;
            }
            output.to_next_line();
            answer.to_next_line();
        }
        EXPECT_GT(taken, 4000);
        output.close();
        answer.close();
    });
}

// Random reals of 16 to 32 bytes, each against the same with its last
// digits changed: every pair a kernel takes, the exact way accepts, and
// those within the bound by their tails are taken.
TEST_F(ShortPairs, LongRealsAlikeButForTheirTailsAsTheExactWay) {
    std::mt19937 random(43);
    std::vector<std::string> outputs;
    std::vector<std::string> answers;
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const int integer = static_cast<int>(random() % 6) + 1;
        const int fraction = static_cast<int>(random() % 24) + 1;
        for (int d = 0; d < integer; ++d) text += static_cast<char>('0' + random() % 10);
        text += '.';
        for (int d = 0; d < fraction; ++d) text += static_cast<char>('0' + random() % 10);
        answers.push_back(text);
        const int changed = static_cast<int>(random() % std::min(fraction, 4)) + 1;
        for (int d = 0; d < changed; ++d) text[text.size() - 1 - d] = static_cast<char>('0' + random() % 10);
        outputs.push_back(text);
    }
    static const char* bounds[] = {"1e-6", "0", "1e-15", "3e-20", "1", "2.5e-17"};
    with_every_short_real_kernel([&] {
        TestStream output;
        TestStream answer;
        open_lines(output, answer, outputs, answers);
        int taken = 0;
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            Tolerance t = tolerance(bounds[i % 6], nullptr);
            if (take_close_pair(output, answer, blank_chars, short_tolerance(t))) {
                ASSERT_STREQ("within", verdict_name(exact_verdict(outputs[i], answers[i], t)))
                    << outputs[i] << " against " << answers[i] << ", absolute " << bounds[i % 6];
                ++taken;
            }
            output.to_next_line();
            answer.to_next_line();
        }
        EXPECT_GT(taken, 6000);
        output.close();
        answer.close();
    });
}

// A run of pairs takes the whitespace between them, counting its line feeds,
// and stops where a pair is not taken, before a 0, or at `most`, with the
// streams where the pairs taken one by one would leave them.
TEST_F(ShortPairs, RunsTakeTheWhitespaceBetweenAndStop) {
    constexpr CharSet whitespace = char_set(" \f\n\r\t\v");
    const std::string padding(80, ' ');
    struct Row {
        const char* name;
        std::string output;
        std::string answer;
        int most;
        int pairs;
        std::int64_t output_lines;
        std::int64_t answer_lines;
        unsigned char output_at;
        unsigned char answer_at;
    };
    const std::vector<Row> rows = {
        {"one_byte_between", "1.5\n-2.5\n3 x", "1.50\n-2.50\n3.0 y", 256, 3, 2, 2, 'x', 'y'},
        {"runs_between", "1.5 \r\n2.5\t\t3.5\n\n\v4.5\fx", "1.5\n\n2.5\n3.5 4.5\r\n y", 256, 4, 3, 4, 'x', 'y'},
        {"stops_at_a_pair_outside", "1\n2\n3\n", "1\n2\n4\n", 256, 2, 2, 2, '3', '4'},
        {"stops_at_most", "1\n2\n3\n", "1\n2\n3\n", 2, 2, 1, 1, '\n', '\n'},
        // The answer's whitespace is not taken once the output's stops.
        {"stops_before_a_zero", std::string("1\n\n\0 2", 6), "1\n\n2 ", 256, 1, 1, 0, '\n', '\n'},
        {"none_when_the_first_is_outside", "1.1 2", "1.2 2", 256, 0, 0, 0, '1', '1'},
    };
    ShortTolerance short_bounds = short_tolerance(tolerance("0", nullptr));
    with_every_short_real_kernel([&] {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            TestStream output;
            TestStream answer;
            output.open(fixture(row.output + padding).c_str(), role_output);
            answer.open(fixture(row.answer + padding).c_str(), role_answer);
            std::int64_t output_lines = 0;
            std::int64_t answer_lines = 0;
            EXPECT_EQ(row.pairs, take_close_pairs(output, answer, whitespace, short_bounds, row.most, output_lines,
                                                  answer_lines));
            EXPECT_EQ(row.output_lines, output_lines);
            EXPECT_EQ(row.answer_lines, answer_lines);
            EXPECT_EQ(row.output_at, output.current());
            EXPECT_EQ(row.answer_at, answer.current());
            output.close();
            answer.close();
        }
    });
}

}  // namespace
