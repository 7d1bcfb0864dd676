// Short reals read a window of bytes at a time and decided in machine
// integers. A run of pairs is one loop over both spans (close_pairs), whose
// usual pair is two reals of at most 16 bytes read whole from 16 bytes each
// (the vector kernel, or words in the plain one) and written with the same
// exponent, their distance compared with the absolute bound scaled to it.
// Every other pair goes the longer ways: a real a word or a byte at a time,
// and the decision in 128-bit integers, where both values are brought to
// the lower of their exponents (at most 20 places apart, so each is below
// 10^38), their distance d is exact, and d · 10^e is compared with the bound
// T · 10^t by scaling the side with the higher exponent, an overflow
// deciding by itself. Compilers without a 128-bit integer take the exact way
// for every token.
#include "runtime/reals/quick.h"

#include <algorithm>
#include <bit>

#include "platform/processor.h"
#include "platform/scan_kernels.h"

#if SCAN_KERNELS_AVX2
#include <immintrin.h>
#endif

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

// The quick windows read a zero as it is written, with its sign and an
// exponent of its own, which no distance minds; elsewhere zero has neither.
QuickReal settled(QuickReal real) {
    if (real.digits == 0) real = {};
    return real;
}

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

// Powers of ten in an unsigned integer type, up to 10^most, the largest
// below its limit.
template <typename Number, int most>
struct Powers {
    Number of_ten[most + 1];
    // The largest factor that 10^k multiplies without overflow.
    Number most_scaled[most + 1];
};

template <typename Number, int most>
constexpr Powers<Number, most> powers_of_ten() {
    Powers<Number, most> powers{};
    Number power = 1;
    for (int k = 0; k <= most; ++k) {
        powers.of_ten[k] = power;
        powers.most_scaled[k] = static_cast<Number>(~Number{0} / power);
        power *= 10;
    }
    return powers;
}

// d · 10^e <= bound · 10^t, the side with the higher exponent scaled, an
// overflow deciding by itself.
template <typename Number, int most>
bool at_most(Number d, std::int64_t e, Number bound, std::int64_t t, const Powers<Number, most>& powers) {
    if (d == 0) return true;
    if (bound == 0) return false;
    if (e >= t) {
        std::int64_t k = e - t;
        return k <= most && d <= powers.most_scaled[k] && d * powers.of_ten[k] <= bound;
    }
    std::int64_t k = t - e;
    return k > most || bound > powers.most_scaled[k] || d <= bound * powers.of_ten[k];
}

// In 64 bits, where the usual pair is decided.
constexpr int most_places_64 = 19;  // 10^19 < 2^64 < 10^20
constexpr Powers<std::uint64_t, most_places_64> powers_64 = powers_of_ten<std::uint64_t, most_places_64>();

#if defined(__SIZEOF_INT128__)
// A compiler's extension, which the pedantic warnings would otherwise name.
__extension__ typedef unsigned __int128 Wide;

constexpr int most_places = 38;  // 10^38 < 2^128 < 10^39
constexpr Powers<Wide, most_places> powers = powers_of_ten<Wide, most_places>();

// The value scaled by 10^k, when it fits in 64 bits.
bool scaled_64(std::uint64_t digits, std::int64_t k, std::uint64_t& scaled) {
    if (k > most_places_64 || digits > powers_64.most_scaled[k]) return false;
    scaled = digits * powers_64.of_ten[k];
    return true;
}

