// A checker's flags and score under CMS: no flags on its command line, and
// the outcome points / maximum.
#include "runtime/cms/score.h"
#include "runtime/readers.h"
#include "runtime/verdict.h"

namespace runtime_detail {

CmsScore cms_score;

// Extra output still costs a presentation error, whose outcome is 0.0.
void report_score(long long points, long long maximum, const ShortText& comment) {
    cms_score = CmsScore{true, points, maximum};
    finish(points == 0 ? verdict_wrong_answer : verdict_ok, comment);
}

}  // namespace runtime_detail

JudgeFlags judge_flags() { return JudgeFlags{}; }
