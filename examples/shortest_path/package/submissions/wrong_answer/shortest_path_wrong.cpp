// Breadth-first search: the path of fewest edges, which need not be the
// lightest.
#include <algorithm>
#include <cstdio>
#include <queue>
#include <utility>
#include <vector>

int main() {
    int n, m, s, t;
    if (std::scanf("%d %d %d %d", &n, &m, &s, &t) != 4) return 1;
    // One slot more than n, so vertices 1 to n serve as indices unchanged.
    std::vector<std::vector<std::pair<int, long long>>> adjacent(n + 1);
    for (int i = 0; i < m; ++i) {
        int u, v;
        long long w;
        if (std::scanf("%d %d %lld", &u, &v, &w) != 3) return 1;
        adjacent[u].emplace_back(v, w);
        adjacent[v].emplace_back(u, w);
    }
    // -1 marks a vertex not yet reached.
    std::vector<long long> length(n + 1, -1);
    std::vector<int> previous(n + 1, 0);
    std::queue<int> queue;
    length[s] = 0;
    queue.push(s);
    while (!queue.empty()) {
        const int u = queue.front();
        queue.pop();
        for (const auto& [v, w] : adjacent[u]) {
            // The first discovery fixes a vertex's length: from s = 1, with edge 1-3 of weight 10
            // and edges 1-2 and 2-3 of weight 1, vertex 3 keeps 10, not 2.
            if (length[v] == -1) {
                length[v] = length[u] + w;
                previous[v] = u;
                queue.push(v);
            }
        }
    }
    if (length[t] == -1) {
        std::printf("-1\n");
        return 0;
    }
    // Follows the predecessors back from t, which was reached, so the chain ends at s; when s
    // equals t the path is that one vertex.
    std::vector<int> path{t};
    while (path.back() != s) path.push_back(previous[path.back()]);
    std::reverse(path.begin(), path.end());
    std::printf("%lld\n", length[t]);
    for (std::size_t i = 0; i < path.size(); ++i) std::printf(i == 0 ? "%d" : " %d", path[i]);
    std::printf("\n");
}
