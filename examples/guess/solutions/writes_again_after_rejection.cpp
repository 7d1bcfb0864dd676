// Asks 0, outside 1..n, and at once writes on, more than any pipe holds,
// before it reads: the interactor rejects the first line and ends, and the
// solution dies of the broken pipe, or reads the end of its input, after
// it. A wrong answer, every time.
#include <cstdio>

int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::printf("0\n");
    std::fflush(stdout);
    for (int line = 0; line < 2000000; ++line) std::fputs("1\n", stdout);
    std::fflush(stdout);
    char answer[2] = "";
    if (std::scanf("%1s", answer) != 1) return 1;
    return 0;
}
