// The feedback directory of the problem-package judges, argument 3, once
// start-up has found that it is one: the output validator's and the
// interactor's, whose start-ups find it and whose report writes into it.
// Only their folders, the next pass's input and tests that stand in for
// their start-up see it.
#pragma once

#include "runtime/short_text.h"

namespace runtime_detail {

inline constexpr int feedback_folder_argument = 3;
extern bool feedback_folder_found;

// How the report writes judgemessage.txt: written over, or appended to, as
// an interactor's is, for the passes of a multi-pass problem share the
// feedback directory.
enum class JudgeMessage : unsigned char { written, appended };

// Finds the feedback directory: with fewer than three arguments, or a third
// that is no directory, the run ends with the usage and `parameters`.
void find_feedback_folder(const ShortText& parameters, JudgeMessage judge_message);

// How the report writes judgemessage.txt.
JudgeMessage judge_message_way();

}  // namespace runtime_detail
