/*
 * Adds up n integers and prints their mean to six decimals, then the sum as an integer.
 */
#include <cstdio>

int main() {
    long long n = 0, sum = 0;
    if (std::scanf("%lld", &n) != 1) return 1;
    for (long long i = 0; i < n; ++i) {
        long long a = 0;
        if (std::scanf("%lld", &a) != 1) return 1;
        sum += a;
    }
    std::printf("Mean %.6f\nSum %lld\n", static_cast<double>(sum) / static_cast<double>(n), sum);
}
