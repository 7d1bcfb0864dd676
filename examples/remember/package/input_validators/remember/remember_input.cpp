// The input of remember: x (1 <= x <= 10^9) alone on its line.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    read_integer(input_stream, "x", 1, 1'000'000'000);
    expect_line_end(input_stream);
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
