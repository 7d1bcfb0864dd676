// An ejudge interactor's flags and score: ejudge gives no flags, and an
// interactor's standard output is the program's input, where no points can
// go: points are the problem's checker's to give, from the output file.
#include "runtime/protocol.h"
#include "runtime/texts.h"

JudgeFlags runtime_detail::protocol_flags() { return JudgeFlags{}; }

void runtime_detail::report_score(long long, long long, const Comment&) {
    finish(verdict_checker_error, text_interactor_score);
}