// quick_compare's decision in 64 bits, as the one in 128 bits decides it,
// where both values brought to the lower exponent, their distance and the
// bounds fit; unknown elsewhere.
QuickVerdict compare_64(const QuickReal& output, const QuickReal& answer, std::int64_t output_exponent,
                        std::int64_t answer_exponent, std::int64_t low, const QuickTolerance& tolerance) {
    std::uint64_t s;
    std::uint64_t a;
    if (!scaled_64(output.digits, output_exponent - low, s) || !scaled_64(answer.digits, answer_exponent - low, a)) {
        return QuickVerdict::unknown;
    }
    std::uint64_t d = s > a ? s - a : a - s;
    if (output.negative != answer.negative && __builtin_add_overflow(s, a, &d)) return QuickVerdict::unknown;
    if (tolerance.has_absolute && at_most(d, low, tolerance.absolute.digits, tolerance.absolute.exponent, powers_64)) {
        return QuickVerdict::within;
    }
    if (!tolerance.has_relative) return QuickVerdict::outside;
    std::uint64_t bound;
    if (__builtin_mul_overflow(tolerance.relative.digits, answer.digits, &bound)) return QuickVerdict::unknown;
    bool within = at_most(d, low, bound, tolerance.relative.exponent + answer.exponent, powers_64);
    return within ? QuickVerdict::within : QuickVerdict::outside;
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

#if defined(__SIZEOF_INT128__)
constexpr std::uint64_t every_byte = 0x0101010101010101;
constexpr std::uint64_t high_bits = 0x8080808080808080;
constexpr std::uint64_t low_nibbles = 0x0F0F0F0F0F0F0F0F;

// Bit i set when byte i of the word is no digit. Each byte is tested on its
// own low seven bits, which no sum carries out of, and its high bit: unlike
// read_digit_run's test, it holds for every byte, the ones after the first
// that is no digit among them. The multiplication gathers the high bits.
[[gnu::always_inline]] inline unsigned no_digit_bytes(std::uint64_t word) {
    std::uint64_t low = word & ~high_bits;
    std::uint64_t digits = (low + (0x80 - '0') * every_byte) & ~(low + (0x80 - '9' - 1) * every_byte) & ~word;
    return static_cast<unsigned>(((((digits & high_bits) ^ high_bits) >> 7) * 0x0102040810204080) >> 56);
}

// The bytes below the place n of 16 bytes, for n from 0 to 16.
struct ByteMasks {
    Wide below[17];
};

constexpr ByteMasks byte_masks() {
    ByteMasks masks{};
    for (int n = 0; n <= 16; ++n) masks.below[n] = n == 16 ? ~Wide{0} : (Wide{1} << (8 * n)) - 1;
    return masks;
}

constexpr ByteMasks window_masks = byte_masks();

// The usual short real, [sign] [digits] [. [digits]] with at most 15 bytes
// after its sign before the byte that ends it, read from the 16 bytes after
// the sign at once. The places of the first two bytes that are no digits
// give the point and the end; the digits' values before the point move up
// onto it, and the 16 bytes are then one number of 16 digits, the first a
// zero, those past the end zeros: the real is that number times
// 10^(integer digits - 15), whatever the point's place, and needs no shift
// by a length. Null where it is no such real (the word-wise reader then
// reads it, or finds it none).
template <typename Ends>
[[gnu::always_inline]] inline const unsigned char* read_window(const unsigned char* token, const Ends& ends,
                                                               QuickReal& real) {
    bool negative = *token == '-';
    const unsigned char* at = token + ((negative | (*token == '+')) ? 1 : 0);
    std::uint64_t first = word_at(at);
    std::uint64_t second = word_at(at + 8);
    unsigned others = no_digit_bytes(first) | no_digit_bytes(second) << 8 | 1u << 16;
    int integer = std::countr_zero(others);
    bool has_point = at[integer] == '.';
    int end = has_point ? std::countr_zero(others & (others - 1)) : integer;
    if (end > 15 || end == (has_point ? 1 : 0) || !ends.contains(at[end])) return nullptr;
    Wide values = (Wide{first & low_nibbles} | Wide{second & low_nibbles} << 64) & window_masks.below[end];
    values = (values & window_masks.below[integer]) << 8 | (values & ~window_masks.below[integer + 1]);
    std::uint64_t digits = eight_digits(static_cast<std::uint64_t>(values)) * 100000000 +
                           eight_digits(static_cast<std::uint64_t>(values >> 64));
    real.negative = negative;
    real.digits = digits;
    real.exponent = integer - 15;
    return at + end;
}
#endif

// The usual pair: both written with the same exponent e, which lies at
// most 19 places below the absolute bound's t, and their distance within
// the bound T scaled to e, T · 10^(t - e); false leaves the pair to
// compare_quick, which decides it the same way and the others too. The
// windows' exponents lie from -15 to 0, near 1. A zero's sign or exponent
// changes no distance.
struct UsualBound {
    bool usable;
    std::uint64_t digits;
    std::int64_t exponent;
};

inline UsualBound usual_bound(const QuickTolerance& tolerance) {
    return {tolerance.usable && tolerance.has_absolute, tolerance.absolute.digits, tolerance.absolute.exponent};
}

// The bound scaled to the exponent e, where the usual way takes it.
[[gnu::always_inline]] inline bool usual_scaled(const UsualBound& bound, std::int64_t e, std::uint64_t& scaled) {
    std::uint64_t k = static_cast<std::uint64_t>(bound.exponent - e);
    if (!bound.usable || k > most_places_64) return false;
    scaled = bound.digits <= powers_64.most_scaled[k] ? bound.digits * powers_64.of_ten[k] : ~std::uint64_t{0};
    return true;
}

[[gnu::always_inline]] inline bool usual_within(const QuickReal& s, const QuickReal& r, const UsualBound& bound) {
    std::uint64_t scaled;
    if (s.exponent != r.exponent || !usual_scaled(bound, r.exponent, scaled)) return false;
    // Both are below 10^18, so their sum fits.
    std::uint64_t d = s.negative != r.negative ? s.digits + r.digits
                      : s.digits > r.digits    ? s.digits - r.digits
                                               : r.digits - s.digits;
    return d <= scaled;
}

#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
#define QUICK_REALS_AVX2_TARGET __attribute__((target("avx2")))

struct WindowTables {
    unsigned char moved[16][16];
    unsigned char kept[17][16];
    unsigned char zeros[16];
    unsigned char nines[16];
    unsigned char tens[16];
    short hundreds[8];
    short ten_thousands[8];
};

constexpr WindowTables window_tables() {
    WindowTables tables{};
    for (int i = 0; i < 16; ++i) {
        tables.zeros[i] = '0';
        tables.nines[i] = '9';
        tables.tens[i] = i % 2 == 0 ? 10 : 1;
    }
    for (int i = 0; i < 8; ++i) {
        tables.hundreds[i] = i % 2 == 0 ? 100 : 1;
        tables.ten_thousands[i] = i % 2 == 0 ? 10000 : 1;
    }
    for (int integer = 0; integer < 16; ++integer) {
        for (int i = 0; i < 16; ++i) {
            tables.moved[integer][i] = static_cast<unsigned char>(i == 0 ? 0x80 : i <= integer ? i - 1 : i);
        }
    }
    for (int n = 0; n <= 16; ++n) {
        for (int i = 0; i < 16; ++i) tables.kept[n][i] = i < n ? 0xFF : 0;
    }
    return tables;
}

// Not const: a compiler that knows the constants builds each vector of them
// from immediates at every use, in several instructions, instead of one load.
alignas(16) constinit WindowTables vector_tables = window_tables();

QUICK_REALS_AVX2_TARGET inline __m128i vector_of(const void* bytes) {
    return _mm_load_si128(static_cast<const __m128i*>(bytes));
}

// A token the vector window read: its digits' values placed as a number
// of 16 digits (as read_window_avx2 tells), its sign and its point's place.
struct WindowScan {
    __m128i values;
    bool negative;
    int point;
};

// read_window, with the sign in the window: the token's first 16 bytes are
// loaded at once, where the sign is a byte that is no digit, taken out with
// the point and the bytes from the end on; the digits before the point move
// up onto it, and the real is the number of the 16 bytes times 10^(the
// point's place - 15), the place counted from the token's first byte. So
// the next token's place waits only for the vector and its mask, not for a
// byte read before them.
template <typename Ends>
QUICK_REALS_AVX2_TARGET inline const unsigned char* scan_window_avx2(const unsigned char* token, const Ends& ends,
                                                                     WindowScan& scan) {
    const WindowTables& t = vector_tables;
    unsigned char first = *token;
    bool negative = first == '-';
    unsigned sign = static_cast<unsigned>(negative) | static_cast<unsigned>(first == '+');
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(token));
    // Compared as signed bytes, those from 128 on lie below '0'.
    __m128i no_digit =
        _mm_or_si128(_mm_cmplt_epi8(bytes, vector_of(t.zeros)), _mm_cmpgt_epi8(bytes, vector_of(t.nines)));
    // Bytes 15 and 16 stand for no digits: a point is then found by byte 15
    // at the latest, and the end by byte 16, which ends a real only when its
    // point is byte 15, all before it digits of the window.
    unsigned others = (static_cast<unsigned>(_mm_movemask_epi8(no_digit)) & ~sign) | 3u << 15;
    int point = std::countr_zero(others);
    bool has_point = token[point] == '.';
    int end = has_point ? std::countr_zero(others & (others - 1)) : point;
    if (end == static_cast<int>(sign) + (has_point ? 1 : 0) || !ends.contains(token[end])) return nullptr;
    __m128i values = _mm_andnot_si128(no_digit, _mm_sub_epi8(bytes, vector_of(t.zeros)));
    values = _mm_and_si128(values, vector_of(t.kept[end]));
    scan.values = _mm_shuffle_epi8(values, vector_of(t.moved[point]));
    scan.negative = negative;
    scan.point = point;
    return token + end;
}

