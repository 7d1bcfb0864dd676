// Takes "<" the wrong way round: the range it keeps never holds the number
// once it has left it.
#include <cstdio>

int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    long long low = 1, high = n;
    char answer[2] = "";
    while (low <= high) {
        long long query = low + (high - low) / 2;
        std::printf("%lld\n", query);
        std::fflush(stdout);
        if (std::scanf("%1s", answer) != 1) return 1;
        if (answer[0] == '=') return 0;
        if (answer[0] == '>') high = query - 1;
        else low = query + 1;
    }
    // Out of range: a guess of its own, outside 1..n.
    std::printf("%lld\n", n + 1);
    std::fflush(stdout);
    return 0;
}
