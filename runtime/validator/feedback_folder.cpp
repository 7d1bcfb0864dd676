/*
 * Checks at start-up that the feedback argument is a directory and records it in a flag, which
 * feedback_directory() and the verdict report test before they use that argument.
 */
#include "runtime/validator/feedback_folder.h"

#include "platform/platform.h"
#include "runtime/report.h"
#include "runtime/start_up.h"

namespace runtime_detail {

bool feedback_folder_found = false;
bool judge_message_appended = false;

void find_feedback_folder(const ShortText& parameters) {
    const platform::JudgeName folder{feedback_folder_argument};
    // The count comes first, so that a missing argument is never looked up; report_usage ends the
    // run, so the flag below is set only for a real directory.
    if (platform::argument_count() < 3 || !platform::is_directory(folder)) report_usage(parameters);
    feedback_folder_found = true;
}

}  // namespace runtime_detail

const char* feedback_directory() {
    using namespace runtime_detail;
    return feedback_folder_found ? platform::argument(feedback_folder_argument) : nullptr;
}
