// The loop of a run of short pairs, one for every kernel's window: the usual
// pair is read from both windows and decided by the usual bound, every other
// by seldom_step (short_pair_run.cpp) out of the loop.
#pragma once

#include <cstdint>

#include "runtime/reals/short_reals_parts.h"

namespace runtime_detail::short_reals {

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
Step seldom_step(RunPlace& place, const unsigned char* x_stop, const unsigned char* y_stop, const CharSet& ends,
                 const ShortTolerance& tolerance);

// The loop of take_close_pairs, in locals that no call sees, so that they
// stay in registers: the usual pair is read from both windows and decided
// by the usual bound, every other by seldom_step. Between two pairs it takes
// one byte of `ends` and reads on, a guess the next reals confirm: a real's
// first byte is none of `ends`, a 0 or a 26. Where the next pair is not read
// so, seldom_step steps back and skips.
template <typename Window, typename Ends>
[[gnu::always_inline]] inline void close_pairs(PairRun& run, const CharSet& ends, const Ends& window_ends,
                                               const ShortTolerance& tolerance, int most) {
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
[[gnu::always_inline]] inline void close_pairs_for(PairRun& run, const CharSet& ends, const ShortTolerance& tolerance,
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
                                                 const ShortTolerance& tolerance, int most,
                                                 std::int64_t& output_lines, std::int64_t& answer_lines) {
    PairRun run{output, answer};
    close_pairs_for<Window>(run, ends, tolerance, most);
    output.at = run.output.at;
    answer.at = run.answer.at;
    output_lines += run.output_lines;
    answer_lines += run.answer_lines;
    return run.pairs;
}

// A kernel's one real, settled as read_short_real promises.
template <typename Window>
[[gnu::always_inline]] inline const unsigned char* read_in_window(const SpanAtHand& span, const CharSet& ends,
                                                                  ShortReal& real) {
    if (span.end - span.at >= word_wise_reach) {
        if (const unsigned char* end = Window::read(span.at, ends, real)) {
            real = settled(real);
            return end;
        }
    }
    return read_seldom(span, ends, real);
}

}  // namespace runtime_detail::short_reals
