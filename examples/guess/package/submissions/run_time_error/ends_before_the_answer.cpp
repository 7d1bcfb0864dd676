// Asks once, its line unfinished, and fails before the answer comes: the
// interactor sees the end of the query only as the program's end, so the
// failure is always first.
#include <cstdio>

int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::printf("%lld", (n + 1) / 2);
    std::fflush(stdout);
    return 3;
}
