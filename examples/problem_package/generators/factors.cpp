// A test of the product: factors <digits> writes a and b of that many
// decimal digits each (1 to 9).
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::int64_t digits = argument(1, 1, 9);
    std::int64_t low = 1;
    for (std::int64_t i = 1; i < digits; ++i) low *= 10;
    const std::int64_t high = digits == 1 ? 9 : low * 10 - 1;
    // Drawn one after the other: a call's arguments are evaluated in an order
    // that the compiler chooses.
    const std::int64_t a = random.integer(low, high);
    const std::int64_t b = random.integer(low, high);
    write_line(a, b);
}
