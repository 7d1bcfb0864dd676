/*
 * Keeps a score beside the verdict it came with, and tells whether it still holds once that
 * verdict is decided.
 */
#include "runtime/report/score.h"

#include "runtime/texts.h"

namespace runtime_detail {

Score given_score;

void finish_keeping_score(long long points, long long maximum, const Comment& comment) {
    given_score = Score{true, points, maximum};
    finish(points == 0 ? verdict_wrong_answer : verdict_ok, comment);
}

bool score_stands(const Verdict& verdict) {
    // Extra output turns ok into a presentation error, and the score then falls away.
    return given_score.given && (verdict.code == verdict_ok || verdict.code == verdict_wrong_answer);
}

ShortText points_of_maximum(long long points, long long maximum) {
    return decimal_text(points) + text_points_of + decimal_text(maximum);
}

}  // namespace runtime_detail
