// An answer validator's flags, the arguments after the input file; it gives
// no score.
#include "platform/platform.h"
#include "runtime/data_validation.h"
#include "runtime/protocol.h"

JudgeFlags runtime_detail::protocol_flags() {
    int count = platform::argument_count() - 1;
    return JudgeFlags{2, count > 0 ? count : 0};
}

void runtime_detail::report_score(long long, long long, const Comment&) { refuse_score(); }
