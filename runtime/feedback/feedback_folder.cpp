/*
 * Holds the two answers that start-up leaves for the report: argument 3, once checked to be a
 * directory, and how judgemessage.txt is to be written. Until find_feedback_folder has passed its
 * checks, feedback_directory gives null.
 */
#include "runtime/feedback/feedback_folder.h"

#include "platform/platform.h"
#include "runtime/report/report.h"
#include "runtime/start_up.h"

namespace runtime_detail {

bool feedback_folder_found = false;

namespace {

JudgeMessage judge_message_kept = JudgeMessage::written;

}  // namespace

void find_feedback_folder(const ShortText& parameters, JudgeMessage judge_message) {
    judge_message_kept = judge_message;
    const platform::JudgeName folder{feedback_folder_argument};
    // The count is tested first, so the directory test runs only when argument 3 exists.
    if (platform::argument_count() < 3 || !platform::is_directory(folder)) report_usage(parameters);
    feedback_folder_found = true;
}

JudgeMessage judge_message_way() { return judge_message_kept; }

}  // namespace runtime_detail

const char* feedback_directory() {
    using namespace runtime_detail;
    return feedback_folder_found ? platform::argument(feedback_folder_argument) : nullptr;
}
