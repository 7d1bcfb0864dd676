// The answer of a test of guess, which no submission writes, since each
// talks to the interactor: the number to guess, the input's second value.
// examples/make_tests takes a package's answers from generators/answer.cpp
// where there is one.
#include <iostream>

int main() {
    long long n = 0;
    long long x = 0;
    if (!(std::cin >> n >> x)) return 1;
    std::cout << x << '\n';
}
