// The token comparison's span ways: over the bytes both streams hold alike,
// and over pairs of tokens that are the same text or short reals within the
// tolerance, each taken where the streams' spans hold it whole. Each leaves
// the streams untouched where it cannot decide, for the comparison token by
// token to judge the same bytes.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "runtime/streams/span_step.h"
#include "runtime/reals/short_reals.h"
#include "kernels/alike_scan.h"
#include "tokens/tokens.h"

using namespace runtime_detail;

namespace tokens {
namespace {

// The alike scan over what both streams hold alike, whatever the flags: at
// the start of a whitespace run in both, with the same byte at hand, the
// bytes both spans hold alike are taken at once up to the end of the last
// token among them, counting its tokens and lines. The stretch stops before
// a 0 or a 26, which the streams' own step takes, and a run that follows is
// left whole to the comparison. False when it took nothing.
bool skip_alike(TestStream& output, TestStream& answer, Place& place) {
    constexpr std::int64_t least = 256;
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a) || *o.at != *a.at) return false;
    // The scan looks at the bytes after the current ones, told whether those
    // are whitespace.
    std::int64_t n = std::min(o.end - o.at, a.end - a.at) - 1;
    if (n < least) return false;
    bool after_space = is_space_byte(*o.at);
    AlikeStretch stretch = scan_alike(o.at + 1, a.at + 1, n, after_space);
    if (stretch.end < 0) return false;
    std::int64_t lines = stretch.lines + (*o.at == '\n' ? 1 : 0);
    place.token += stretch.tokens + (after_space ? 0 : 1);
    place.output_line += lines;
    place.answer_line += lines;
    move_within_span(output, o.at + 1 + stretch.end);
    move_within_span(answer, a.at + 1 + stretch.end);
    return true;
}

constexpr std::uint64_t every_byte = 0x0101010101010101;
constexpr std::uint64_t high_bits = 0x8080808080808080;

// The high bit of each byte below 33 of the word, and maybe of bytes after
// the first such one, which a borrow reaches; none when there is none.
std::uint64_t bytes_below_33(std::uint64_t word) { return (word - 33 * every_byte) & ~word & high_bits; }

// The word with its letters A to Z in lower case, as the folding has them:
// a byte is one when its low seven bits reach 'A' but not past 'Z' and its
// high bit is clear; its 0x20 bit is then set.
std::uint64_t lower_case_word(std::uint64_t word) {
    std::uint64_t low_bits = word & ~high_bits;
    std::uint64_t from_a = low_bits + (0x80 - 'A') * every_byte;
    std::uint64_t past_z = low_bits + (0x80 - 'Z' - 1) * every_byte;
    return word | ((from_a & ~past_z & ~word & high_bits) >> 2);
}

// The token the streams are at, when both spans hold it whole with the
// whitespace after it and the two are the same text, letters folded as the
// flags say: both are taken up to that whitespace. False, and nothing taken,
// otherwise, and compare_tokens then judges the pair byte by byte.
bool take_same_token(TestStream& output, TestStream& answer, bool case_sensitive) {
    const Folding& fold = case_sensitive ? exact_bytes : any_case;
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a)) return false;
    std::int64_t room = std::min(o.end - o.at, a.end - a.at);
    std::int64_t i = 0;
    // Eight bytes at a time while the answer's hold no byte below 33, so no
    // whitespace, 0 or 26: all of them are its token's. In the word that
    // holds one, the bytes before the first are compared, and when that one
    // is whitespace the token ends there.
    for (; i + 8 <= room; i += 8) {
        std::uint64_t y = word_at(a.at + i);
        std::uint64_t x = word_at(o.at + i);
        std::uint64_t differ = case_sensitive ? x ^ y : lower_case_word(x) ^ lower_case_word(y);
        std::uint64_t low = bytes_below_33(y);
        if (low == 0) {
            if (differ != 0) return false;
            continue;
        }
        if constexpr (std::endian::native != std::endian::little) break;
        // The lowest mark is exact: a borrow only reaches the bytes after it.
        int first = std::countr_zero(low) / 8;
        if (!is_space_byte(a.at[i + first])) break;
        std::uint64_t before = first == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * first);
        if ((differ & before) != 0 || !is_space_byte(o.at[i + first])) return false;
        i += first;
        move_within_span(output, o.at + i);
        move_within_span(answer, a.at + i);
        return true;
    }
    // A 0 or a 26 in the answer's token leaves the pair to the streams' own
    // step; in the output's, it differs from the answer's byte.
    for (; i < room && !is_space_byte(a.at[i]); ++i) {
        unsigned char byte = a.at[i];
        if (byte == 0 || byte == end_marker || fold.to[o.at[i]] != fold.to[byte]) return false;
    }
    if (i == room || !is_space_byte(o.at[i])) return false;
    move_within_span(output, o.at + i);
    move_within_span(answer, a.at + i);
    return true;
}

// The most pairs a run of the span ways takes: a few hundred, so that the
// alike scan gets its turn.
constexpr int most_pairs = 256;

// Pairs of tokens that `take_pair` takes (the same texts), from the pair the
// streams are at (place.token counts it), with the whitespace between them
// while the spans hold it. False, and nothing taken, when it does not take
// the first pair, which compare_tokens then judges. Whitespace that must
// match is compare_space's, so then one pair is taken, as by the run of
// short reals (take_close_pairs).
template <typename TakePair>
bool take_run(TestStream& output, TestStream& answer, const Options& options, Place& place, TakePair take_pair) {
    if (!take_pair()) return false;
    if (options.space_change_sensitive) return true;
    for (int pair = 1; pair < most_pairs; ++pair) {
        if (!skip_at_hand(output, space_chars, place.output_line) ||
            !skip_at_hand(answer, space_chars, place.answer_line)) {
            break;
        }
        if (!take_pair()) break;
        ++place.token;
    }
    return true;
}

}  // namespace

void try_alike(TestStream& output, TestStream& answer, Place& place, AlikeTries& tries) {
    if (place.token < tries.next_token) return;
    tries.wait = skip_alike(output, answer, place) ? 1 : std::min(2 * tries.wait, AlikeTries::longest_wait);
    tries.next_token = place.token + tries.wait;
}

bool take_same_tokens(TestStream& output, TestStream& answer, const Options& options, Place& place) {
    return take_run(output, answer, options, place,
                    [&] { return take_same_token(output, answer, options.case_sensitive); });
}

bool take_close_reals(TestStream& output, TestStream& answer, const Options& options, Place& place) {
    if (!options.reals || !options.short_bounds.usable) return false;
    int most = options.space_change_sensitive ? 1 : most_pairs;
    int pairs =
        take_close_pairs(output, answer, space_chars, options.short_bounds, most, place.output_line, place.answer_line);
    if (pairs == 0) return false;
    place.token += pairs - 1;
    return true;
}

}  // namespace tokens
