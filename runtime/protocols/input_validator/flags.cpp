// An input validator's flags: every argument.
#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/protocols/protocol.h"

JudgeFlags runtime_detail::protocol_flags() { return JudgeFlags{1, platform::argument_count()}; }
