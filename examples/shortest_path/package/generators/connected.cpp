// A test of shortest_path: connected <n> <m> <max weight> [<spread>]
// writes a connected graph of n vertices and m edges, weights 1 to the
// most, and s and t, two vertices apart. Without a spread it is a simple
// graph; with one, a tree by tree_by_spread (a small spread makes long
// paths) and m - n + 1 edges more between any two vertices, parallel ones
// allowed as the problem allows them.
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::int64_t n = argument(1, 2, 200'000);
    const std::int64_t m = argument(2, n - 1, 200'000);
    const std::int64_t max_weight = argument(3, 1, 1'000'000'000);
    std::vector<Edge> edges;
    if (argument_count() >= 4) {
        edges = random.tree_by_spread(n, argument(4, 1, n));
        while (static_cast<std::int64_t>(edges.size()) < m) {
            const std::vector<std::int64_t> ends = random.sample(2, 1, n);
            edges.push_back({ends[0], ends[1]});
        }
    } else {
        edges = random.connected_graph(n, m);
    }
    const std::vector<std::int64_t> ends = random.sample(2, 1, n);
    write_line(n, m, ends[0], ends[1]);
    for (const Edge& edge : edges) write_line(edge.from, edge.to, random.integer(1, max_weight));
}
