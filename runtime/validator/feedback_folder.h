// The output validator's state: the feedback directory, argument 3, once
// start-up has found that it is one. Only this folder and tests that stand
// in for its start-up see it.
#pragma once

namespace runtime_detail {

inline constexpr int feedback_folder_argument = 3;
extern bool feedback_folder_found;

}  // namespace runtime_detail
