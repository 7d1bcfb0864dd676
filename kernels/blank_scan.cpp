// Three kernels of one loop, chosen by what the processor has: AVX2 where it
// is there (checked once, on the first long run of blanks), SSE2 on every
// other x86-64, a byte at a time elsewhere. Each vector round tests a whole
// block of bytes and branches once; the bytes of the block that stopped it
// are then looked at one by one, which finds the exact stop.
#include "kernels/blank_scan.h"

#include <cstddef>
#include <cstdint>

#include "kernels/blank_scan_kernels.h"
#include "kernels/processor.h"

#if SCAN_KERNELS_SSE2
#include <emmintrin.h>
#endif
#if SCAN_KERNELS_AVX2
#include <immintrin.h>
#endif

namespace platform {
namespace {

const unsigned char* skip_blanks_bytewise(const unsigned char* at, const unsigned char* to) {
    while (at < to && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) ++at;
    return at;
}

#if SCAN_KERNELS_SSE2 || SCAN_KERNELS_AVX2
// The first address from `at` on that is a multiple of `alignment`, or `to`
// if that comes first. The vector rounds start there, so that no load
// straddles two cache lines.
const unsigned char* aligned_start(const unsigned char* at, const unsigned char* to, std::uintptr_t alignment) {
    std::uintptr_t step = (alignment - (reinterpret_cast<std::uintptr_t>(at) & (alignment - 1))) & (alignment - 1);
    if (step > static_cast<std::uintptr_t>(to - at)) step = static_cast<std::uintptr_t>(to - at);
    return at + step;
}

// The loop of the vector kernels, inlined into each, which gives the width
// of its vectors and the test of a round of four of them.
template <std::ptrdiff_t width, bool (*all_blanks)(const unsigned char* round)>
[[gnu::always_inline]] inline const unsigned char* skip_rounds(const unsigned char* at, const unsigned char* to) {
    const unsigned char* aligned = aligned_start(at, to, width);
    at = skip_blanks_bytewise(at, aligned);
    if (at != aligned) return at;
    while (to - at >= 4 * width && all_blanks(at)) at += 4 * width;
    return skip_blanks_bytewise(at, to);
}
#endif

#if SCAN_KERNELS_SSE2
// All-ones in each byte of `bytes` that is a blank.
__m128i blank_mask_sse2(const unsigned char* bytes) {
    __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i space = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    __m128i line_feed = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
    // Tab (9) and CR (13) differ only in bit 2.
    __m128i tab_or_cr = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('\r'));
    return _mm_or_si128(_mm_or_si128(space, line_feed), tab_or_cr);
}

bool all_blanks_sse2(const unsigned char* round) {
    __m128i all = _mm_and_si128(_mm_and_si128(blank_mask_sse2(round), blank_mask_sse2(round + 16)),
                                _mm_and_si128(blank_mask_sse2(round + 32), blank_mask_sse2(round + 48)));
    return _mm_movemask_epi8(all) == 0xFFFF;
}

const unsigned char* skip_blanks_sse2(const unsigned char* at, const unsigned char* to) {
    return skip_rounds<16, all_blanks_sse2>(at, to);
}
#endif

#if SCAN_KERNELS_AVX2
// A byte is a blank when it equals the table entry picked by its low four
// bits: the blanks 32, 9, 10 and 13 have the distinct low nibbles 0, 9, 10
// and 13. A byte with its top bit set picks 0, which never equals it; 0xFF
// fills the other entries, and the only byte equal to it has its top bit set.
SCAN_KERNELS_AVX2_TARGET __m256i blank_mask_avx2(const unsigned char* bytes) {
    const __m256i table = _mm256_setr_epi8(' ', -1, -1, -1, -1, -1, -1, -1, -1, '\t', '\n', -1, -1, '\r', -1, -1,
                                           ' ', -1, -1, -1, -1, -1, -1, -1, -1, '\t', '\n', -1, -1, '\r', -1, -1);
    __m256i v = _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes));
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
}

SCAN_KERNELS_AVX2_TARGET bool all_blanks_avx2(const unsigned char* round) {
    __m256i all = _mm256_and_si256(_mm256_and_si256(blank_mask_avx2(round), blank_mask_avx2(round + 32)),
                                   _mm256_and_si256(blank_mask_avx2(round + 64), blank_mask_avx2(round + 96)));
    return static_cast<unsigned>(_mm256_movemask_epi8(all)) == 0xFFFFFFFFu;
}

SCAN_KERNELS_AVX2_TARGET const unsigned char* skip_blanks_avx2(const unsigned char* at, const unsigned char* to) {
    return skip_rounds<32, all_blanks_avx2>(at, to);
}
#endif

const BlankScanKernel kernels[] = {
    {"plain", skip_blanks_bytewise, always_usable},
#if SCAN_KERNELS_SSE2
    {"sse2", skip_blanks_sse2, always_usable},
#endif
#if SCAN_KERNELS_AVX2
    {"avx2", skip_blanks_avx2, avx2_usable},
#endif
};

// Runs shorter than this go to the best kernel that needs no question to the
// processor: a small test never asks it anything.
constexpr std::ptrdiff_t shortest_run_for_avx2 = 4096;

const unsigned char* first_long_run(const unsigned char* from, const unsigned char* to);

#if SCAN_KERNELS_SSE2
BlankScan short_runs = skip_blanks_sse2;
#else
BlankScan short_runs = skip_blanks_bytewise;
#endif
KernelChoice<BlankScan> long_runs{kernels, first_long_run};

// Chooses the kernel for long runs and hands this run to it.
const unsigned char* first_long_run(const unsigned char* from, const unsigned char* to) {
    return choose_kernel(long_runs)(from, to);
}

}  // namespace

std::span<const BlankScanKernel> blank_scan_kernels() { return kernels; }

bool force_blank_scan(const char* name) {
    if (!force_kernel(long_runs, name)) return false;
    short_runs = long_runs.chosen;
    return true;
}

const unsigned char* skip_blanks(const unsigned char* from, const unsigned char* to) {
    return (to - from >= shortest_run_for_avx2 ? long_runs.chosen : short_runs)(from, to);
}

}  // namespace platform
