// Asks once and fails before the answer comes.
#include <cstdio>

int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::printf("%lld\n", (n + 1) / 2);
    std::fflush(stdout);
    return 3;
}
