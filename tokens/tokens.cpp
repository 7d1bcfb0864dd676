// tokens-validator: the judges' default comparison. The output and the
// answer are compared token by token as they stream, whatever the tokens'
// lengths, tokens separated by whitespace (space, \f, \n, \r, \t, \v). The
// flags after the feedback directory:
//   case_sensitive           tokens byte for byte; without it the ASCII
//                            letters compare equal to their other case
//   space_change_sensitive   the whitespace the answer's byte for byte
//   float_absolute_tolerance ε, float_relative_tolerance ε, float_tolerance ε
//                            an answer token that is a real is compared as a
//                            real, exactly on the decimals as written; the
//                            output's token must then be a real too
// Every difference is a wrong answer, whose message names the token by its
// number and by the lines it stands on in the output and in the answer.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "runtime/heads.h"
#include "runtime/quick_reals.h"
#include "runtime/readers.h"
#include "runtime/reals.h"
#include "runtime/start_up.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"
#include "tokens/alike_scan.h"

using namespace runtime_detail;

namespace {

constexpr ShortText text_token = cp866("лексема ");
constexpr ShortText text_output_line = cp866(" (строка ");
constexpr ShortText text_answer_line = cp866(" вывода, строка ");
constexpr ShortText text_place_end = cp866(" ответа): ");
constexpr ShortText text_space_after = cp866("пробелы после лексемы ");
constexpr ShortText text_space_at_start = cp866("пробелы в начале");
constexpr ShortText text_output_end = cp866("конец вывода");
constexpr ShortText text_answer_end = cp866("конца ответа");
constexpr ShortText text_not_a_real = cp866(", ожидалось вещественное число");
constexpr ShortText text_difference = cp866(", разность ");
constexpr ShortText text_difference_over = cp866(", разность больше допуска ");
constexpr ShortText text_over_tolerance = cp866(" больше допуска ");
constexpr ShortText text_unknown_flag = cp866("Неизвестный флаг ");

constexpr CharSet space_chars = char_set(" \f\n\r\t\v");

struct Options {
    bool case_sensitive = false;
    bool space_change_sensitive = false;
    bool reals = false;
    Tolerance tolerance;
};

// Where the comparison stands: the tokens compared, the lines each stream
// is on.
struct Place {
    std::int64_t token = 0;
    std::int64_t output_line = 1;
    std::int64_t answer_line = 1;
};

// "лексема 3 (строка 1 вывода, строка 2 ответа): "
ShortText token_place(std::int64_t token, std::int64_t output_line, std::int64_t answer_line) {
    return text_token + decimal_text(token) + text_output_line + decimal_text(output_line) + text_answer_line +
           decimal_text(answer_line) + text_place_end;
}

[[noreturn]] void fail(const ShortText& comment) { finish(verdict_wrong_answer, comment); }

Options read_flags() {
    Options options;
    JudgeFlags flags = judge_flags();
    for (int i = 0; i < flags.count; ++i) {
        const char* flag = judge_flag(flags, i);
        if (std::strcmp(flag, "case_sensitive") == 0) {
            options.case_sensitive = true;
        } else if (std::strcmp(flag, "space_change_sensitive") == 0) {
            options.space_change_sensitive = true;
        } else if (std::strcmp(flag, "float_tolerance") == 0 || std::strcmp(flag, "float_absolute_tolerance") == 0 ||
                   std::strcmp(flag, "float_relative_tolerance") == 0) {
            // Its value, which judge_tolerance checks.
            options.reals = true;
            ++i;
        } else {
            finish(verdict_checker_error, text_unknown_flag + outside_text(flag));
        }
    }
    if (options.reals) options.tolerance = judge_tolerance(Tolerance{});
    return options;
}

// The byte as the comparison sees it: ASCII letters in one case unless
// case_sensitive.
struct Folding {
    unsigned char to[256];
};

constexpr Folding folding(bool case_sensitive) {
    Folding table{};
    for (int byte = 0; byte < 256; ++byte) {
        bool upper = byte >= 'A' && byte <= 'Z';
        table.to[byte] = static_cast<unsigned char>(upper && !case_sensitive ? byte + ('a' - 'A') : byte);
    }
    return table;
}

constexpr Folding exact_bytes = folding(true);
constexpr Folding any_case = folding(false);

bool in_space(const TestStream& stream) { return !stream.at_end() && space_chars.contains(stream.current); }
bool in_token(const TestStream& stream) { return !stream.at_end() && !space_chars.contains(stream.current); }

// Takes the whitespace before a token, counting the lines.
void skip_space(TestStream& stream, std::int64_t& line) {
    while (in_space(stream)) {
        if (next_byte(stream) == '\n') ++line;
    }
}

// The whitespace runs of both streams, byte for byte.
void compare_space(TestStream& output, TestStream& answer, Place& place) {
    Head output_head;
    Head answer_head;
    std::int64_t output_line = place.output_line;
    std::int64_t answer_line = place.answer_line;
    std::int64_t position = 0;
    std::int64_t differ_at = 0;
    while (true) {
        bool output_in = in_space(output);
        bool answer_in = in_space(answer);
        if (!output_in && !answer_in) break;
        if (differ_at == 0 && (output_in != answer_in || output.current != answer.current)) differ_at = position + 1;
        if (differ_at != 0 && position >= Head::capacity) {
            output_head.more = output_in;
            answer_head.more = answer_in;
            break;
        }
        if (output_in) {
            if (output.current == '\n') ++place.output_line;
            take(output, output_head);
        }
        if (answer_in) {
            if (answer.current == '\n') ++place.answer_line;
            take(answer, answer_head);
        }
        ++position;
    }
    if (differ_at == 0) return;
    ShortText where = place.token == 0 ? text_space_at_start : text_space_after + decimal_text(place.token);
    fail(where + text_output_line + decimal_text(output_line) + text_answer_line + decimal_text(answer_line) +
         text_place_end + quoted(output_head) + text_instead + quoted(answer_head) + text_first_difference +
         decimal_text(differ_at));
}

// The head of the token the stream is at.
Head token_head(TestStream& stream) {
    Head head;
    while (in_token(stream) && head.length < Head::capacity) take(stream, head);
    head.more = in_token(stream);
    return head;
}

// The scanners of both tokens: each holds a Decimal, too large for the
// stack of every token's call.
RealScanner output_real;
RealScanner answer_real;

// The tokens both streams are at, compared as text or, when the answer's is
// a real and a tolerance is given, as reals.
void compare_tokens(TestStream& output, TestStream& answer, const Options& options, const Place& place) {
    const Folding& fold = options.case_sensitive ? exact_bytes : any_case;
    Head output_head;
    Head answer_head;
    if (options.reals) {
        start_real(output_real, Decimal::capacity);
        start_real(answer_real, Decimal::capacity);
    }
    std::int64_t position = 0;
    std::int64_t differ_at = 0;
    while (true) {
        bool output_in = in_token(output);
        bool answer_in = in_token(answer);
        if (!output_in && !answer_in) break;
        if (differ_at == 0 && (output_in != answer_in || fold.to[output.current] != fold.to[answer.current])) {
            differ_at = position + 1;
        }
        // Once they differ as texts, the heads are all a message needs,
        // unless the answer's may still be a real.
        if (differ_at != 0 && position >= Head::capacity &&
            (!options.reals || answer_real.state == RealScanner::malformed)) {
            output_head.more = output_in;
            answer_head.more = answer_in;
            break;
        }
        if (output_in) {
            if (options.reals) feed_real(output_real, output.current);
            take(output, output_head);
        }
        if (answer_in) {
            if (options.reals) feed_real(answer_real, answer.current);
            take(answer, answer_head);
        }
        ++position;
    }
    // The same texts are the same reals.
    if (differ_at == 0) return;
    ShortText where = token_place(place.token, place.output_line, place.answer_line) + quoted(output_head) +
                      text_instead + quoted(answer_head);
    if (!options.reals || !end_real(answer_real)) fail(where + text_first_difference + decimal_text(differ_at));
    const Decimal& a = answer_real.value;
    Decimal bound;
    Decimal low;
    Decimal high;
    if (answer_real.more || !exponent_in_limit(a) || !tolerance_interval(a, options.tolerance, bound, low, high)) {
        answer.report_failure(verdict_checker_error, token_place(place.token, place.output_line, place.answer_line) +
                                                         text_long_number);
    }
    if (!end_real(output_real)) fail(where + text_not_a_real);
    const Decimal& s = output_real.value;
    if (compare_prefix(s, output_real.more, low) >= 0 && compare_prefix(s, output_real.more, high) <= 0) return;
    // The difference, when the output's value is held whole and the exact
    // difference fits.
    static Decimal minus_a;
    static Decimal difference;
    assign(minus_a, a);
    minus_a.negative = !a.negative;
    if (!output_real.more && exponent_in_limit(s) && add(s, minus_a, difference)) {
        difference.negative = false;
        fail(where + text_difference + real_value_text(difference) + text_over_tolerance + real_value_text(bound));
    }
    fail(where + text_difference_over + real_value_text(bound));
}

// The quick way over what both streams hold alike, whatever the flags: at
// the start of a whitespace run in both, with the same byte at hand, the
// bytes both spans hold alike are taken at once up to the end of the last
// token among them, counting its tokens and lines. The stretch stops before
// a 0 or a 26, which the streams' own step takes, and a run that follows is
// left whole to the comparison. False when it took nothing.
bool skip_alike(TestStream& output, TestStream& answer, Place& place) {
    constexpr std::int64_t least = 256;
    if (output.at_end() || answer.at_end() || output.current != answer.current) return false;
    StreamReader& o = output.reader;
    StreamReader& a = answer.reader;
    std::int64_t n = std::min(o.limit - o.position, a.limit - a.position);
    if (n < least) return false;
    const unsigned char* x = o.bytes + o.position;
    const unsigned char* y = a.bytes + a.position;
    bool after_space = tokens::is_space_byte(output.current);
    tokens::AlikeStretch stretch = tokens::scan_alike(x, y, n, after_space);
    if (stretch.end < 0) return false;
    std::int64_t lines = stretch.lines + (output.current == '\n' ? 1 : 0);
    place.token += stretch.tokens + (after_space ? 0 : 1);
    place.output_line += lines;
    place.answer_line += lines;
    move_within_span(output, x + stretch.end);
    move_within_span(answer, y + stretch.end);
    return true;
}

// Where the streams keep differing, the quick way finds nothing and would
// cost a scan at every token: after each try that took nothing it waits
// twice as many tokens, up to a limit, and after one that took something it
// tries at the next token again.
struct AlikeTries {
    static constexpr std::int64_t longest_wait = 1024;
    std::int64_t next_token = 0;
    std::int64_t wait = 1;
};

void try_alike(TestStream& output, TestStream& answer, Place& place, AlikeTries& tries) {
    if (place.token < tries.next_token) return;
    tries.wait = skip_alike(output, answer, place) ? 1 : std::min(2 * tries.wait, AlikeTries::longest_wait);
    tries.next_token = place.token + tries.wait;
}

// The pair of short reals the streams are at, when it is within the
// tolerance and each is followed by whitespace in its span.
bool take_close_pair(TestStream& output, TestStream& answer, const QuickTolerance& tolerance) {
    StreamReader& o = output.reader;
    StreamReader& a = answer.reader;
    QuickReal s;
    QuickReal r;
    std::int64_t output_end = read_quick_real(output.current, o.bytes, o.position, o.limit, space_chars, s);
    if (output_end < 0) return false;
    std::int64_t answer_end = read_quick_real(answer.current, a.bytes, a.position, a.limit, space_chars, r);
    if (answer_end < 0 || quick_compare(s, r, tolerance) != QuickVerdict::within) return false;
    move_within_span(output, o.bytes + output_end);
    move_within_span(answer, a.bytes + answer_end);
    return true;
}

std::uint64_t word_at(const unsigned char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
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
        if (!tokens::is_space_byte(a.at[i + first])) break;
        std::uint64_t before = first == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * first);
        if ((differ & before) != 0 || !tokens::is_space_byte(o.at[i + first])) return false;
        i += first;
        move_within_span(output, o.at + i);
        move_within_span(answer, a.at + i);
        return true;
    }
    // A 0 or a 26 in the answer's token leaves the pair to the streams' own
    // step; in the output's, it differs from the answer's byte.
    for (; i < room && !tokens::is_space_byte(a.at[i]); ++i) {
        unsigned char byte = a.at[i];
        if (byte == 0 || byte == end_marker || fold.to[o.at[i]] != fold.to[byte]) return false;
    }
    if (i == room || !tokens::is_space_byte(o.at[i])) return false;
    move_within_span(output, o.at + i);
    move_within_span(answer, a.at + i);
    return true;
}

