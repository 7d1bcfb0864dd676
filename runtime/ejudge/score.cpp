// A checker's flags and score under ejudge: no flags on its command line,
// and the points on standard output beside the exit status: 0 for full
// points, 5 for fewer, none included.
#include "runtime/protocol.h"
#include "runtime/score.h"

JudgeFlags runtime_detail::protocol_flags() { return JudgeFlags{}; }

void runtime_detail::report_score(long long points, long long maximum, const Comment& comment) {
    finish_keeping_score(points, maximum, comment);
}
