#include <cstdio>

// Divides in integers: the mean loses its fraction.
int main() {
    long long n = 0, sum = 0;
    if (std::scanf("%lld", &n) != 1) return 1;
    for (long long i = 0; i < n; ++i) {
        long long a = 0;
        if (std::scanf("%lld", &a) != 1) return 1;
        sum += a;
    }
    std::printf("Mean %lld\nSum %lld\n", sum / n, sum);
}
