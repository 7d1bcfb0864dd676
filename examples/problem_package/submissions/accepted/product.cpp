/*
 * Multiplies two integers in long long, which holds even 10^9 * 10^9.
 */
#include <iostream>

int main() {
    long long a = 0, b = 0;
    std::cin >> a >> b;
    std::cout << a * b << "\n";
}
