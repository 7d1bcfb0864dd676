// The draws of texts: integers of any length in decimal, strings over a set
// of characters and from a small pattern.
#include <algorithm>

#include "runtime/generator.h"
#include "runtime/generator/output.h"

using generator_detail::refuse;
using generator_detail::refuse_text;
using generator_detail::Refusal;

namespace {

// ---- Integers as decimal text ----

// A signed integer of any length: its magnitude's digits, highest first,
// with no leading zero ("0" for zero, which is never negative).
struct LongInteger {
    // Stays false for zero, so that equal values have one form and the comparisons of signs in
    // add() hold.
    bool negative = false;
    std::string digits;
};

// Takes an optional "-" and then at least one digit; an empty text, a lone "-" or a "+" gives
// false. On false `into` may be half filled and must not be used.
bool parse_long(std::string_view text, LongInteger& into) {
    std::size_t at = 0;
    into.negative = !text.empty() && text[0] == '-';
    if (into.negative) ++at;
    if (at == text.size()) return false;
    into.digits.clear();
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        // Leading zeros are skipped: "-007" becomes a negative "7".
        if (!into.digits.empty() || text[at] != '0') into.digits.push_back(text[at]);
    }
    // Nothing but zeros was read, so "-0" and "000" both become a plain "0".
    if (into.digits.empty()) {
        into.digits.assign(1, '0');
        into.negative = false;
    }
    return true;
}

