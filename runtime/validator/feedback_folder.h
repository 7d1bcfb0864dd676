// The output validator's state: the feedback directory, argument 3, once
// start-up has found that it is one. Only this folder and tests that stand
// in for its start-up see it.
#pragma once

namespace runtime_detail {

inline constexpr int feedback_folder_argument = 3;
extern bool feedback_folder_found;
// judgemessage.txt is appended to, never written over: an interactor's
// start-up sets it, for the passes of a multi-pass problem share the
// feedback directory.
extern bool judge_message_appended;

}  // namespace runtime_detail
