// A test of big_sum: many_integers <N> <bound> [<line length>] writes N
// integers of [-bound, bound], <line length> on a line (10 unless given).
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::int64_t n = argument(1, 1, 100'000);
    const std::int64_t bound = argument(2, 0, 1'000'000'000'000'000'000);
    const std::int64_t per_line = argument_count() >= 3 ? argument(3, 1, 100'000) : 10;
    write_line(n);
    for (std::int64_t i = 1; i <= n; ++i) {
        write(random.integer(-bound, bound));
        write(i % per_line == 0 || i == n ? '\n' : ' ');
    }
}
