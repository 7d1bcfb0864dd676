// The input of shortest_path: "n m s t" on the first line (1 ≤ n ≤ 2·10^5,
// 0 ≤ m ≤ 2·10^5, 1 ≤ s, t ≤ n), then m lines "u v w", an undirected edge of
// weight w (1 ≤ w ≤ 10^9) between two different vertices of 1..n; parallel
// edges are allowed, loops are not.
#include "runtime/checker_runtime.h"

namespace {

constexpr std::int64_t max_vertices = 200'000;
constexpr std::int64_t max_edges = 200'000;
constexpr std::int64_t max_weight = 1'000'000'000;

}  // namespace

int main(int argc, char** argv) {
    start_up(argc, argv);
    const std::int64_t n = read_integer(input_stream, "n", 1, max_vertices);
    expect_blank(input_stream);
    const std::int64_t m = read_integer(input_stream, "m", 0, max_edges);
    expect_blank(input_stream);
    read_integer(input_stream, "s", 1, n);
    expect_blank(input_stream);
    read_integer(input_stream, "t", 1, n);
    expect_line_end(input_stream);
    for (std::int64_t i = 1; i <= m; ++i) {
        const std::int64_t u = read_integer(input_stream, {"u", i}, 1, n);
        expect_blank(input_stream);
        const std::int64_t v = read_integer(input_stream, {"v", i}, 1, n);
        if (u == v) finish(verdict_wrong_answer, jury_text("петля: u = v = ") + integer_text(u));
        expect_blank(input_stream);
        read_integer(input_stream, {"w", i}, 1, max_weight);
        expect_line_end(input_stream);
    }
    expect_end(input_stream);
    finish(verdict_ok, ShortText{});
}
