// An interactor on the runtime for bench/run, timed against the floor pair
// of interaction_floor.cpp: it writes 1 to n (the input's integer), a line
// each, and reads each back from the solution as an integer on its line.
//
//     interaction_bench <input> <answer> <feedback directory> < <solution's output> > <solution's input>
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    const std::int64_t n = read_integer(input_stream, "n", 1, 1000000000);
    for (std::int64_t i = 1; i <= n; ++i) {
        send_line(i);
        if (read_integer(output_stream, "i", 1, n) != i) finish(verdict_wrong_answer, ShortText{});
        expect_line_end(output_stream);
    }
    finish(verdict_ok, ShortText{});
}