// Pairs of tokens that `take_pair` takes (the same texts, or short reals
// within the tolerance), from the pair the streams are at (place.token counts
// it), with the whitespace between them while the spans hold it; a few
// hundred at most, so that the quick way over alike bytes gets its turn.
// False, and nothing taken, when it does not take the first pair, which
// compare_tokens then judges. Whitespace that must match is compare_space's,
// so then one pair is taken.
template <typename TakePair>
bool take_run(TestStream& output, TestStream& answer, const Options& options, Place& place, TakePair take_pair) {
    constexpr int most_pairs = 256;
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

[[noreturn]] void compare(TestStream& output, TestStream& answer, const Options& options) {
    Place place;
    AlikeTries tries;
    QuickTolerance quick = quick_tolerance(options.tolerance);
    while (true) {
        try_alike(output, answer, place, tries);
        if (options.space_change_sensitive) {
            compare_space(output, answer, place);
        } else {
            skip_space(output, place.output_line);
            skip_space(answer, place.answer_line);
        }
        bool output_end = output.at_end();
        bool answer_end = answer.at_end();
        if (output_end && answer_end) finish(verdict_ok, ShortText{});
        ++place.token;
        if (output_end || answer_end) {
            ShortText where = token_place(place.token, place.output_line, place.answer_line);
            if (output_end) fail(where + text_output_end + text_instead + quoted(token_head(answer)));
            fail(where + quoted(token_head(output)) + text_instead + text_answer_end);
        }
        auto same = [&] { return take_same_token(output, answer, options.case_sensitive); };
        if (take_run(output, answer, options, place, same)) continue;
        auto close = [&] { return take_close_pair(output, answer, quick); };
        if (options.reals && quick.usable && take_run(output, answer, options, place, close)) continue;
        compare_tokens(output, answer, options, place);
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    start_up();
    // A missing answer would read as empty, and an empty output would pass.
    if (!answer_stream.is_open) finish(verdict_checker_error, text_missing_file + answer_stream.name);
    Options options = read_flags();
    compare(output_stream, answer_stream, options);
}
