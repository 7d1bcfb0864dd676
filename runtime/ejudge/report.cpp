// The report to ejudge: the verdict in the exit status (0 accepted, 4
// presentation error, 5 wrong answer, 6 check failed, a checker error), and
// the verdict text with the comment as one line on standard error, in UTF-8,
// which the judge keeps as the checker's log. Standard output stays empty:
// it is where a scoring checker's points go.
#include "platform/platform.h"
#include "runtime/ejudge/exit_status.h"
#include "runtime/protocol.h"
#include "runtime/score.h"
#include "runtime/texts.h"

namespace runtime_detail {
namespace {

// The log line. One that cannot be written leaves the exit status, which is
// the verdict, to tell.
void write_log(const Verdict& verdict) {
    Utf8Verdict text = utf8_verdict(verdict);
    text.bytes[text.length++] = '\n';
    platform::write_standard(platform::StandardStream::error, text.bytes, text.length);
}

int judged_status(VerdictCode code) {
    if (code == verdict_ok) return exit_status_ejudge_accepted;
    if (code == verdict_presentation_error) return exit_status_ejudge_presentation_error;
    return exit_status_ejudge_wrong_answer;
}

// The points in decimal and a line feed, on standard output.
bool write_points(long long points) {
    ShortText text = decimal_text(points) + cp866("\n");
    return platform::write_standard(platform::StandardStream::output, text.bytes, static_cast<std::size_t>(text.length));
}

}  // namespace

int report_verdict(const Verdict& decided) {
    // ejudge reads any status but its own as check failed, and 1 and 2 as
    // other verdicts: partial credit without points has no status of its
    // own and is a checker error that says so.
    const Verdict verdict = is_partial_credit(decided.code) ? unscored_partial_credit(decided) : decided;
    // A verdict with points, for a problem set up with scoring_checker: the
    // points on standard output, exit 0 for full points and 5 for fewer. A
    // presentation error (extra output) carries none.
    const bool scored = score_stands(verdict);
    if (scored && !write_points(given_score.points)) {
        const Verdict failed = checker_error_verdict(text_cannot_write_result + text_standard_output);
        write_log(failed);
        return exit_status_ejudge_check_failed;
    }
    const bool short_of_full = scored && verdict.code == verdict_ok && given_score.points < given_score.maximum;
    // Fewer than full points, whose status is a wrong answer's: the log
    // says what was given.
    write_log(scored_verdict(verdict));
    if (verdict.code == verdict_checker_error) return exit_status_ejudge_check_failed;
    if (short_of_full) return exit_status_ejudge_wrong_answer;
    return judged_status(verdict.code);
}

}  // namespace runtime_detail
