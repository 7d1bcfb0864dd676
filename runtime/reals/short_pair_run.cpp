// The step of a run of short pairs that its loop does not take.
#include "runtime/reals/short_pair_run.h"

#include <bit>

#include "runtime/reals/short_readers.h"

namespace runtime_detail::short_reals {

namespace {

// The high bit of each byte of the word that is no digit, exactly for every
// byte: no sum carries out of a byte's low seven bits.
std::uint64_t no_digits_of(std::uint64_t word) {
    std::uint64_t t = word ^ 0x3030303030303030;
    return (((t & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | t) & 0x8080808080808080;
}

// Two reals of up to 32 bytes written alike but for a tail of digits after
// the point: the same bytes up to the first that differs, a sign, digits, a
// point and digits among them, then in each a run of digits that ends at
// the same place in a byte of `ends`. Their distance is that of the tails
// in units of the last decimal, however long the reals: the usual bound
// decides it as it decides the usual pair. False leaves the pair to the
// longer ways.
bool alike_tails(const unsigned char* x, const unsigned char* y, const CharSet& ends, const ShortTolerance& tolerance,
                 const unsigned char*& x_end, const unsigned char*& y_end) {
    constexpr int widest = 32;
    int first = 0;
    std::uint64_t difference = 0;
    for (; first < widest; first += 8) {
        difference = word_at(x + first) ^ word_at(y + first);
        if (difference != 0) break;
    }
    if (difference == 0) return false;
    first += std::countr_zero(difference) / 8;
    const int sign = *x == '-' || *x == '+' ? 1 : 0;
    int point = -1;
    for (int at = sign; at < first; at += 8) {
        std::uint64_t others = no_digits_of(word_at(x + at));
        if (first - at < 8) others &= (std::uint64_t{1} << (8 * (first - at))) - 1;
        for (; others != 0; others &= others - 1) {
            const int place = at + std::countr_zero(others) / 8;
            if (point >= 0 || x[place] != '.') return false;
            point = place;
        }
    }
    std::uint64_t s = 0;
    std::uint64_t r = 0;
    const int tail = point < 0 ? -1 : read_digit_run(x + first, s);
    const int end = first + tail;
    if (tail <= 0 || end > widest || read_digit_run(y + first, r) != tail || !ends.contains(x[end]) ||
        !ends.contains(y[end])) {
        return false;
    }
    std::uint64_t scaled;
    if (!usual_scaled(usual_bound(tolerance), point + 1 - end, scaled) || (s > r ? s - r : r - s) > scaled) return false;
    x_end = x + end;
    y_end = y + end;
    return true;
}

}  // namespace

[[gnu::noinline]] Step seldom_step(RunPlace& place, const unsigned char* x_stop, const unsigned char* y_stop,
                                   const CharSet& ends, const ShortTolerance& tolerance) {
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
    if constexpr (std::endian::native == std::endian::little) {
        const unsigned char* x_end;
        const unsigned char* y_end;
        if (x_stop - place.x >= word_wise_reach && y_stop - place.y >= word_wise_reach &&
            alike_tails(place.x, place.y, ends, tolerance, x_end, y_end)) {
            place.x = x_end;
            place.y = y_end;
            return Step::taken;
        }
    }
    ShortReal s;
    ShortReal r;
    const unsigned char* x_end = read_seldom(SpanAtHand{place.x, x_stop}, ends, s);
    if (x_end == nullptr) return Step::stop;
    const unsigned char* y_end = read_seldom(SpanAtHand{place.y, y_stop}, ends, r);
    // Even the same value is left to the exact way where the short reals cannot
    // tell: an answer far from 1 may be beyond what the exact way holds.
    if (y_end == nullptr || compare_short(s, r, tolerance) != ShortRealVerdict::within) return Step::stop;
    place.x = x_end;
    place.y = y_end;
    return Step::taken;
}

}  // namespace runtime_detail::short_reals
