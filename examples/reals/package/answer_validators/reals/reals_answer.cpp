// The answer of reals: the input's N reals on one line, one space between
// two, each of at most 10^300 in absolute value, with an exponent where the
// jury wants one and no zero at the end of the decimals.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    const std::int64_t n = read_integer(input_stream, "N", 1, 1000);
    const RealForm form{.exponent = true, .trailing_zeros = false};
    for (std::int64_t i = 1; i <= n; ++i) {
        if (i > 1) expect_blank(answer_stream);
        read_real(answer_stream, {"x", i}, "-1e300", "1e300", form);
    }
    expect_line_end(answer_stream);
    expect_end(answer_stream);
    finish(verdict_ok, ShortText{});
}
