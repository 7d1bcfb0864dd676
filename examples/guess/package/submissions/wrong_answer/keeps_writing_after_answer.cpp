// Guesses right, then writes on after "=".
#include <cstdio>

// low need not be the number found: with n = 10 and 5 to guess, the first query already hits and
// this prints 1.
int main() {
    long long n;
    if (std::scanf("%lld", &n) != 1) return 1;
    long long low = 1, high = n;
    char answer[2] = "";
    while (true) {
        long long query = low + (high - low) / 2;
        std::printf("%lld\n", query);
        std::fflush(stdout);
        if (std::scanf("%1s", answer) != 1) return 1;
        if (answer[0] == '=') break;
        if (answer[0] == '<') high = query - 1;
        else low = query + 1;
    }
    std::printf("%lld\n", low);
    std::fflush(stdout);
    return 0;
}
