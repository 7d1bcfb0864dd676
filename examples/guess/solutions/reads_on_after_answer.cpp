// Guesses right, then reads its input to the end. A judge that passes the
// interactor's close on accepts it; one that keeps the solution's input open
// after the interactor has closed it lets it wait until its time runs out.
#include <cstdio>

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
    while (std::getchar() != EOF) {
    }
    return 0;
}
