// The AVX2 window of the short reals: a token's first 16 bytes in one
// vector, its digits' values placed and summed with their weights there,
// and the usual pair's distance taken in the vectors. Only the AVX2
// kernel includes it.
#pragma once

#include <bit>
#include <cstdint>

#include "kernels/choice.h"
#include "runtime/reals/short_reals_parts.h"

#if SCAN_KERNELS_AVX2
#include <immintrin.h>
#endif

namespace runtime_detail::short_reals {

#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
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
alignas(16) inline constinit WindowTables vector_tables = window_tables();

SCAN_KERNELS_AVX2_TARGET inline __m128i vector_of(const void* bytes) {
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
SCAN_KERNELS_AVX2_TARGET inline const unsigned char* scan_window_avx2(const unsigned char* token, const Ends& ends,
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
SCAN_KERNELS_AVX2_TARGET inline std::int64_t number_of(__m128i values) {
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
SCAN_KERNELS_AVX2_TARGET inline const unsigned char* read_window_avx2(const unsigned char* token, const Ends& ends,
                                                                     ShortReal& real) {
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
SCAN_KERNELS_AVX2_TARGET inline bool usual_pair_avx2(const unsigned char* x, const unsigned char* y, const Ends& ends,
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

}  // namespace runtime_detail::short_reals
