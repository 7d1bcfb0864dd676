/*
 * Holds what goes with a verdict beside its score: the latest message to the team, and whether the
 * score is to be a fraction. fraction_text writes such a fraction by long division.
 */
#include "runtime/readers/verdict_extras.h"

#include <cstdint>

#include "runtime/readers.h"

namespace runtime_detail {

TeamMessage team_message;
bool score_as_fraction = false;

ShortText fraction_text(long long points, long long maximum) {
    // The division below needs points strictly between 0 and maximum. Zero is tested first, so 0
    // of 0 gives "0".
    if (points == 0 || points == maximum) return decimal_text(points == 0 ? 0 : 1);
    ShortText text = decimal_text(0);
    append(text, '.', false);
    const auto m = static_cast<std::uint64_t>(maximum);
    auto remainder = static_cast<std::uint64_t>(points);
    // Each digit is how often ten remainders pass the maximum: added one at
    // a time, so that nothing beyond 64 bits is needed for any maximum.
    for (int significant = 0; significant < 18 && remainder != 0;) {
        std::uint64_t next = 0;
        unsigned char digit = 0;
        for (int i = 0; i < 10; ++i) {
            // Asks whether next + remainder reaches m without forming the sum, which could
            // overflow. For 1 of 4 the ten additions pass 4 twice and leave 2, then ten twos pass
            // it five times and leave 0: "0.25".
            if (next >= m - remainder) {
                next -= m - remainder;
                ++digit;
            } else {
                next += remainder;
            }
        }
        append(text, static_cast<unsigned char>('0' + digit), false);
        // Zeros before the first other digit do not use up the 18, so small fractions keep their
        // precision. Further digits are cut, not rounded.
        if (digit != 0 || significant != 0) ++significant;
        remainder = next;
    }
    while (text.bytes[text.length - 1] == '0') --text.length;
    return text;
}

}  // namespace runtime_detail

void tell_team(const Comment& message) { runtime_detail::team_message = runtime_detail::TeamMessage{true, message}; }

void finish_with_fraction(long long points, long long maximum, const Comment& comment) {
    // Set before the call, so that the flag already holds while the score is being given.
    runtime_detail::score_as_fraction = true;
    finish_with_score(points, maximum, comment);
}
