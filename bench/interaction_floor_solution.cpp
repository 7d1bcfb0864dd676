// The floor solution: answers each line's number with the number plus one,
// until the end of its input.
#include "bench/interaction_floor.h"

int main() {
    floor_pair::Input input;
    std::int64_t number = 0;
    while (floor_pair::read_number(input, number)) {
        if (!floor_pair::write_number(number + 1)) return 1;
    }
    return 0;
}
