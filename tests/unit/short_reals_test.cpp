// The reals' quick way against their exact way: random short values, written
// in many forms, and tolerances of one or two digits, each decided in
// integer arithmetic (scan_short_real, surely_within) and in exact decimals
// (the scanner, tolerance_interval, compare_prefix). The quick way may leave
// a value to the exact way, but never accepts one that the exact way
// rejects; and where the places of both values and the bounds lie close, it
// decides every value the exact way accepts.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "runtime/reals.h"

namespace {

using namespace runtime_detail;

// Built by appending, which the compiler's overlap warning leaves alone.
// A decimal text of `digits` (its significant digits, as a string) times
// 10^exponent, in one of the grammar's forms.
std::string written(std::mt19937_64& random, bool negative, const std::string& digits, int exponent) {
    std::string text;
    int form = static_cast<int>(random() % 4);
    if (negative) text += '-';
    else if (random() % 8 == 0) text += '+';
    if (form == 0) {
        // digits "e" exponent
        text.append(digits);
        text.append(random() % 2 ? "e" : "E");
        text.append(std::to_string(exponent));
        return text;
    }
    // A fixed point form: the point `exponent` places from the end (or
    // zeros after the digits), with a zero or a point at either end.
    std::string body = digits;
    if (exponent >= 0) {
        body += std::string(static_cast<std::size_t>(exponent), '0');
        if (form == 2) body += ".";
        if (form == 3) body += ".0";
    } else {
        std::size_t places = static_cast<std::size_t>(-exponent);
        if (places >= body.size()) body.insert(0, places - body.size() + 1, '0');
        std::string fixed;
        fixed.append(body, 0, body.size() - places);
        fixed.push_back('.');
        fixed.append(body, body.size() - places, places);
        body = fixed;
        if (form == 2 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
        if (form == 3) body += "0";
    }
    text.append(body);
    return text;
}

std::string random_digits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// The exact way: the real's Decimal from the scanner.
bool exact_value(const std::string& text, RealScanner& scanner) {
    start_real(scanner, Decimal::capacity);
    for (unsigned char byte : text) feed_real(scanner, byte);
    return end_real(scanner);
}

const unsigned char* bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

RealScanner s_exact;
RealScanner a_exact;
RealScanner bound_exact;

TEST(ShortReals, TheQuickWayAgreesWithTheExactOne) {
    std::mt19937_64 random(20261225);
    int decided = 0;
    for (int round = 0; round < 200000; ++round) {
        // An answer, and an output near it, on it or far from it.
        int a_count = 1 + static_cast<int>(random() % 10);
        int a_exponent = static_cast<int>(random() % 13) - 9;
        std::string a_digits = random_digits(random, a_count);
        std::string s_digits = a_digits;
        int s_exponent = a_exponent;
        switch (random() % 4) {
            case 0: break;
            case 1: s_digits = random_digits(random, 1 + static_cast<int>(random() % 10)); break;
            case 2: {
                int more = 1 + static_cast<int>(random() % 5);
                s_digits += random_digits(random, more);
                s_exponent -= more;
                break;
            }
            default: s_digits.back() = static_cast<char>('0' + random() % 10); break;
        }
        bool a_negative = random() % 3 == 0;
        bool s_negative = random() % 5 == 0 ? !a_negative : a_negative;
        std::string a_text = written(random, a_negative, a_digits, a_exponent);
        std::string s_text = written(random, s_negative, s_digits, s_exponent);
        // Bounds of 1 or 2 digits, 10^-12 to 10^1; sometimes none of a kind.
        Tolerance tolerance;
        for (int kind = 0; kind < 2; ++kind) {
            if (random() % 4 == 0) continue;
            std::string bound = written(random, false, random_digits(random, 1 + static_cast<int>(random() % 2)),
                                        static_cast<int>(random() % 14) - 13);
            ASSERT_TRUE(exact_value(bound, bound_exact)) << bound;
            (kind == 0 ? tolerance.has_absolute : tolerance.has_relative) = true;
            assign(kind == 0 ? tolerance.absolute : tolerance.relative, bound_exact.value);
        }
        SCOPED_TRACE("output " + s_text + ", answer " + a_text);

        ShortReal s;
        ShortReal a;
        ASSERT_EQ(scan_short_real(bytes(s_text), bytes(s_text) + s_text.size(), s), bytes(s_text) + s_text.size());
        ASSERT_EQ(scan_short_real(bytes(a_text), bytes(a_text) + a_text.size(), a), bytes(a_text) + a_text.size());
        ASSERT_TRUE(exact_value(s_text, s_exact));
        ASSERT_TRUE(exact_value(a_text, a_exact));
        Decimal bound;
        Decimal low;
        Decimal high;
        ASSERT_TRUE(tolerance_interval(a_exact.value, tolerance, bound, low, high));
        bool exactly = compare_prefix(s_exact.value, false, low) >= 0 && compare_prefix(s_exact.value, false, high) <= 0;
        bool quickly = surely_within(s, a, tolerance);
        if (quickly) {
            ASSERT_TRUE(exactly) << "accepted by the quick way alone";
            ++decided;
        } else {
            // Every place here lies within 38 of the others.
            ASSERT_FALSE(exactly) << "left to the exact way";
        }
    }
    EXPECT_GT(decided, 20000);
}

TEST(ShortReals, WhatTheQuickWayLeavesToTheExactOne) {
    struct Row { const char* text; bool taken; };
    const Row rows[] = {
        {"1234567890123456789", true},        // 19 significant digits
        {"12345678901234567890", false},      // 20
        {"0.0000000000000000000001", true},   // zeros before the first digit are no digits
        {"1.000000000000000000000", false},   // zeros after it are
        {"1e999999999", true},
        {"1e1000000000", false},              // an exponent of ten digits
        {"nan", false}, {".", false}, {"1e", false}, {"-", false}, {"+.5", true}, {"5.", true},
    };
    for (const Row& row : rows) {
        std::string text = row.text;
        ShortReal value;
        const unsigned char* stop = scan_short_real(bytes(text), bytes(text) + text.size(), value);
        EXPECT_EQ(stop == bytes(text) + text.size(), row.taken) << text;
    }
    // 1e-50 against 0 within 1e-6, places 44 apart: left to the exact way.
    ShortReal s{false, 1, -50};
    ShortReal a{false, 0, 0};
    Tolerance absolute;
    absolute.has_absolute = true;
    ASSERT_TRUE(exact_value("1e-6", bound_exact));
    assign(absolute.absolute, bound_exact.value);
    EXPECT_FALSE(surely_within(s, a, absolute));
}

}  // namespace
