// The end of the process, in a file of its own: a build that runs the checker
// many times in one process (the fuzzer) links its own end_process instead,
// and the linker then never takes this one from the library.
#include "platform/platform.h"

#include <unistd.h>

namespace platform {

// _exit, not exit: nothing is left for stdio or atexit handlers to do.
void end_process(int status) { ::_exit(status & 0xFF); }

}  // namespace platform
