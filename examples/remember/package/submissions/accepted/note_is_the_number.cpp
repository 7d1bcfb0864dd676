// Notes x itself, and gives the note back.
#include <cstdio>

int main() {
    long long pass = 0, value = 0;
    if (std::scanf("%lld %lld", &pass, &value) != 2) return 1;
    std::printf("%lld\n", value);
}
