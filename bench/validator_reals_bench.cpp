// An input validator of reals for bench/run: lines of two reals with six
// decimals each in [-1000, 1000], read strictly to the end of the input.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    const RealForm six_decimals{.decimals = 6};
    for (long long i = 1; !input_stream.at_end(); ++i) {
        read_real(input_stream, {"x", i}, "-1000", "1000", six_decimals);
        expect_blank(input_stream);
        read_real(input_stream, {"y", i}, "-1000", "1000", six_decimals);
        expect_line_end(input_stream);
    }
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