// The number of 16 digits whose values, each from -18 to 18, the vector
// holds, the first the highest: pairs, fours and eights of digits are
// summed with their weights, each sum within its lane's signed integers.
QUICK_REALS_AVX2_TARGET inline std::int64_t number_of(__m128i values) {
    const WindowTables& t = vector_tables;
    __m128i pairs = _mm_maddubs_epi16(vector_of(t.tens), values);
    __m128i fours = _mm_madd_epi16(pairs, vector_of(t.hundreds));
    fours = _mm_packs_epi32(fours, fours);
    __m128i eights = _mm_madd_epi16(fours, vector_of(t.ten_thousands));
    auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    auto high = static_cast<std::int32_t>(static_cast<std::uint32_t>(both));
    auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(both >> 32));
    return std::int64_t{high} * 100000000 + low;
}

template <typename Ends>
QUICK_REALS_AVX2_TARGET inline const unsigned char* read_window_avx2(const unsigned char* token, const Ends& ends,
                                                                     QuickReal& real) {
    WindowScan scan;
    const unsigned char* end = scan_window_avx2(token, ends, scan);
    if (end == nullptr) return nullptr;
    real.negative = scan.negative;
    real.digits = static_cast<std::uint64_t>(number_of(scan.values));
    real.exponent = scan.point - 15;
    return end;
}

