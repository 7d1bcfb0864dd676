// The input of the tokens problem: N (1 ≤ N ≤ 1000) on the first line, then
// N integers of at most 10^6 in absolute value on the second, one space
// between two.
#include "runtime/checker_runtime.h"

namespace {

constexpr std::int64_t max_count = 1000;
constexpr std::int64_t max_value = 1'000'000;

}  // namespace

int main(int argc, char** argv) {
    start_up(argc, argv);
    const std::int64_t n = read_integer(input_stream, "N", 1, max_count);
    expect_line_end(input_stream);
    for (std::int64_t i = 1; i <= n; ++i) {
        read_integer(input_stream, {"a", i}, -max_value, max_value);
        if (i < n) expect_blank(input_stream);
    }
    expect_line_end(input_stream);
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
