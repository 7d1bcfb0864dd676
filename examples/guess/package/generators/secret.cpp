// A test of guess: secret <least n> <most n> [<seed>...] writes n, drawn
// from the range, and the number x to guess, drawn from 1 to n. Arguments
// after the second only seed the draws, for another test of the same kind.
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::int64_t least = argument(1, 1, 1'000'000'000);
    const std::int64_t n = random.integer(least, argument(2, least, 1'000'000'000));
    const std::int64_t x = random.integer(1, n);
    write_line(n, x);
}
