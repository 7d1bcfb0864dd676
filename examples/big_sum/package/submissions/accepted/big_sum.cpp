// Sums N integers of up to 19 digits exactly: the positive and the negative
// ones are added apart as decimal digits, then the smaller total is taken
// from the larger.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Little-endian decimal digits, without zeros at the top.
using Digits = std::vector<int>;

void add(Digits& total, const std::string& magnitude) {
    if (total.size() < magnitude.size()) total.resize(magnitude.size(), 0);
    int carry = 0;
    std::size_t i = 0;
    for (; i < magnitude.size(); ++i) {
        const int sum = total[i] + (magnitude[magnitude.size() - 1 - i] - '0') + carry;
        total[i] = sum % 10;
        carry = sum / 10;
    }
    for (; carry != 0 && i < total.size(); ++i) {
        const int sum = total[i] + carry;
        total[i] = sum % 10;
        carry = sum / 10;
    }
    if (carry != 0) total.push_back(carry);
}

void trim(Digits& x) {
    while (!x.empty() && x.back() == 0) x.pop_back();
}

// -1, 0 or 1 as x is below, equal to or above y; both trimmed.
int compare(const Digits& x, const Digits& y) {
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (std::size_t i = x.size(); i-- > 0;) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

// x - y, for x at least y.
Digits subtract(Digits x, const Digits& y) {
    int borrow = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        int digit = x[i] - borrow - (i < y.size() ? y[i] : 0);
        borrow = digit < 0;
        x[i] = digit + 10 * borrow;
    }
    trim(x);
    return x;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    long long n;
    std::cin >> n;
    Digits positive, negative;
    std::string token;
    for (long long i = 0; i < n && std::cin >> token; ++i) {
        const bool minus = token[0] == '-';
        const std::size_t first = (minus || token[0] == '+') ? 1 : 0;
        add(minus ? negative : positive, token.substr(first));
    }
    trim(positive);
    trim(negative);
    const int order = compare(positive, negative);
    const Digits magnitude = order >= 0 ? subtract(positive, negative) : subtract(negative, positive);
    std::string out = order < 0 ? "-" : "";
    for (std::size_t i = magnitude.size(); i-- > 0;) out += static_cast<char>('0' + magnitude[i]);
    if (magnitude.empty()) out = "0";
    std::cout << out << '\n';
}
