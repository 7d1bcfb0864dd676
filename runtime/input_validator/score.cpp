// An input validator's flags, every argument; it gives no score.
#include "platform/platform.h"
#include "runtime/data_validation.h"
#include "runtime/protocol.h"

JudgeFlags runtime_detail::protocol_flags() { return JudgeFlags{1, platform::argument_count()}; }

void runtime_detail::report_score(long long, long long, const Comment&) { refuse_score(); }
