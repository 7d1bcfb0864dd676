// A generator that writes 10^7 integers, a line each, through the
// generator's writer: bench/run times it against write_floor.cpp, the same
// integers by std::to_chars into a buffer and fwrite. The values are a
// fixed mix of lengths, so that only the writing is timed, not the draws.
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    for (std::uint64_t i = 0; i < 10'000'000; ++i) write_line((i * 0x9e3779b97f4a7c15u) >> 34);
}
