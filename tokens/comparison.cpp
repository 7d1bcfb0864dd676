// The comparison token by token: the whitespace runs, byte for byte when
// the flags ask for it, and each pair of tokens as texts or, when the
// answer's is a real and a tolerance is given, as reals, each pair handed
// first to the span ways. Every difference is a wrong answer whose message
// names the token by its number and by the lines it stands on.
#include "runtime/streams/excerpts.h"
#include "runtime/streams/lockstep.h"
#include "runtime/reals/decimal.h"
#include "runtime/reals/interval.h"
#include "runtime/reals/scanner.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"
#include "tokens/tokens.h"

using namespace runtime_detail;

namespace tokens {
namespace {

// "лексема 3 (строка 1 вывода, строка 2 ответа): "
ShortText token_place(std::int64_t token, std::int64_t output_line, std::int64_t answer_line) {
    return text_token + decimal_text(token) + text_output_line + decimal_text(output_line) + text_answer_line +
           decimal_text(answer_line) + text_answer_place_end;
}

[[noreturn]] void fail(const ShortText& comment) { finish(verdict_wrong_answer, comment); }

bool in_space(TestStream& stream) { return !stream.at_end() && space_chars.contains(stream.current()); }
bool in_token(TestStream& stream) { return !stream.at_end() && !space_chars.contains(stream.current()); }

// Takes the whitespace before a token, counting the lines.
void skip_space(TestStream& stream, std::int64_t& line) {
    while (in_space(stream)) {
        if (next_byte(stream) == '\n') ++line;
    }
}

// The whitespace runs compared byte for byte, counting the lines of each.
struct SpaceRule {
    Place& place;
    bool in_run(unsigned char byte) const { return space_chars.contains(byte); }
    bool bytes_match(unsigned char output_byte, unsigned char answer_byte) const { return output_byte == answer_byte; }
    void took_output(unsigned char byte) { place.output_line += byte == '\n' ? 1 : 0; }
    void took_answer(unsigned char byte) { place.answer_line += byte == '\n' ? 1 : 0; }
    bool keep_on() const { return false; }
    bool quiet() const { return false; }
};

// The whitespace runs of both streams, byte for byte.
void compare_space(TestStream& output, TestStream& answer, Place& place) {
    std::int64_t output_line = place.output_line;
    std::int64_t answer_line = place.answer_line;
    Lockstep found = compare_in_lockstep(output, answer, SpaceRule{place});
    if (found.differ_at == 0) return;
    ShortText where = place.token == 0 ? text_space_at_start : text_space_after + decimal_text(place.token);
    fail(where + text_output_line + decimal_text(output_line) + text_answer_line + decimal_text(answer_line) +
         text_answer_place_end + quoted(found.output) + text_instead + quoted(found.answer) + text_first_difference +
         decimal_text(found.differ_at));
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

// The tokens compared as texts, letters folded as the flags say, and fed to
// the scanners of reals when a tolerance is given: once they differ as
// texts, the loop goes on while the answer's may still be a real.
struct TokenRule {
    const Folding& fold;
    bool reals;
    bool in_run(unsigned char byte) const { return !space_chars.contains(byte); }
    bool bytes_match(unsigned char output_byte, unsigned char answer_byte) const {
        return fold.to[output_byte] == fold.to[answer_byte];
    }
    void took_output(unsigned char byte) {
        if (reals) feed_real(output_real, byte);
    }
    void took_answer(unsigned char byte) {
        if (reals) feed_real(answer_real, byte);
    }
    bool keep_on() const { return reals && answer_real.state != RealScanner::malformed; }
    bool quiet() const { return !reals; }
};

// The tokens both streams are at, compared as text or, when the answer's is
// a real and a tolerance is given, as reals.
void compare_tokens(TestStream& output, TestStream& answer, const Options& options, const Place& place) {
    if (options.reals) {
        start_real(output_real, Decimal::capacity);
        start_real(answer_real, Decimal::capacity);
    }
    Lockstep found = compare_in_lockstep(output, answer, TokenRule{folding_of(options), options.reals});
    // The same texts are the same reals.
    if (found.differ_at == 0) return;
    ShortText where = token_place(place.token, place.output_line, place.answer_line) + quoted(found.output) +
                      text_instead + quoted(found.answer);
    if (!options.reals || !end_real(answer_real)) fail(where + text_first_difference + decimal_text(found.differ_at));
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
    if (within_bounds(s, output_real.more, low, high)) return;
    fail(where + difference_text(s, output_real.more, a, options.tolerance, bound));
}

}  // namespace

void compare(TestStream& output, TestStream& answer, const Options& options) {
    Place place;
    AlikeTries tries;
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
        if (take_same_tokens(output, answer, options, place)) continue;
        if (take_close_reals(output, answer, options, place)) continue;
        compare_tokens(output, answer, options, place);
    }
}

}  // namespace tokens
