// A score reported as points beside the verdict (runtime/report/score.h), as the
// output validators', ejudge's and CMS's judges take one.
#include "runtime/protocols/protocol.h"
#include "runtime/report/score.h"

void runtime_detail::report_score(long long points, long long maximum, const Comment& comment) {
    finish_keeping_score(points, maximum, comment);
}
