// A shortest path in the input's undirected graph. The output holds a length
// on its first line and, unless it is -1 (no path), the path's vertices from
// s to t on its second; the answer holds the shortest length. The path must
// follow the graph's edges and weigh the length it claims, and that length
// must be the answer's: a shorter path than the answer's is the jury's fault.
#include <algorithm>
#include <cstdint>

#include "runtime/checker_runtime.h"

namespace {

constexpr int max_vertices = 200'000;
constexpr int max_edges = 200'000;
constexpr std::int64_t max_weight = 1'000'000'000;
constexpr std::int64_t max_length = max_edges * max_weight;

struct Edge {
    int from;
    int to;
    std::int64_t weight;
};
bool operator<(const Edge& x, const Edge& y) {
    if (x.from != y.from) return x.from < y.from;
    if (x.to != y.to) return x.to < y.to;
    return x.weight < y.weight;
}

// Each edge both ways, sorted: the lightest of parallel edges comes first.
Edge edges[2 * max_edges];
int edge_count = 0;

// The weight of the lightest edge between two vertices, or -1 with none.
std::int64_t edge_weight(int from, int to) {
    Edge* end = edges + edge_count;
    Edge* found = std::lower_bound(edges, end, Edge{from, to, 0});
    return found != end && found->from == from && found->to == to ? found->weight : -1;
}

[[noreturn]] void reject(VerdictCode code, const ShortText& message, std::int64_t value) {
    finish(code, message + integer_text(value));
}

}  // namespace

int main(int argc, char** argv) {
    start_up(argc, argv);
    const int n = static_cast<int>(read_integer(input_stream, "n", 1, max_vertices));
    const int m = static_cast<int>(read_integer(input_stream, "m", 0, max_edges));
    const int s = static_cast<int>(read_integer(input_stream, "s", 1, n));
    const int t = static_cast<int>(read_integer(input_stream, "t", 1, n));
    for (int i = 1; i <= m; ++i) {
        const int u = static_cast<int>(read_integer(input_stream, {"u", i}, 1, n));
        const int v = static_cast<int>(read_integer(input_stream, {"v", i}, 1, n));
        const std::int64_t w = read_integer(input_stream, {"w", i}, 1, max_weight);
        edges[edge_count++] = Edge{u, v, w};
        edges[edge_count++] = Edge{v, u, w};
    }
    std::sort(edges, edges + edge_count);

    const std::int64_t answer = read_integer(answer_stream, "length", -1, max_length);
    const std::int64_t length = read_integer(output_stream, "length", -1, max_length);
    if (length == -1) {
        if (answer != -1) reject(verdict_wrong_answer, cp866("Путь есть, его длина "), answer);
        finish(verdict_ok, ShortText{});
    }
    expect_line_end(output_stream, blanks_allowed);
    if (at_line_end(output_stream)) finish(verdict_presentation_error, cp866("Ожидался путь на второй строке"));

    int vertex = static_cast<int>(read_integer(output_stream, {"vertex", 1}, 1, n));
    if (vertex != s) reject(verdict_wrong_answer, cp866("Путь начинается не в s, а в "), vertex);
    std::int64_t weight = 0;
    for (long long i = 2; !at_line_end(output_stream); ++i) {
        const int next = static_cast<int>(read_integer(output_stream, {"vertex", i}, 1, n));
        const std::int64_t step = edge_weight(vertex, next);
        if (step == -1) {
            finish(verdict_wrong_answer, cp866("Нет ребра ") + integer_text(vertex) + cp866("-") + integer_text(next));
        }
        weight += step;
        if (weight > length) reject(verdict_wrong_answer, cp866("Путь длиннее, чем сказано: больше "), length);
        vertex = next;
    }
    expect_end(output_stream, blanks_allowed);
    if (vertex != t) reject(verdict_wrong_answer, cp866("Путь кончается не в t, а в "), vertex);
    if (weight != length) reject(verdict_wrong_answer, cp866("Путь короче, чем сказано: "), weight);
    if (answer == -1) reject(verdict_checker_error, cp866("В ответе пути нет, а найден путь длины "), length);
    if (length < answer) reject(verdict_checker_error, cp866("Найден путь короче ответа: "), length);
    if (length > answer) reject(verdict_wrong_answer, cp866("Путь не кратчайший, кратчайший длины "), answer);
    finish(verdict_ok, ShortText{});
}
