// A test of reals: count <most> [<seed>...] writes N of [1, most] alone on
// its line; the jury has reals for N of 1 to 4. Arguments after the first
// only seed the draw, for another test of the same kind.
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    write_line(random.integer(1, argument(1, 1, 4)));
}
