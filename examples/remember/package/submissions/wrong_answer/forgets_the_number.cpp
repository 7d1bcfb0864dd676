// Passes the first pass with any note, then gives the note back: wrong in
// the second pass alone, where a single pass would accept it.
#include <cstdio>

int main() {
    long long pass = 0, value = 0;
    if (std::scanf("%lld %lld", &pass, &value) != 2) return 1;
    std::printf("%lld\n", pass == 1 ? 7LL : value);
}
