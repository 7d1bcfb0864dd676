// Counts up from 1: past 30 numbers it needs a 31st query.
#include <cstdio>

int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    char answer[2] = "";
    for (long long query = 1; query <= n; ++query) {
        std::printf("%lld\n", query);
        std::fflush(stdout);
        if (std::scanf("%1s", answer) != 1) return 1;
        if (answer[0] == '=') return 0;
    }
    return 0;
}
