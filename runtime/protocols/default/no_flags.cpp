// No flags: the judge gives none on the command line.
#include "runtime/protocols/protocol.h"

JudgeFlags runtime_detail::protocol_flags() { return JudgeFlags{}; }
