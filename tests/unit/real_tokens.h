// Tokens for the tables that hold read_real's way at hand to the exact one:
// the edges of a range and of the forms, and random tokens of the readers'
// grammar and near it (signs, leading and trailing zeros, points without
// digits, exponents), most of them short enough for the way at hand.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace real_tokens {

// The range the tables read in, and the tokens at its ends and around them.
inline constexpr const char* low = "-1000";
inline constexpr const char* high = "999.5";

// How many tokens of each kind are judged in a run that ends the process.
// Each is a process of its own, which costs far more to start on Windows
// (under Wine most of all), where the same kernels read the same tokens: a
// few show there what forty show here.
// The random tokens a table reads are fewer there for the same reason: a
// death test's process reads again all that came before it.
#ifdef _WIN32
inline constexpr int ending_runs = 4;
inline constexpr int random_share = 10;
#else
inline constexpr int ending_runs = 40;
inline constexpr int random_share = 1;
#endif

inline std::vector<std::string> edges() {
    return {"-1000", "-1000.000000", "-1000.000001", "-999.999999", "999.5", "999.500000", "999.500001",
            "999.499999", "1000", "0", "0.000000", "-0.000000", "-0", "0.5", "00.5", "-01.5", ".5", "5.", "+5",
            "1e2", "1e-2", "1e02", "123456789012345678", "1234567890123456789", "0.000000000000000001",
            "-999.9999999999999999999", "12.3456780", "3.14159265358979323846", "9007199254740993",
            "0.1000000000000000055511151231257827021181583404541015625", "1.7976931348623157e308",
            "999.49999999999999", "-999.99999999999999", "0.12345678901234567", "1e400", "-1e-400", "1e99999",
            "-0e5", "4.9406564584124654e-324", "2.4703282292062328e-324", "2.4703282292062327e-324"};
}

// `count` random tokens, the same for a seed.
inline std::vector<std::string> random_tokens(int count, unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto digits = [&](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += static_cast<char>('0' + pick(10));
        return text;
    };
    std::vector<std::string> tokens;
    for (int i = 0; i < count; ++i) {
        std::string token;
        // Seventeen digits in the range, where a double no longer holds
        // every value of the digits.
        if (pick(8) == 0) {
            tokens.push_back(digits(3) + "." + digits(14));
            continue;
        }
        const int sign = pick(8);
        if (sign < 3) token += '-';
        if (sign == 3) token += '+';
        const int integer = pick(10);
        if (integer == 1 || integer == 2) token += '0';
        if (integer == 2) token.append(digits(pick(3) + 1));
        if (integer > 2) token.append(digits(pick(4) + 1));
        if (pick(5) != 0) {
            token += '.';
            const int fraction = pick(12);
            token.append(digits(fraction));
            if (pick(6) == 0) token += '0';
        }
        if (pick(16) == 0) {
            token.append(pick(2) == 0 ? "e" : "E-");
            token.append(digits(pick(3)));
        }
        tokens.push_back(token);
    }
    return tokens;
}

}  // namespace real_tokens
