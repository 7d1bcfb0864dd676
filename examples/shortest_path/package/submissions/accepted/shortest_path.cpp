// Dijkstra's algorithm from s, keeping each vertex's predecessor on its
// shortest path; the path is then walked back from t.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

int main() {
    int n, m, s, t;
    if (std::scanf("%d %d %d %d", &n, &m, &s, &t) != 4) return 1;
    std::vector<std::vector<std::pair<int, long long>>> adjacent(n + 1);
    for (int i = 0; i < m; ++i) {
        int u, v;
        long long w;
        if (std::scanf("%d %d %lld", &u, &v, &w) != 3) return 1;
        adjacent[u].emplace_back(v, w);
        adjacent[v].emplace_back(u, w);
    }
    const long long unreached = -1;
    // A path of up to 2·10^5 - 1 edges of weight 10^9 comes to nearly 2·10^14, too much for int.
    std::vector<long long> distance(n + 1, unreached);
    std::vector<int> previous(n + 1, 0);
    using Entry = std::pair<long long, int>;
    // std::greater puts the smallest distance on top; the default order would give the largest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    distance[s] = 0;
    queue.emplace(0, s);
    while (!queue.empty()) {
        const auto [d, u] = queue.top();
        queue.pop();
        // An improved vertex is queued again while its old entry stays: queued at 10, then at 7,
        // it is expanded at 7, and the entry with 10 is skipped here.
        if (d != distance[u]) continue;
        for (const auto& [v, w] : adjacent[u]) {
            if (distance[v] == unreached || d + w < distance[v]) {
                distance[v] = d + w;
                previous[v] = u;
                queue.emplace(distance[v], v);
            }
        }
    }
    if (distance[t] == unreached) {
        std::printf("-1\n");
        return 0;
    }
    // Weights are at least 1, so each predecessor is strictly nearer to s and the walk back ends
    // there; with s = t the path is that one vertex.
    std::vector<int> path{t};
    while (path.back() != s) path.push_back(previous[path.back()]);
    std::reverse(path.begin(), path.end());
    std::printf("%lld\n", distance[t]);
    for (std::size_t i = 0; i < path.size(); ++i) std::printf(i == 0 ? "%d" : " %d", path[i]);
    std::printf("\n");
}
