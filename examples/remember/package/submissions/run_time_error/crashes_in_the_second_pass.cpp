// Notes x, then fails with exit status 1 instead of answering.
#include <cstdio>

int main() {
    long long pass = 0, value = 0;
    if (std::scanf("%lld %lld", &pass, &value) != 2) return 1;
    if (pass == 2) return 1;
    std::printf("%lld\n", value);
}
