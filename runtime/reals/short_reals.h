// Short reals compared in machine integers: the fast way for an output's
// and an answer's tokens that are both reals of at most 18 significant
// digits, decided exactly on the decimals as written, as the scanners and
// Decimal decide. What it cannot tell, it says so, and the exact way judges.
// The readers and the token comparison take it, each with its own bytes
// that end a token: take_close_pair is their one pair of short reals.
#pragma once

#include <cstdint>
#include <span>

#include "kernels/choice.h"
#include "runtime/streams/span_step.h"
#include "runtime/test_stream.h"
#include "runtime/tolerance.h"

namespace runtime_detail {

// digits × 10^exponent, digits below 10^18; zero is never negative.
struct ShortReal {
    bool negative = false;
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;
};

// A tolerance's bounds as short reals; not usable when a bound has more
// than 18 significant digits or lies far from 1.
struct ShortTolerance {
    bool usable = false;
    bool has_absolute = false;
    bool has_relative = false;
    ShortReal absolute;
    ShortReal relative;
};

ShortTolerance short_tolerance(const Tolerance& tolerance);

// A Decimal as a short real; false when it has more than 18 significant
// digits or lies far from 1.
bool short_real_from(const Decimal& value, ShortReal& real);
// Whether low <= real <= high, exactly.
bool short_in_range(const ShortReal& real, const ShortReal& low, const ShortReal& high);

// The token at the span's start read as a real: the place in the span of
// the byte of `ends` that ends it, or null when none ends it before the
// span's end, or it is no real, or one of more than 18 significant digits or
// an exponent of more than 5 digits. Where the span holds some 64 bytes, a
// real of at most 16 bytes is read from its first 16 at once, a longer one
// eight digits at a time.
const unsigned char* read_short_real(const SpanAtHand& span, const CharSet& ends, ShortReal& real);

enum class ShortRealVerdict : unsigned char { within, outside, unknown };

// Whether `output` lies within the tolerance of `answer`, the ends
// included; unknown when the two lie more than 20 places apart, or the
// answer far from 1, where the exact way may differ or say more.
ShortRealVerdict compare_short(const ShortReal& output, const ShortReal& answer, const ShortTolerance& tolerance);

// The short reals both streams are at, each ended in its span by a byte of
// `ends`, when the output's lies surely within the tolerance of the
// answer's: both are taken up to that byte. False, and nothing taken,
// otherwise, for the exact way to judge the pair.
bool take_close_pair(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance);

// take_close_pair over a run of pairs, at most `most` of them, and between
// them the bytes of `ends` while the spans hold them, their line feeds
// counted into the lines of each: the number of pairs taken. Where it stops,
// the streams stand where take_close_pair and skip_at_hand taken by turns
// would leave them. `ends` holds none of the bytes a real is written with.
int take_close_pairs(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance,
                     int most, std::int64_t& output_lines, std::int64_t& answer_lines);

// The short reals' ways for one instruction set, as read_short_real and
// take_close_pairs run them: a real at a span's place, and a run of pairs in
// two spans, each span's place moved past the pairs taken.
struct ShortRealWays {
    const unsigned char* (*read)(const SpanAtHand& span, const CharSet& ends, ShortReal& real);
    int (*pairs)(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                 int most, std::int64_t& output_lines, std::int64_t& answer_lines);
};

using ShortRealKernel = platform::ScanKernel<ShortRealWays>;

// Every kernel this build holds, plainest first; the best one this
// processor runs is taken on first use.
std::span<const ShortRealKernel> short_real_kernels();
// Makes the short reals use the named kernel from now on; false, and
// nothing changes, when this build or this processor lacks it.
bool force_short_reals(const char* name);

}  // namespace runtime_detail
