// An output validator's flags and score: the arguments after the feedback
// directory, and a score in "score.txt" beside the accepting exit status.
#include "platform/platform.h"
#include "runtime/protocol.h"
#include "runtime/score.h"
#include "runtime/validator/feedback_folder.h"

JudgeFlags runtime_detail::protocol_flags() {
    int count = platform::argument_count() - runtime_detail::feedback_folder_argument;
    return JudgeFlags{runtime_detail::feedback_folder_argument + 1, count > 0 ? count : 0};
}

void runtime_detail::report_score(long long points, long long maximum, const Comment& comment) {
    finish_keeping_score(points, maximum, comment);
}
