// The start-up that every protocol shares: the command line kept, then the
// protocol's own.
#include "runtime/start_up.h"

#include "platform/platform.h"

void start_up(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    start_up();
}
