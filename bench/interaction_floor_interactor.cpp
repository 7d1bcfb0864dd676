// The floor interactor: writes 1 to <rounds> a line each, reads the
// solution's answer to each (the number plus one), then closes its output,
// reads the solution's to its end and exits with 42, as an accepting
// output validator does.
//
//     interaction_floor_interactor <rounds>
#include <cstdlib>

#include "bench/interaction_floor.h"

int main(int argc, char** argv) {
    const std::int64_t rounds = argc > 1 ? std::atoll(argv[1]) : 100000;
    floor_pair::Input input;
    for (std::int64_t i = 1; i <= rounds; ++i) {
        std::int64_t answer = 0;
        if (!floor_pair::write_number(i) || !floor_pair::read_number(input, answer) || answer != i + 1) return 43;
    }
    ::close(1);
    std::int64_t more = 0;
    return floor_pair::read_number(input, more) ? 43 : 42;
}
