// Halves the range, but never flushes its queries: each waits in the
// buffer while the solution waits for the answer to it.
#include <cstdio>

int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    long long low = 1, high = n;
    char answer[2] = "";
    while (true) {
        long long query = low + (high - low) / 2;
        std::printf("%lld\n", query);
        if (std::scanf("%1s", answer) != 1) return 1;
        if (answer[0] == '=') return 0;
        if (answer[0] == '<') high = query - 1;
        else low = query + 1;
    }
}
