// An output validator's flags and score: the arguments after the feedback
// directory, and a score in "score.txt" beside the accepting exit status.
#include "platform/platform.h"
#include "runtime/readers.h"
#include "runtime/validator/feedback_folder.h"
#include "runtime/verdict.h"

namespace runtime_detail {

bool score_given = false;
long long given_score = 0;

void report_score(long long points, long long, const ShortText& comment) {
    if (points == 0) finish(verdict_wrong_answer, comment);
    score_given = true;
    given_score = points;
    finish(verdict_ok, comment);
}

}  // namespace runtime_detail

JudgeFlags judge_flags() {
    int count = platform::argument_count() - runtime_detail::feedback_folder_argument;
    return JudgeFlags{runtime_detail::feedback_folder_argument + 1, count > 0 ? count : 0};
}
