// A checker's flags and score under ejudge: no flags on its command line,
// and the points on standard output beside the exit status: 0 for full
// points, 5 for fewer, none included.
#include "runtime/ejudge/score.h"
#include "runtime/readers.h"
#include "runtime/verdict.h"

namespace runtime_detail {

EjudgeScore ejudge_score;

// Partial points are no wrong answer of the output's making: extra output
// still costs a presentation error, which carries no points.
void report_score(long long points, long long maximum, const ShortText& comment) {
    ejudge_score = EjudgeScore{true, points, maximum};
    finish(points == 0 ? verdict_wrong_answer : verdict_ok, comment);
}

}  // namespace runtime_detail

JudgeFlags judge_flags() { return JudgeFlags{}; }
