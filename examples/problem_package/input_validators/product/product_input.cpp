// The input of the product: a and b (1 ≤ a, b ≤ 10^9) on one line, one
// space between them.
#include "runtime/checker_runtime.h"

namespace {

constexpr std::int64_t max_factor = 1'000'000'000;

}  // namespace

int main(int argc, char** argv) {
    start_up(argc, argv);
    read_integer(input_stream, "a", 1, max_factor);
    expect_blank(input_stream);
    read_integer(input_stream, "b", 1, max_factor);
    expect_line_end(input_stream);
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
