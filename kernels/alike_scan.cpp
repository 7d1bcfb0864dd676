// One pass over the two spans, whatever the processor: the vector kernels
// turn each block of 64 bytes into three masks (alike and neither 0 nor 26,
// whitespace, line feed) and fold them into the tally by bit arithmetic, a
// branch only where the stretch ends; the bytes after the last whole block
// are taken one by one, as the plain kernel takes them all. A 0 ends the
// stretch because a page the file lost reads as zeros, which the stream's
// own step reports; a 26 because it ends the file.
#include "kernels/alike_scan.h"

#include <bit>

#include "kernels/processor.h"

#if SCAN_KERNELS_SSE2
#include <emmintrin.h>
#endif
#if SCAN_KERNELS_AVX2
#include <immintrin.h>
#endif

namespace tokens {
namespace {

constexpr unsigned char file_end = 26;

// The scan between bytes: tokens and lines so far, whether the last byte
// was whitespace, the last end found.
struct Tally {
    std::int64_t tokens = 0;
    std::int64_t lines = 0;
    bool after_space = false;
    AlikeStretch last;
};

AlikeStretch finish_bytewise(const unsigned char* x, const unsigned char* y, std::int64_t at, std::int64_t n,
                             Tally tally) {
    for (; at < n; ++at) {
        unsigned char byte = x[at];
        if (byte != y[at] || byte == 0 || byte == file_end) break;
        bool space = is_space_byte(byte);
        if (space && !tally.after_space) tally.last = {at, tally.tokens, tally.lines};
        tally.tokens += !space && tally.after_space;
        tally.lines += byte == '\n';
        tally.after_space = space;
    }
    return tally.last;
}

AlikeStretch scan_plain(const unsigned char* x, const unsigned char* y, std::int64_t n, bool after_space) {
    Tally tally;
    tally.after_space = after_space;
    return finish_bytewise(x, y, 0, n, tally);
}

#if SCAN_KERNELS_SSE2 || SCAN_KERNELS_AVX2
// A block of 64 bytes, bit i for byte i.
struct BlockMasks {
    std::uint64_t alike = 0;  // the same in both, and neither 0 nor 26
    std::uint64_t space = 0;
    std::uint64_t line_feed = 0;
};

using MasksOf = BlockMasks (*)(const unsigned char* x, const unsigned char* y);

// Where a block starts, and the tokens and lines before it.
struct BlockStart {
    std::int64_t at = 0;
    std::int64_t tokens = 0;
    std::int64_t lines = 0;
};

// `old` where `kept` is all ones, `now` where it is zero: a choice that the
// compiler leaves without a branch, where a block of long tokens holds an
// end or not as it happens.
inline std::int64_t pick(std::uint64_t kept, std::int64_t old, std::int64_t now) {
    auto o = static_cast<std::uint64_t>(old);
    auto n = static_cast<std::uint64_t>(now);
    return static_cast<std::int64_t>((o & kept) | (n & ~kept));
}

// The whitespace bytes of a block that follow a token's byte.
inline std::uint64_t ends_of(std::uint64_t space, std::uint64_t after_space) {
    return space & ~((space << 1) | after_space);
}

// The last of a block's `ends`, counted within the block.
inline AlikeStretch last_end_in(const BlockMasks& masks, std::uint64_t after_space, std::uint64_t ends,
                                const BlockStart& block) {
    int bit = 63 - std::countl_zero(ends);
    std::uint64_t before = (std::uint64_t{1} << bit) - 1;
    std::uint64_t starts = ~masks.space & ((masks.space << 1) | after_space);
    return {block.at + bit, block.tokens + std::popcount(starts & before),
            block.lines + std::popcount(masks.line_feed & before)};
}

// The loop of the vector kernels, inlined into each, which gives the masks:
// the tally of every whole block is a few bit operations, and of the last
// block that held an end only where it starts; that block is looked at again
// once the stretch is over.
template <MasksOf masks_of>
[[gnu::always_inline]] inline AlikeStretch scan_blocks(const unsigned char* x, const unsigned char* y, std::int64_t n,
                                                       bool after_space) {
    BlockStart now;
    BlockStart last{-1, 0, 0};
    std::uint64_t carry = after_space ? 1 : 0;
    for (; n - now.at >= 64; now.at += 64) {
        BlockMasks masks = masks_of(x + now.at, y + now.at);
        std::uint64_t ends = ends_of(masks.space, carry);
        if (masks.alike != ~std::uint64_t{0}) {
            ends &= (std::uint64_t{1} << std::countr_zero(~masks.alike)) - 1;
            if (ends != 0) return last_end_in(masks, carry, ends, now);
            break;
        }
        std::uint64_t kept = ends != 0 ? 0 : ~std::uint64_t{0};
        last.at = pick(kept, last.at, now.at);
        last.tokens = pick(kept, last.tokens, now.tokens);
        last.lines = pick(kept, last.lines, now.lines);
        now.tokens += std::popcount(~masks.space & ((masks.space << 1) | carry));
        now.lines += std::popcount(masks.line_feed);
        carry = masks.space >> 63;
    }
    AlikeStretch found;
    if (last.at >= 0) {
        BlockMasks masks = masks_of(x + last.at, y + last.at);
        std::uint64_t last_carry = last.at == 0 ? (after_space ? 1 : 0) : (is_space_byte(x[last.at - 1]) ? 1 : 0);
        found = last_end_in(masks, last_carry, ends_of(masks.space, last_carry), last);
    }
    if (n - now.at >= 64) return found;
    return finish_bytewise(x, y, now.at, n, {now.tokens, now.lines, carry != 0, found});
}
#endif

#if SCAN_KERNELS_SSE2
std::uint64_t bits_of(__m128i mask, int block) {
    return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(mask))} << (16 * block);
}

