// Writes a word where a query belongs.
#include <cstdio>

int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    std::printf("guess\n");
    std::fflush(stdout);
    char answer[2] = "";
    while (std::scanf("%1s", answer) == 1) {
    }
    return 0;
}
