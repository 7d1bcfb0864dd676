// An answer validator's flags: the arguments after the input file.
#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/protocols/protocol.h"

JudgeFlags runtime_detail::protocol_flags() {
    int count = platform::argument_count() - 1;
    return JudgeFlags{2, count > 0 ? count : 0};
}