BlockMasks masks_sse2(const unsigned char* x, const unsigned char* y) {
    BlockMasks masks;
    for (int block = 0; block < 4; ++block) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + 16 * block));
        __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + 16 * block));
        __m128i stop = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()), _mm_cmpeq_epi8(v, _mm_set1_epi8(26)));
        // \t to \r are 9 to 13: the bytes that lie at most 4 above 9.
        __m128i above_tab = _mm_sub_epi8(v, _mm_set1_epi8('\t'));
        __m128i space = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')),
                                     _mm_cmpeq_epi8(_mm_min_epu8(above_tab, _mm_set1_epi8(4)), above_tab));
        masks.alike |= bits_of(_mm_andnot_si128(stop, _mm_cmpeq_epi8(v, w)), block);
        masks.space |= bits_of(space, block);
        masks.line_feed |= bits_of(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), block);
    }
    return masks;
}

AlikeStretch scan_sse2(const unsigned char* x, const unsigned char* y, std::int64_t n, bool after_space) {
    return scan_blocks<masks_sse2>(x, y, n, after_space);
}
#endif

#if SCAN_KERNELS_AVX2
SCAN_KERNELS_AVX2_TARGET std::uint64_t bits_of(__m256i mask, int half) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(mask))} << (32 * half);
}

// A byte belongs to a set when it equals the table entry its low four bits
// pick: the whitespace 32, 9, 10, 11, 12 and 13 have distinct low nibbles,
// and so do the stops 0 and 26. A byte with its top bit set picks 0, which
// never equals it (a 0 itself has its top bit clear); the other entries hold
// a byte with the top bit set, which no byte that picks them equals.
SCAN_KERNELS_AVX2_TARGET BlockMasks masks_avx2(const unsigned char* x, const unsigned char* y) {
    const char o = -128;
    const __m256i space_table = _mm256_setr_epi8(' ', o, o, o, o, o, o, o, o, 9, 10, 11, 12, 13, o, o,
                                                 ' ', o, o, o, o, o, o, o, o, 9, 10, 11, 12, 13, o, o);
    const __m256i stop_table = _mm256_setr_epi8(0, o, o, o, o, o, o, o, o, o, 26, o, o, o, o, o,
                                                0, o, o, o, o, o, o, o, o, o, 26, o, o, o, o, o);
    BlockMasks masks;
    for (int half = 0; half < 2; ++half) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + 32 * half));
        __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + 32 * half));
        __m256i stop = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(stop_table, v), v);
        masks.alike |= bits_of(_mm256_andnot_si256(stop, _mm256_cmpeq_epi8(v, w)), half);
        masks.space |= bits_of(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(space_table, v), v), half);
        masks.line_feed |= bits_of(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n')), half);
    }
    return masks;
}

SCAN_KERNELS_AVX2_TARGET AlikeStretch scan_avx2(const unsigned char* x, const unsigned char* y, std::int64_t n,
                                              bool after_space) {
    return scan_blocks<masks_avx2>(x, y, n, after_space);
}
#endif

const AlikeScanKernel kernels[] = {
    {"plain", scan_plain, platform::always_usable},
#if SCAN_KERNELS_SSE2
    {"sse2", scan_sse2, platform::always_usable},
#endif
#if SCAN_KERNELS_AVX2
    {"avx2", scan_avx2, platform::avx2_usable},
#endif
};

AlikeStretch first_scan(const unsigned char* x, const unsigned char* y, std::int64_t n, bool after_space);
platform::KernelChoice<AlikeScan> choice{kernels, first_scan};

// Chooses the kernel and hands this scan to it.
AlikeStretch first_scan(const unsigned char* x, const unsigned char* y, std::int64_t n, bool after_space) {
    return platform::choose_kernel(choice)(x, y, n, after_space);
}

}  // namespace

AlikeStretch scan_alike(const unsigned char* x, const unsigned char* y, std::int64_t n, bool after_space) {
    return choice.chosen(x, y, n, after_space);
}

std::span<const AlikeScanKernel> alike_scan_kernels() { return kernels; }

bool force_alike_scan(const char* name) { return platform::force_kernel(choice, name); }

}  // namespace tokens
