// A test of the tokens problem: values <N> <bound> writes N and then N
// integers of [-bound, bound] on one line.
#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::int64_t n = argument(1, 1, 1000);
    const std::int64_t bound = argument(2, 0, 1'000'000);
    std::vector<std::int64_t> values;
    for (std::int64_t i = 0; i < n; ++i) values.push_back(random.integer(-bound, bound));
    write_line(n);
    write_items(values);
}
