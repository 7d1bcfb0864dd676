// The end of the process on Windows, with the console's colour as the run
// found it.
#include "platform/platform.h"
#include "platform/windows/console.h"

#include <windows.h>

namespace platform {

void end_process(int status) {
    restore_console_colour();
    ExitProcess(static_cast<UINT>(status & 0xFF));
}

}  // namespace platform
