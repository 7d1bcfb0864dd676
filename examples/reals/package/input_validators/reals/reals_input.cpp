// The input of reals: N (1 ≤ N ≤ 1000) alone on its line.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    read_integer(input_stream, "N", 1, 1000);
    expect_line_end(input_stream);
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
