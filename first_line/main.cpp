// The checker: start up, compare the first lines, finish.
#include "first_line/first_line.h"
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
#ifdef CHECKER_ENGLISH
    // The build for a judge that gives no other way to choose.
    use_language(language_english);
#endif
    start_up(argc, argv);
    compare_first_lines();
}
