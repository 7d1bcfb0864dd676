/*
 * Keeps a run's points in one global as the run ends, for checking against the final verdict and
 * wording partial credit.
 */
#include "runtime/score.h"

#include "runtime/texts.h"

namespace runtime_detail {

Score given_score;

void finish_keeping_score(long long points, long long maximum, const Comment& comment) {
    // Stored first, because finish does not return.
    given_score = Score{true, points, maximum};
    finish(points == 0 ? verdict_wrong_answer : verdict_ok, comment);
}

bool score_stands(const Verdict& verdict) {
    return given_score.given && (verdict.code == verdict_ok || verdict.code == verdict_wrong_answer);
}

ShortText points_of_maximum(long long points, long long maximum) {
    return decimal_text(points) + text_points_of + decimal_text(maximum);
}

Verdict scored_verdict(const Verdict& verdict) {
    // 3 of 4 with verdict_ok passes on; 4 of 4, or 0 of 4 as a wrong answer, returns unchanged.
    if (verdict.code != verdict_ok || !score_stands(verdict) || given_score.points == given_score.maximum) {
        return verdict;
    }
    // Only the description changes; the code stays verdict_ok.
    Verdict partial = verdict;
    partial.description = text_partial_credit_prefix + text_partial_credit + text_opening_parenthesis +
                          points_of_maximum(given_score.points, given_score.maximum) + text_closing_parenthesis;
    return partial;
}

}  // namespace runtime_detail