// The usual pair in the vectors: both points at the same place, so both
// reals written with the same exponent, and the distance's digits the
// differences of theirs (their sums where the signs differ), one number of
// 16 digits to compare with the bound as usual_within does.
template <typename Ends>
QUICK_REALS_AVX2_TARGET inline bool usual_pair_avx2(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                    const UsualBound& bound, const unsigned char*& x_end,
                                                    const unsigned char*& y_end) {
    WindowScan s;
    WindowScan r;
    x_end = scan_window_avx2(x, ends, s);
    if (x_end == nullptr) return false;
    y_end = scan_window_avx2(y, ends, r);
    if (y_end == nullptr || s.point != r.point) return false;
    std::uint64_t scaled;
    if (!usual_scaled(bound, r.point - 15, scaled)) return false;
    __m128i values = s.negative == r.negative ? _mm_sub_epi8(r.values, s.values) : _mm_add_epi8(r.values, s.values);
    std::int64_t distance = number_of(values);
    return static_cast<std::uint64_t>(distance < 0 ? -distance : distance) <= scaled;
}
#endif

[[gnu::always_inline]] inline const unsigned char* read_word_wise(const unsigned char* token, const CharSet& ends,
                                                                  QuickReal& real) {
#if defined(__SIZEOF_INT128__)
    if (const unsigned char* end = read_window(token, ends, real)) {
        real = settled(real);
        return end;
    }
#endif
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

// A real the longer ways: a word at a time within a span, a byte at a time
// at its end.
[[gnu::always_inline]] inline const unsigned char* read_quick(const SpanAtHand& span, const CharSet& ends,
                                                             QuickReal& real) {
    if constexpr (std::endian::native == std::endian::little) {
        if (span.end - span.at >= word_wise_reach) return read_word_wise(span.at, ends, real);
    }
    return read_bytewise(span, ends, real);
}

// quick_compare, inlined into the pair that the usual way does not take.
[[gnu::always_inline]] inline QuickVerdict compare_quick(const QuickReal& output, const QuickReal& answer,
                                                         const QuickTolerance& tolerance) {
#if defined(__SIZEOF_INT128__)
    if (!tolerance.usable || !near_one(answer)) return QuickVerdict::unknown;
    // A zero takes the other's exponent, which leaves it zero.
    std::int64_t output_exponent = output.digits != 0 ? output.exponent : answer.exponent;
    std::int64_t answer_exponent = answer.digits != 0 ? answer.exponent : output_exponent;
    std::int64_t low = std::min(output_exponent, answer_exponent);
    if (std::max(output_exponent, answer_exponent) - low > farthest_apart) return QuickVerdict::unknown;
    QuickVerdict narrow = compare_64(output, answer, output_exponent, answer_exponent, low, tolerance);
    if (narrow != QuickVerdict::unknown) return narrow;
    Wide s = Wide{output.digits} * powers.of_ten[output_exponent - low];
    Wide a = Wide{answer.digits} * powers.of_ten[answer_exponent - low];
    // |s - a| without a branch, which the closest pairs would make a guess.
    Wide below = s < a ? ~Wide{0} : 0;
    Wide d = output.negative != answer.negative ? s + a : ((s - a) ^ below) - below;
    bool within =
        (tolerance.has_absolute &&
         at_most(d, low, Wide{tolerance.absolute.digits}, tolerance.absolute.exponent, powers)) ||
        (tolerance.has_relative && at_most(d, low, Wide{tolerance.relative.digits} * answer.digits,
                                           tolerance.relative.exponent + answer.exponent, powers));
    return within ? QuickVerdict::within : QuickVerdict::outside;
#else
    (void)output;
    (void)answer;
    (void)tolerance;
    return QuickVerdict::unknown;
#endif
}

}  // namespace

