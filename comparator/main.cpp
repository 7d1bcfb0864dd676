// The checker: start up, compare the first lines, finish.
#include "comparator/comparator.h"
#include "platform/platform.h"
#include "runtime/start_up.h"

int main(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    start_up();
    compare_first_lines();
}
