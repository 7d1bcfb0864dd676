// Sums in 64 bits, which wrap once the sum passes 2^63 - 1.
#include <cstdint>
#include <iostream>

int main() {
    long long n;
    std::cin >> n;
    std::uint64_t sum = 0;
    for (long long i = 0; i < n; ++i) {
        long long a;
        std::cin >> a;
        sum += static_cast<std::uint64_t>(a);
    }
    std::cout << static_cast<std::int64_t>(sum) << '\n';
}
