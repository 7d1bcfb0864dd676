// The step of a run of short pairs that its loop does not take.
#include "runtime/reals/short_pair_run.h"

namespace runtime_detail::short_reals {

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
    const unsigned char* x_end = read_seldom(SpanAtHand{place.x, x_stop}, ends, s);
    if (x_end == nullptr) return Step::stop;
    const unsigned char* y_end = read_seldom(SpanAtHand{place.y, y_stop}, ends, r);
    // Even the same value is left to the exact way where the quick one cannot
    // tell: an answer far from 1 may be beyond what the exact way holds.
    if (y_end == nullptr || quick_compare(s, r, tolerance) != QuickVerdict::within) return Step::stop;
    place.x = x_end;
    place.y = y_end;
    return Step::taken;
}

}  // namespace runtime_detail::short_reals
