// A checker's flags and score under CMS: no flags on its command line, and
// the outcome points / maximum.
#include "runtime/protocol.h"
#include "runtime/score.h"

JudgeFlags runtime_detail::protocol_flags() { return JudgeFlags{}; }

void runtime_detail::report_score(long long points, long long maximum, const Comment& comment) {
    finish_keeping_score(points, maximum, comment);
}
