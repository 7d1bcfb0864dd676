// A test of remember: number <least> <most> [<seed>...] writes x, drawn
// from the range, alone on its line. Arguments after the second only seed
// the draw, for another test of the same kind.
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::int64_t least = argument(1, 1, 1'000'000'000);
    write_line(random.integer(least, argument(2, least, 1'000'000'000)));
}
