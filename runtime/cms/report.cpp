// The report to CMS, as its checker manager gives it: the outcome, a real
// from 0.0 to 1.0, as the first line of standard output; the stock text that
// fits ("translate:success", "translate:wrong") as the first line of standard
// error, the contestant's message, and the verdict text with the comment as
// an "ADMIN_MESSAGE:" line after it, in UTF-8, for the administrators alone
// (a comment may quote the answer). A checker error is nothing on standard
// output, its text on standard error and a non-zero exit status: a failed
// evaluation, which CMS shows to the administrators only.
#include "platform/platform.h"
#include <cmath>

#include "runtime/cms/escape.h"
#include "runtime/cms/exit_status.h"
#include "runtime/protocol.h"
#include "runtime/score.h"
#include "runtime/texts.h"

namespace runtime_detail {
namespace {

constexpr char stock_success[] = "translate:success\n";
constexpr char stock_wrong[] = "translate:wrong\n";
constexpr char stock_partial[] = "translate:partial\n";
constexpr char admin_message[] = "ADMIN_MESSAGE: ";
constexpr char outcome_full[] = "1.0\n";
constexpr char outcome_none[] = "0.0\n";

// What goes to standard error: a stock line, an escaped verdict and the
// line end.
struct Message {
    unsigned char bytes[sizeof stock_success + sizeof admin_message + sizeof(Utf8Verdict::bytes) * cms_escape_bytes];
    std::size_t length = 0;

    void put(const char* ascii) {
        for (; *ascii != 0; ++ascii) bytes[length++] = static_cast<unsigned char>(*ascii);
    }
    void put_verdict(const Verdict& verdict) {
        const Utf8Verdict text = utf8_verdict(verdict);
        length += cms_escaped(text.bytes, text.length, bytes + length);
        put("\n");
    }
};

// The outcome line of a verdict with points: points / maximum as the
// shortest real that reads back as the same double, "1.0" and "0.0" at the
// ends as for the verdicts without points. CMS gives the whole score for an
// outcome of 1, so a quotient that rounds up to 1 (2^62 - 1 of 2^62) is the
// largest double below it: fewer points never earn full marks. One that
// rounds down to 0 cannot be: the smallest, 1 of 2^63 - 1, is a normal
// double.
ShortText scored_outcome(long long points, long long maximum) {
    if (points == maximum) return cp866(outcome_full);
    if (points == 0) return cp866(outcome_none);
    const double share = static_cast<double>(points) / static_cast<double>(maximum);
    return real_text(std::fmin(share, std::nextafter(1.0, 0.0))) + cp866("\n");
}

// A checker error: its text alone on standard error. One that cannot be
// written leaves the exit status to fail the evaluation.
int report_error(const Verdict& verdict) {
    Message message;
    message.put_verdict(verdict);
    platform::write_standard(platform::StandardStream::error, message.bytes, message.length);
    return exit_status_cms_error;
}

}  // namespace

int report_verdict(const Verdict& decided) {
    // Partial credit without points has no outcome but a guess: a checker
    // error that says so, never a silent 0.0. A verdict with points (a score
    // of a maximum) is reported here as its own outcome, points / maximum,
    // with "translate:partial" below full points.
    const Verdict verdict = is_partial_credit(decided.code) ? unscored_partial_credit(decided) : decided;
    if (verdict.code == verdict_checker_error) return report_error(verdict);
    const bool accepted = verdict.code == verdict_ok;
    // Points count where the verdict stands; extra output, a presentation
    // error, has none.
    const bool scored = score_stands(verdict);
    const ShortText outcome = scored ? scored_outcome(given_score.points, given_score.maximum)
                                     : accepted ? cp866(outcome_full) : cp866(outcome_none);
    if (!platform::write_standard(platform::StandardStream::output, outcome.bytes,
                                  static_cast<std::size_t>(outcome.length))) {
        return report_error(checker_error_verdict(text_cannot_write_result + text_standard_output));
    }
    const bool partial = scored && given_score.points > 0 && given_score.points < given_score.maximum;
    Message message;
    message.put(partial ? stock_partial : accepted ? stock_success : stock_wrong);
    message.put(admin_message);
    message.put_verdict(scored_verdict(verdict));
    if (!platform::write_standard(platform::StandardStream::error, message.bytes, message.length)) {
        return report_error(checker_error_verdict(text_cannot_write_result + text_standard_error));
    }
    return exit_status_cms_judged;
}

}  // namespace runtime_detail
