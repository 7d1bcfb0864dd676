// The output validator's state: the feedback directory, argument 3, once
// start-up has found that it is one. Only this folder, the interactor's
// start-up, which shares it, and tests that stand in for its start-up see
// it.
#pragma once

#include "runtime/short_text.h"

namespace runtime_detail {

inline constexpr int feedback_folder_argument = 3;
extern bool feedback_folder_found;
// judgemessage.txt is appended to, never written over: an interactor's
// start-up sets it, for the passes of a multi-pass problem share the
// feedback directory.
extern bool judge_message_appended;

// Finds the feedback directory: with fewer than three arguments, or a third
// that is no directory, the run ends with the usage and `parameters`.
void find_feedback_folder(const ShortText& parameters);

}  // namespace runtime_detail
