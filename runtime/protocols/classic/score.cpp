// A checker's score: a verdict, partial credit numbered by the points.
#include "runtime/protocols/protocol.h"
#include "runtime/report/score.h"
#include "runtime/texts.h"

namespace {

// The largest partial credit number a verdict code carries: code 127.
constexpr long long most_points = 127 - verdict_partial_credit;

}  // namespace

void runtime_detail::report_score(long long points, long long maximum, const Comment& comment) {
    if (points == 0) finish(verdict_wrong_answer, comment);
    if (points == maximum) finish(verdict_ok, comment);
    if (points > most_points) finish(verdict_checker_error, text_score_not_carried + points_of_maximum(points, maximum));
    // Partial credit as a score costs extra output a presentation error, as
    // full points do and as every other protocol's score does.
    finish_after_output(static_cast<VerdictCode>(points + verdict_partial_credit), comment);
}