// The longer magnitude is the larger, which holds only because neither has leading zeros; at equal
// length the order of the texts is the order of the numbers.
int compare_magnitudes(const std::string& x, const std::string& y) {
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

std::string add_magnitudes(const std::string& x, const std::string& y) {
    std::string sum;
    int carry = 0;
    // Works from the lowest place and runs on while a carry is left: "95" + "7" gives 2, then 0,
    // then the carry 1, reversed to "102".
    for (std::size_t i = 0; i < std::max(x.size(), y.size()) || carry != 0; ++i) {
        int digit = carry;
        if (i < x.size()) digit += x[x.size() - 1 - i] - '0';
        if (i < y.size()) digit += y[y.size() - 1 - i] - '0';
        sum.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// x - y for x at least y.
std::string subtract_magnitudes(const std::string& x, const std::string& y) {
    // Built from the lowest place, so the zeros to remove are at the back: "102" - "7" gives 5, 9,
    // 0, loses the 0 and is reversed to "95". A single "0" is kept. With x below y the last borrow
    // would be lost.
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        int digit = x[x.size() - 1 - i] - '0' - borrow;
        if (i < y.size()) digit -= y[y.size() - 1 - i] - '0';
        borrow = digit < 0 ? 1 : 0;
        difference.push_back(static_cast<char>('0' + digit + 10 * borrow));
    }
    while (difference.size() > 1 && difference.back() == '0') difference.pop_back();
    std::reverse(difference.begin(), difference.end());
    return difference;
}

// Like signs add the magnitudes; unlike signs take the smaller from the larger and keep the
// larger's sign, which meets the precondition of subtract_magnitudes().
LongInteger add(const LongInteger& x, const LongInteger& y) {
    if (x.negative == y.negative) return {x.negative, add_magnitudes(x.digits, y.digits)};
    const int order = compare_magnitudes(x.digits, y.digits);
    if (order == 0) return {false, "0"};
    return order > 0 ? LongInteger{x.negative, subtract_magnitudes(x.digits, y.digits)}
                     : LongInteger{y.negative, subtract_magnitudes(y.digits, x.digits)};
}

LongInteger negated(LongInteger x) {
    if (x.digits != "0") x.negative = !x.negative;
    return x;
}

// Every magnitude of [0, most] alike, digit by digit from the highest place
// of most's length; one that passes above `most` is drawn again.
std::string magnitude_up_to(Random& random, const std::string& most) {
    std::string drawn(most.size(), '0');
    for (;;) {
        // Once a digit falls below the same digit of `most`, the rest may be anything. For "42",
        // drawing 4 then 3 passes above and starts again; drawing 0 then 7 is accepted as "07" and
        // returned as "7". As `most` has no leading zeros, at least one try in ten succeeds.
        bool below = false;
        std::size_t at = 0;
        for (; at < most.size(); ++at) {
            drawn[at] = static_cast<char>('0' + random.integer(0, 9));
            if (!below && drawn[at] > most[at]) break;
            if (drawn[at] < most[at]) below = true;
        }
        if (at == most.size()) break;
    }
    // When every digit is 0 the search finds nothing and the minimum picks the last place, leaving
    // "0".
    const std::size_t first = std::min(drawn.find_first_not_of('0'), drawn.size() - 1);
    return drawn.substr(first);
}

std::string written(const LongInteger& x) {
    std::string text(x.negative ? 1 : 0, '-');
    text.append(x.digits);
    return text;
}

// The two ends of a range, as a refusal quotes them.
std::string both_ends(std::string_view low, std::string_view high) {
    // The caller's message adds the outer quotes, so only the inner ones are written here.
    std::string text(low);
    text.append("\", \"").append(high);
    return text;
}

// ---- Sets of characters ----

// The bytes of a class's text ("a-z0-9_"), in ascending order; empty for a
// text that is no class (a range whose ends are the wrong way round, a "\"
// with nothing after it).
std::string class_bytes(std::string_view text, bool& malformed) {
    // A table of bytes removes duplicates and forgets the order of writing, so "ba" and "aab" draw
    // the same texts as "ab". Callers look at `malformed` before the result, since an empty set
    // has a refusal of its own.
    bool in[256] = {};
    malformed = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char first = static_cast<unsigned char>(text[at]);
        if (first == '\\') {
            if (++at == text.size()) {
                malformed = true;
                break;
            }
            first = static_cast<unsigned char>(text[at]);
        }
        unsigned char last = first;
        // A "-" makes a range only with a byte on both sides: in "a-" the test fails and both
        // bytes stand for themselves.
        if (at + 2 < text.size() && text[at + 1] == '-') {
            std::size_t end = at + 2;
            // The upper end may be escaped too, as in "+-\]", which runs from "+" to "]".
            if (text[end] == '\\' && end + 1 < text.size()) ++end;
            last = static_cast<unsigned char>(text[end]);
            if (last < first) malformed = true;
            at = end;
        }
        // The counter is wider than a byte, so a range that ends at 255 still stops.
        for (unsigned byte = first; byte <= last; ++byte) in[byte] = true;
    }
    std::string bytes;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (in[byte]) bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

// Needs a set that is not empty. A set of one byte takes no draws, as index(1) has a single value,
// so the plain characters of a pattern cost nothing from the source.
std::string characters_of(const std::string& set, std::int64_t length, Random& random) {
    std::string text(static_cast<std::size_t>(length), '\0');
    for (char& byte : text) byte = set[random.index(set.size())];
    return text;
}

// A count of a pattern, "{n}" or "{n,m}", from `at` (just past the "{");
// false when it is none.
bool pattern_count(std::string_view pattern, std::size_t& at, std::int64_t& low, std::int64_t& high) {
    auto number = [&](std::int64_t& into) {
        const std::size_t start = at;
        into = 0;
        for (; at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9'; ++at) {
            // Tested before multiplying, so a number stays near 10^9 at most and cannot overflow,
            // however many digits are written.
            if (into > 100'000'000) return false;
            into = into * 10 + (pattern[at] - '0');
        }
        // At least one digit is required, which refuses "{}", "{,5}" and "{5,}".
        return at > start;
    };
    if (!number(low)) return false;
    high = low;
    if (at < pattern.size() && pattern[at] == ',') {
        ++at;
        if (!number(high)) return false;
    }
    if (at >= pattern.size() || pattern[at] != '}' || high < low) return false;
    // Leaves `at` just past the "}", where the next piece of the pattern starts.
    ++at;
    return true;
}

}  // namespace

std::string Random::integer_text(std::string_view low, std::string_view high) {
    LongInteger low_value;
    LongInteger high_value;
    if (!parse_long(low, low_value)) refuse_text("random.integer_text", low, Refusal::not_an_integer);
    if (!parse_long(high, high_value)) refuse_text("random.integer_text", high, Refusal::not_an_integer);
    // The span is n - 1 for a range of n values. From "-5" to "12" it is 17; a drawn 8 gives -5 +
    // 8 = "3".
    const LongInteger span = add(high_value, negated(low_value));
    if (span.negative) {
        refuse_text("random.integer_text", both_ends(low, high), Refusal::low_above_high);
    }
    return written(add(low_value, LongInteger{false, magnitude_up_to(*this, span.digits)}));
}

std::string Random::digits(std::int64_t count) {
    if (count <= 0) refuse("random.digits", {count}, count < 0 ? Refusal::negative_count : Refusal::empty_list);
    // One digit is apart because the range below starts at 1 followed by zeros, which would leave
    // out 0. For three digits it is "100" to "999".
    if (count == 1) return std::string(1, static_cast<char>('0' + integer(0, 9)));
    std::string low(static_cast<std::size_t>(count), '0');
    low[0] = '1';
    return integer_text(low,
                        std::string(static_cast<std::size_t>(count), '9'));
}

std::string Random::string(std::int64_t length, std::string_view characters) {
    // A range of one length takes no draw, so only the characters use the source.
    return string(length, length, characters);
}

std::string Random::string(std::int64_t min_length, std::int64_t max_length, std::string_view characters) {
    if (min_length < 0) refuse("random.string", {min_length, max_length}, Refusal::negative_count);
    if (min_length > max_length) refuse("random.string", {min_length, max_length}, Refusal::low_above_high);
    bool malformed = false;
    const std::string set = class_bytes(characters, malformed);
    if (malformed) refuse_text("random.string", characters, Refusal::bad_pattern);
    if (set.empty()) refuse_text("random.string", characters, Refusal::no_character);
    // The length is an argument, so it is drawn before the first character.
    return characters_of(set, integer(min_length, max_length), *this);
}

// Each turn reads one piece as a set of bytes, then its count if there is one, and appends that
// many draws. In "[0-9]{2,4}x" the count is drawn first, then the digits, and "x" is a set of one
// byte taken once.
std::string Random::pattern(std::string_view pattern) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        std::string set;
        bool malformed = false;
        if (pattern[at] == '[') {
            const std::size_t start = ++at;
            while (at < pattern.size() && pattern[at] != ']') at += pattern[at] == '\\' ? 2 : 1;
            // Stepping two bytes over a "\" keeps an escaped "]" from closing the class, but can
            // pass the end of the pattern, hence the test with >= for a class left open.
            if (at >= pattern.size()) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
            set = class_bytes(pattern.substr(start, at - start), malformed);
            ++at;
        } else if (pattern[at] == '\\') {
            if (at + 1 == pattern.size()) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
            set = std::string(1, pattern[at + 1]);
            at += 2;
        } else if (pattern[at] == ']' || pattern[at] == '{' || pattern[at] == '}') {
            // A "{" is met here only with no piece before it, as in "{3}" or after another count
            // in "a{2}{3}".
            refuse_text("random.pattern", pattern, Refusal::bad_pattern);
        } else {
            set = std::string(1, pattern[at++]);
        }
        if (malformed) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
        if (set.empty()) refuse_text("random.pattern", pattern, Refusal::no_character);
        std::int64_t low = 1;
        std::int64_t high = 1;
        if (at < pattern.size() && pattern[at] == '{') {
            ++at;
            if (!pattern_count(pattern, at, low, high)) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
        }
        // A count of 0 is allowed and appends nothing, so "a{0,1}" is an optional "a".
        text += characters_of(set, integer(low, high), *this);
    }
    return text;
}
