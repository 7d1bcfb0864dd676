// The decision in 128-bit integers: both values are brought to the lower of
// their exponents (at most 20 places apart, so each is below 10^38), their
// distance d is exact, and d · 10^e is compared with the bound T · 10^t by
// scaling the side with the higher exponent, an overflow deciding by itself.
// Compilers without a 128-bit integer take the exact way for every token.
#include "runtime/reals/quick.h"

#include <algorithm>
#include <bit>

namespace runtime_detail {
namespace {

constexpr int most_digits = 18;
constexpr int most_exponent_digits = 5;
// The answer's and the bounds' exponents lie within this of 0: the exact
// interval of the answer then spans some 1700 places at most, well within
// what a Decimal holds, so the exact way never finds the answer beyond it.
constexpr std::int64_t farthest_exponent = 400;
constexpr std::int64_t farthest_apart = 20;
// The longest run of digits, leading and trailing zeros included, before or
// after the point.
constexpr int longest_run = 24;

bool near_one(const QuickReal& real) {
    return real.digits == 0 || (real.exponent >= -farthest_exponent && real.exponent <= farthest_exponent);
}

bool quick_bound(const runtime_detail::Decimal& bound, QuickReal& real) {
    if (bound.count > most_digits) return false;
    real = {};
    for (int i = 0; i < bound.count; ++i) real.digits = real.digits * 10 + bound.digits[i];
    real.exponent = real.digits == 0 ? 0 : bound.exponent - bound.count;
    return near_one(real);
}

#if defined(__SIZEOF_INT128__)
// A compiler's extension, which the pedantic warnings would otherwise name.
__extension__ typedef unsigned __int128 Wide;

constexpr int most_places = 38;  // 10^38 < 2^128 < 10^39

struct Powers {
    Wide of_ten[most_places + 1];
    // The largest factor that 10^k multiplies without overflow.
    Wide most_scaled[most_places + 1];
};

constexpr Powers powers_of_ten() {
    Powers powers{};
    Wide power = 1;
    for (int k = 0; k <= most_places; ++k) {
        powers.of_ten[k] = power;
        powers.most_scaled[k] = ~Wide{0} / power;
        power *= 10;
    }
    return powers;
}

constexpr Powers powers = powers_of_ten();

// d · 10^e <= bound · 10^t.
bool at_most(Wide d, std::int64_t e, Wide bound, std::int64_t t) {
    if (d == 0) return true;
    if (bound == 0) return false;
    if (e >= t) {
        std::int64_t k = e - t;
        return k <= most_places && d <= powers.most_scaled[k] && d * powers.of_ten[k] <= bound;
    }
    std::int64_t k = t - e;
    return k > most_places || bound > powers.most_scaled[k] || d <= bound * powers.of_ten[k];
}
#endif

}  // namespace

QuickTolerance quick_tolerance(const Tolerance& tolerance) {
    QuickTolerance quick;
    quick.has_absolute = tolerance.has_absolute;
    quick.has_relative = tolerance.has_relative;
    quick.usable = (!tolerance.has_absolute || quick_bound(tolerance.absolute, quick.absolute)) &&
                   (!tolerance.has_relative || quick_bound(tolerance.relative, quick.relative));
#if !defined(__SIZEOF_INT128__)
    quick.usable = false;
#endif
    return quick;
}

namespace {

// The readers' grammar of a real: [sign] (digits [. [digits]] | . digits)
// [(e | E) [sign] digits], a byte at a time.
const unsigned char* read_bytewise(const SpanAtHand& span, const CharSet& ends, QuickReal& real) {
    const unsigned char* at = span.at + 1;
    unsigned char byte = span.at[0];
    auto next = [&]() {
        if (at == span.end) return false;
        byte = *at++;
        return true;
    };
    bool negative = byte == '-';
    if ((byte == '+' || negative) && !next()) return nullptr;
    std::uint64_t digits = 0;
    int significant = 0;
    bool seen = false;
    std::int64_t fraction = 0;
    std::int64_t integer = 0;
    for (; is_digit(byte); seen = true, ++integer) {
        digits = digits * 10 + (byte - '0');
        significant += digits != 0;
        if (!next()) return nullptr;
    }
    if (byte == '.') {
        if (!next()) return nullptr;
        for (; is_digit(byte); seen = true, ++fraction) {
            digits = digits * 10 + (byte - '0');
            significant += digits != 0;
            if (!next()) return nullptr;
        }
    }
    if (!seen || significant > most_digits || integer > longest_run || fraction > longest_run) return nullptr;
    std::int64_t written = 0;
    if (byte == 'e' || byte == 'E') {
        if (!next()) return nullptr;
        bool exponent_negative = byte == '-';
        if ((byte == '+' || exponent_negative) && !next()) return nullptr;
        if (!is_digit(byte)) return nullptr;
        for (int count = 0; is_digit(byte); ++count) {
            if (count == most_exponent_digits) return nullptr;
            written = written * 10 + (byte - '0');
            if (!next()) return nullptr;
        }
        if (exponent_negative) written = -written;
    }
    if (!ends.contains(byte)) return nullptr;
    real.negative = negative && digits != 0;
    real.digits = digits;
    real.exponent = digits == 0 ? 0 : written - fraction;
    return at - 1;
}

// Eight digits at a time: what the word-wise reader may look at from the
// token's first byte on. A quick real with the byte that ends it takes at most 28
// bytes, a run of digits at most 24, and each step reads 8 bytes.
constexpr std::int64_t word_wise_reach = 64;

constexpr std::uint64_t powers_below_limit[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
    100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
    1000000000000000, 10000000000000000, 100000000000000000, 1000000000000000000};

// The number of eight digit values, the first byte the highest.
std::uint64_t eight_digits(std::uint64_t values) {
    values = values * 10 + (values >> 8);
    return (((values & 0x000000FF000000FF) * (100 + (1000000ull << 32))) +
            (((values >> 16) & 0x000000FF000000FF) * (1 + (10000ull << 32)))) >>
           32;
}

// The run of digits at `at` joined to `digits` (digits · 10^k plus its
// number, k its length): its length, or -1 when the digits reach 10^18 or the
// run is longer than 24. A byte is no digit when it is below '0' or, plus
// 0x46, reaches 0x80; the first one stops the run, and what a borrow or carry
// does to the bytes after it is never looked at.
[[gnu::always_inline]] inline int read_digit_run(const unsigned char* at, std::uint64_t& digits) {
    for (int length = 0; length < longest_run; length += 8) {
        std::uint64_t word = word_at(at + length);
        std::uint64_t values = word - 0x3030303030303030;
        std::uint64_t no_digits = ((word + 0x4646464646464646) | values) & 0x8080808080808080;
        int count = no_digits == 0 ? 8 : std::countr_zero(no_digits) / 8;
        if (count > 0) {
            if (digits >= powers_below_limit[most_digits - count]) return -1;
            digits = digits * powers_below_limit[count] + eight_digits(values << (8 * (8 - count)));
        }
        if (count < 8) return length + count;
    }
    return -1;
}

[[gnu::always_inline]] inline const unsigned char* read_word_wise(const unsigned char* token, const CharSet& ends,
                                                                  QuickReal& real) {
    const unsigned char* at = token;
    bool negative = *at == '-';
    at += *at == '-' || *at == '+' ? 1 : 0;
    std::uint64_t digits = 0;
    int integer = read_digit_run(at, digits);
    if (integer < 0) return nullptr;
    at += integer;
    int fraction = 0;
    if (*at == '.') {
        fraction = read_digit_run(++at, digits);
        if (fraction < 0) return nullptr;
        at += fraction;
    }
    if (integer + fraction == 0) return nullptr;
    std::int64_t written = 0;
    if (*at == 'e' || *at == 'E') {
        bool exponent_negative = *++at == '-';
        at += *at == '-' || *at == '+' ? 1 : 0;
        if (!is_digit(*at)) return nullptr;
        for (int count = 0; is_digit(*at); ++count, ++at) {
            if (count == most_exponent_digits) return nullptr;
            written = written * 10 + (*at - '0');
        }
        if (exponent_negative) written = -written;
    }
    if (!ends.contains(*at)) return nullptr;
    real.negative = negative && digits != 0;
    real.digits = digits;
    real.exponent = digits == 0 ? 0 : written - fraction;
    return at;
}

}  // namespace

namespace {

// read_quick_real, inlined into the quick pair.
[[gnu::always_inline]] inline const unsigned char* read_quick(const SpanAtHand& span, const CharSet& ends,
                                                             QuickReal& real) {
    if constexpr (std::endian::native == std::endian::little) {
        if (span.end - span.at >= word_wise_reach) return read_word_wise(span.at, ends, real);
    }
    return read_bytewise(span, ends, real);
}

}  // namespace

const unsigned char* read_quick_real(const SpanAtHand& span, const CharSet& ends, QuickReal& real) {
    return read_quick(span, ends, real);
}

QuickVerdict quick_compare(const QuickReal& output, const QuickReal& answer, const QuickTolerance& tolerance) {
#if defined(__SIZEOF_INT128__)
    if (!tolerance.usable || !near_one(answer)) return QuickVerdict::unknown;
    // A zero takes the other's exponent, which leaves it zero.
    std::int64_t output_exponent = output.digits != 0 ? output.exponent : answer.exponent;
    std::int64_t answer_exponent = answer.digits != 0 ? answer.exponent : output_exponent;
    std::int64_t low = std::min(output_exponent, answer_exponent);
    if (std::max(output_exponent, answer_exponent) - low > farthest_apart) return QuickVerdict::unknown;
    Wide s = Wide{output.digits} * powers.of_ten[output_exponent - low];
    Wide a = Wide{answer.digits} * powers.of_ten[answer_exponent - low];
    // |s - a| without a branch, which the closest pairs would make a guess.
    Wide below = s < a ? ~Wide{0} : 0;
    Wide d = output.negative != answer.negative ? s + a : ((s - a) ^ below) - below;
    bool within =
        (tolerance.has_absolute && at_most(d, low, tolerance.absolute.digits, tolerance.absolute.exponent)) ||
        (tolerance.has_relative && at_most(d, low, Wide{tolerance.relative.digits} * answer.digits,
                                           tolerance.relative.exponent + answer.exponent));
    return within ? QuickVerdict::within : QuickVerdict::outside;
#else
    (void)output;
    (void)answer;
    (void)tolerance;
    return QuickVerdict::unknown;
#endif
}

bool take_close_pair(TestStream& output, TestStream& answer, const CharSet& ends, const QuickTolerance& tolerance) {
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a)) return false;
    QuickReal s;
    QuickReal r;
    const unsigned char* output_end = read_quick(o, ends, s);
    if (output_end == nullptr) return false;
    const unsigned char* answer_end = read_quick(a, ends, r);
    // Even the same value is left to the exact way where the quick one cannot
    // tell: an answer far from 1 may be beyond what the exact way holds.
    if (answer_end == nullptr || quick_compare(s, r, tolerance) != QuickVerdict::within) return false;
    move_within_span(output, output_end);
    move_within_span(answer, answer_end);
    return true;
}

}  // namespace runtime_detail
