// The environment on POSIX systems, as the process received it.
#include <cstdlib>

#include "platform/platform.h"

namespace platform {

const char* environment_variable(const char* name) { return std::getenv(name); }

}  // namespace platform
