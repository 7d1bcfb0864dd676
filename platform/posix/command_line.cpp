// The command line as main received it, already split into arguments by the
// run-time library: on every system but Windows, where
// windows/command_line.cpp reads it in UTF-16.
#include "platform/shared.h"

namespace platform {
namespace {

int saved_argc = 0;
char** saved_argv = nullptr;

}  // namespace

void keep_command_line(int argc, char** argv) {
    reserve_standard_streams();
    saved_argc = argc;
    saved_argv = argv;
}

int argument_count() { return saved_argc > 0 ? saved_argc - 1 : 0; }

const char* argument(int index) {
    if (index < 0 || index >= saved_argc || saved_argv[index] == nullptr) return "";
    return saved_argv[index];
}

// A backslash separates folders too, as a judge that runs Windows programs
// alike may write them.
std::size_t file_name_start(int index) {
    const char* path = argument(index);
    std::size_t start = 0;
    for (std::size_t at = 0; path[at] != 0; ++at) {
        if (path[at] == '/' || path[at] == '\\') start = at + 1;
    }
    return start;
}

}  // namespace platform
