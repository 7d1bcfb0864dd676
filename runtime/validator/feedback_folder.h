// The output validator's state: the feedback directory, argument 3, once
// start-up has found that it is one. Only this folder and tests that stand
// in for its start-up see it.
#pragma once

namespace runtime_detail {

inline constexpr int feedback_folder_argument = 3;
extern bool feedback_folder_found;
// The points of finish_with_score, written into "score.txt" when the verdict
// stays "ok".
extern bool score_given;
extern long long given_score;

}  // namespace runtime_detail
