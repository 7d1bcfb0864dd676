// An interactor on the runtime as examples/guess talks: the floor
// interactor's rounds (their count in the test input), each a line sent
// with send_line and an answer read with read_integer and
// expect_line_end; then "ok", which closes the solution's input and reads
// its output to the end. bench/run times it through run-interaction with
// the floor solution against the floor pair.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    const std::int64_t rounds = read_integer(input_stream, "rounds", 1, 100000000);
    for (std::int64_t i = 1; i <= rounds; ++i) {
        send_line(i);
        const std::int64_t answer = read_integer(output_stream, ValueName("answer", i), i + 1, i + 1);
        expect_line_end(output_stream);
        (void)answer;
    }
    finish(verdict_ok, ShortText{});
}
