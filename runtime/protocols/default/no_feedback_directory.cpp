// No feedback directory: only the problem-package judges give one
// (runtime/feedback/).
#include "runtime/start_up.h"

const char* feedback_directory() { return nullptr; }
