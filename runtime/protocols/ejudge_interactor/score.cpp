// An ejudge interactor's score: its standard output is the program's input,
// where no points can go; points are the problem's checker's to give, from
// the output file.
#include "runtime/protocols/protocol.h"
#include "runtime/texts.h"

void runtime_detail::report_score(long long, long long, const Comment&) {
    finish(verdict_checker_error, text_interactor_score);
}
