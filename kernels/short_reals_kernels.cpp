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
//
// This file holds the kernel table, each kernel's two ways built from its
// window (short_reals_window_*.h, beside it) and the pair-run loop, and the
// entry points that take the chosen kernel; the decision, the readers and
// the pair-run loop are the runtime's (runtime/reals/short_*).
#include "kernels/choice.h"
#include "kernels/processor.h"
#include "kernels/short_reals_window_avx2.h"
#include "kernels/short_reals_window_plain.h"
#include "runtime/reals/short_pair_run.h"
#include "runtime/reals/short_reals.h"

namespace runtime_detail {

using namespace short_reals;

namespace {

const unsigned char* read_plain(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    return read_in_window<PlainWindow>(span, ends, real);
}

int pairs_plain(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    return pairs_in_spans<PlainWindow>(output, answer, ends, tolerance, most, output_lines, answer_lines);
}

#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
struct Avx2Window {
    template <typename Ends>
    SCAN_KERNELS_AVX2_TARGET static bool usual_pair(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                   const UsualBound& bound, const unsigned char*& x_end,
                                                   const unsigned char*& y_end) {
        return usual_pair_avx2(x, y, ends, bound, x_end, y_end);
    }
    template <typename Ends>
    SCAN_KERNELS_AVX2_TARGET static const unsigned char* read(const unsigned char* token, const Ends& ends,
                                                             ShortReal& real) {
        return read_window_avx2(token, ends, real);
    }
};

SCAN_KERNELS_AVX2_TARGET __attribute__((flatten)) const unsigned char* read_avx2(const SpanAtHand& span,
                                                                                const CharSet& ends,
                                                                                ShortReal& real) {
    return read_in_window<Avx2Window>(span, ends, real);
}

SCAN_KERNELS_AVX2_TARGET __attribute__((flatten)) int pairs_avx2(SpanAtHand& output, SpanAtHand& answer,
                                                                const CharSet& ends, const ShortTolerance& tolerance,
                                                                int most, std::int64_t& output_lines,
                                                                std::int64_t& answer_lines) {
    return pairs_in_spans<Avx2Window>(output, answer, ends, tolerance, most, output_lines, answer_lines);
}
#endif

const ShortRealKernel kernels[] = {
    {"plain", {read_plain, pairs_plain}, platform::always_usable},
#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
    {"avx2", {read_avx2, pairs_avx2}, platform::avx2_usable},
#endif
};

const unsigned char* first_read(const SpanAtHand& span, const CharSet& ends, ShortReal& real);
int first_pairs(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                int most, std::int64_t& output_lines, std::int64_t& answer_lines);
platform::KernelChoice<ShortRealWays> choice{kernels, {first_read, first_pairs}};

// Each chooses the kernel and hands this call to it.
const unsigned char* first_read(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    return platform::choose_kernel(choice).read(span, ends, real);
}

int first_pairs(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    return platform::choose_kernel(choice).pairs(output, answer, ends, tolerance, most, output_lines, answer_lines);
}

}  // namespace

std::span<const ShortRealKernel> short_real_kernels() { return kernels; }

bool force_short_reals(const char* name) { return platform::force_kernel(choice, name); }

const unsigned char* read_short_real(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    return choice.chosen.read(span, ends, real);
}

int take_close_pairs(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance,
                     int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a)) return 0;
    int pairs = choice.chosen.pairs(o, a, ends, tolerance, most, output_lines, answer_lines);
    move_within_span(output, o.at);
    move_within_span(answer, a.at);
    return pairs;
}

bool take_close_pair(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance) {
    std::int64_t no_lines = 0;
    return take_close_pairs(output, answer, ends, tolerance, 1, no_lines, no_lines) == 1;
}

}  // namespace runtime_detail