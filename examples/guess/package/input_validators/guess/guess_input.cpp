// The input of guess: n and x (1 ≤ x ≤ n ≤ 10^9), one space between, on
// one line.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    const std::int64_t n = read_integer(input_stream, "n", 1, 1'000'000'000);
    expect_blank(input_stream);
    read_integer(input_stream, "x", 1, n);
    expect_line_end(input_stream);
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
