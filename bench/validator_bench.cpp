// An input validator for bench/run: integers within 10^9 in size, one to a
// line, read strictly to the end of the input; bench/run asks for the
// constraints file too.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    for (long long i = 1; !input_stream.at_end(); ++i) {
        read_integer(input_stream, {"a", i}, -1'000'000'000, 1'000'000'000);
        expect_line_end(input_stream);
    }
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
