// The jury's reals of reals.cpp, printed with three significant digits: 1/3
// as 0.333 misses it by more than 1e-6.
#include <cstdio>
#include <iostream>
#include <vector>

int main() {
    int n;
    if (!(std::cin >> n)) return 1;
    std::vector<double> reals;
    switch (n) {
        case 1: reals = {1.0 / 3}; break;
        case 2: reals = {-1e-300, 1e300}; break;
        case 3: reals = {0.1, 100, 0}; break;
        case 4: reals = {2.5, -7, 0.125, 1e-7}; break;
        default: return 1;
    }
    for (std::size_t i = 0; i < reals.size(); ++i) std::printf(i == 0 ? "%.3g" : " %.3g", reals[i]);
    std::printf("\n");
}
