// An output validator's flags: the arguments after the feedback directory.
#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/score.h"
#include "runtime/feedback/feedback_folder.h"

JudgeFlags runtime_detail::protocol_flags() {
    int count = platform::argument_count() - runtime_detail::feedback_folder_argument;
    return JudgeFlags{runtime_detail::feedback_folder_argument + 1, count > 0 ? count : 0};
}