QuickVerdict quick_compare(const QuickReal& output, const QuickReal& answer, const QuickTolerance& tolerance) {
    return compare_quick(output, answer, tolerance);
}


namespace {

// skip_at_hand on a span's bytes: the bytes of `set` from `at` on, counting
// the line feeds among them, up to one whose next is a 0 or a 26 or the last
// of the span; false when such a one stopped it.
[[gnu::always_inline]] inline bool skip_in_span(const unsigned char*& at, const unsigned char* end, const CharSet& set,
                                                std::int64_t& lines) {
    do {
        if (at + 1 == end || at[1] == 0 || at[1] == end_marker) return false;
        lines += *at == '\n' ? 1 : 0;
        ++at;
    } while (set.contains(*at));
    return true;
}

// The bytes that end a real when all of them lie below 64, as the blanks
// and the whitespace do: one word, which the loop keeps in a register.
struct LowEnds {
    std::uint64_t bits;
    bool contains(unsigned char byte) const { return byte < 64 && ((bits >> byte) & 1) != 0; }
};

struct PlainWindow {
    template <typename Ends>
    [[gnu::always_inline]] static bool usual_pair(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                  const UsualBound& bound, const unsigned char*& x_end,
                                                  const unsigned char*& y_end) {
        QuickReal s;
        QuickReal r;
        x_end = read(x, ends, s);
        if (x_end == nullptr) return false;
        y_end = read(y, ends, r);
        return y_end != nullptr && usual_within(s, r, bound);
    }
    template <typename Ends>
    [[gnu::always_inline]] static const unsigned char* read(const unsigned char* token, const Ends& ends,
                                                            QuickReal& real) {
#if defined(__SIZEOF_INT128__)
        return read_window(token, ends, real);
#else
        (void)token;
        (void)ends;
        (void)real;
        return nullptr;
#endif
    }
};

// A real the window does not read, read out of the kernel's code.
[[gnu::noinline]] const unsigned char* read_seldom(const SpanAtHand& span, const CharSet& ends, QuickReal& real) {
    return read_quick(span, ends, real);
}

// Where a run of close pairs stands: each stream's place in its span, the
// line feeds taken between the pairs, and the pairs taken.
struct PairRun {
    SpanAtHand output;
    SpanAtHand answer;
    std::int64_t output_lines = 0;
    std::int64_t answer_lines = 0;
    int pairs = 0;
};

// Where a run of pairs stands between its pairs, for the step that the
// usual pair does not take.
struct RunPlace {
    const unsigned char* x;
    const unsigned char* y;
    std::int64_t output_lines;
    std::int64_t answer_lines;
    bool guessed;
};

enum class Step : unsigned char { taken, again, stop };

// The pair at the run's place that the usual way did not take. After a
// guess, the step back and the skip as skip_in_span does: again, or stop
// where the skip stops. Otherwise the pair read and decided the longer
// ways: taken, its ends the places, or stop.
[[gnu::noinline]] Step seldom_step(RunPlace& place, const unsigned char* x_stop, const unsigned char* y_stop,
                                   const CharSet& ends, const QuickTolerance& tolerance) {
    if (place.guessed) {
        place.guessed = false;
        --place.x;
        --place.y;
        place.output_lines -= *place.x == '\n' ? 1 : 0;
        place.answer_lines -= *place.y == '\n' ? 1 : 0;
        if (!skip_in_span(place.x, x_stop, ends, place.output_lines) ||
            !skip_in_span(place.y, y_stop, ends, place.answer_lines)) {
            return Step::stop;
        }
        return Step::again;
    }
    QuickReal s;
    QuickReal r;
    const unsigned char* x_end = read_quick(SpanAtHand{place.x, x_stop}, ends, s);
    if (x_end == nullptr) return Step::stop;
    const unsigned char* y_end = read_quick(SpanAtHand{place.y, y_stop}, ends, r);
    // Even the same value is left to the exact way where the quick one cannot
    // tell: an answer far from 1 may be beyond what the exact way holds.
    if (y_end == nullptr || compare_quick(s, r, tolerance) != QuickVerdict::within) return Step::stop;
    place.x = x_end;
    place.y = y_end;
    return Step::taken;
}

// The loop of take_close_pairs, in locals that no call sees, so that they
// stay in registers: the usual pair is read from both windows and decided
// by the usual bound, every other by seldom_step. Between two pairs it takes
// one byte of `ends` and reads on, a guess the next reals confirm: a real's
// first byte is none of `ends`, a 0 or a 26. Where the next pair is not read
// so, seldom_step steps back and skips.
template <typename Window, typename Ends>
[[gnu::always_inline]] inline void close_pairs(PairRun& run, const CharSet& ends, const Ends& window_ends,
                                               const QuickTolerance& tolerance, int most) {
    const UsualBound usual = usual_bound(tolerance);
    const unsigned char* x = run.output.at;
    const unsigned char* y = run.answer.at;
    const unsigned char* const x_stop = run.output.end;
    const unsigned char* const y_stop = run.answer.end;
    std::int64_t output_lines = 0;
    std::int64_t answer_lines = 0;
    int pairs = 0;
    bool guessed = false;
    while (true) {
        bool usual_pair = false;
        if (x_stop - x >= word_wise_reach && y_stop - y >= word_wise_reach) {
            const unsigned char* x_end;
            const unsigned char* y_end;
            if (Window::usual_pair(x, y, window_ends, usual, x_end, y_end)) {
                x = x_end;
                y = y_end;
                usual_pair = true;
            }
        }
        if (!usual_pair) {
            RunPlace place{x, y, output_lines, answer_lines, guessed};
            Step step = seldom_step(place, x_stop, y_stop, ends, tolerance);
            x = place.x;
            y = place.y;
            output_lines = place.output_lines;
            answer_lines = place.answer_lines;
            guessed = place.guessed;
            if (step == Step::stop) break;
            if (step == Step::again) continue;
        }
        if (++pairs == most) break;
        output_lines += *x == '\n' ? 1 : 0;
        answer_lines += *y == '\n' ? 1 : 0;
        ++x;
        ++y;
        guessed = true;
    }
    run.output.at = x;
    run.answer.at = y;
    run.output_lines = output_lines;
    run.answer_lines = answer_lines;
    run.pairs = pairs;
}

// The loop for the bytes that end a real, in a word where they all lie
// below 64.
template <typename Window>
[[gnu::always_inline]] inline void close_pairs_for(PairRun& run, const CharSet& ends, const QuickTolerance& tolerance,
                                                   int most) {
    if ((ends.words[1] | ends.words[2] | ends.words[3]) == 0) {
        close_pairs<Window>(run, ends, LowEnds{ends.words[0]}, tolerance, most);
    } else {
        close_pairs<Window>(run, ends, ends, tolerance, most);
    }
}

// A kernel's pairs, on the spans at hand: each span's place moves past the
// pairs taken.
template <typename Window>
[[gnu::always_inline]] inline int pairs_in_spans(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends,
                                                 const QuickTolerance& tolerance, int most,
                                                 std::int64_t& output_lines, std::int64_t& answer_lines) {
    PairRun run{output, answer};
    close_pairs_for<Window>(run, ends, tolerance, most);
    output.at = run.output.at;
    answer.at = run.answer.at;
    output_lines += run.output_lines;
    answer_lines += run.answer_lines;
    return run.pairs;
}

// A kernel's one real, settled as read_quick_real promises.
template <typename Window>
[[gnu::always_inline]] inline const unsigned char* read_in_window(const SpanAtHand& span, const CharSet& ends,
                                                                  QuickReal& real) {
    if (span.end - span.at >= word_wise_reach) {
        if (const unsigned char* end = Window::read(span.at, ends, real)) {
            real = settled(real);
            return end;
        }
    }
    return read_seldom(span, ends, real);
}

const unsigned char* read_plain(const SpanAtHand& span, const CharSet& ends, QuickReal& real) {
    return read_in_window<PlainWindow>(span, ends, real);
}

int pairs_plain(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const QuickTolerance& tolerance,
                int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    return pairs_in_spans<PlainWindow>(output, answer, ends, tolerance, most, output_lines, answer_lines);
}

#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
struct Avx2Window {
    template <typename Ends>
    QUICK_REALS_AVX2_TARGET static bool usual_pair(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                   const UsualBound& bound, const unsigned char*& x_end,
                                                   const unsigned char*& y_end) {
        return usual_pair_avx2(x, y, ends, bound, x_end, y_end);
    }
    template <typename Ends>
    QUICK_REALS_AVX2_TARGET static const unsigned char* read(const unsigned char* token, const Ends& ends,
                                                             QuickReal& real) {
        return read_window_avx2(token, ends, real);
    }
};

QUICK_REALS_AVX2_TARGET __attribute__((flatten)) const unsigned char* read_avx2(const SpanAtHand& span,
                                                                                const CharSet& ends,
                                                                                QuickReal& real) {
    return read_in_window<Avx2Window>(span, ends, real);
}

QUICK_REALS_AVX2_TARGET __attribute__((flatten)) int pairs_avx2(SpanAtHand& output, SpanAtHand& answer,
                                                                const CharSet& ends, const QuickTolerance& tolerance,
                                                                int most, std::int64_t& output_lines,
                                                                std::int64_t& answer_lines) {
    return pairs_in_spans<Avx2Window>(output, answer, ends, tolerance, most, output_lines, answer_lines);
}
#endif

const QuickRealKernel kernels[] = {
    {"plain", {read_plain, pairs_plain}, platform::always_usable},
#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
    {"avx2", {read_avx2, pairs_avx2}, platform::avx2_usable},
#endif
};

// The kernel the quick reals take, chosen on first use.
QuickRealWays chosen_ways{nullptr, nullptr};

const QuickRealWays& ways() {
    if (chosen_ways.read == nullptr) chosen_ways = platform::best_kernel(quick_real_kernels()).scan;
    return chosen_ways;
}

}  // namespace

std::span<const QuickRealKernel> quick_real_kernels() { return kernels; }

bool force_quick_reals(const char* name) { return platform::force_kernel(quick_real_kernels(), name, chosen_ways); }

const unsigned char* read_quick_real(const SpanAtHand& span, const CharSet& ends, QuickReal& real) {
    return ways().read(span, ends, real);
}

int take_close_pairs(TestStream& output, TestStream& answer, const CharSet& ends, const QuickTolerance& tolerance,
                     int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a)) return 0;
    int pairs = ways().pairs(o, a, ends, tolerance, most, output_lines, answer_lines);
    move_within_span(output, o.at);
    move_within_span(answer, a.at);
    return pairs;
}

bool take_close_pair(TestStream& output, TestStream& answer, const CharSet& ends, const QuickTolerance& tolerance) {
    std::int64_t no_lines = 0;
    return take_close_pairs(output, answer, ends, tolerance, 1, no_lines, no_lines) == 1;
}

}  // namespace runtime_detail
