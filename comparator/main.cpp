// The checker: start up, compare the first lines, finish.
#include "comparator/comparator.h"
#include "runtime/start_up.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    compare_first_lines();
}
