// A test of the product: factors <digits> writes a and b of that many
// decimal digits each (1 to 9).
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::int64_t digits = argument(1, 1, 9);
    std::int64_t low = 1;
    for (std::int64_t i = 1; i < digits; ++i) low *= 10;
    const std::int64_t high = digits == 1 ? 9 : low * 10 - 1;
    write_line(random.integer(low, high), random.integer(low, high));
}
