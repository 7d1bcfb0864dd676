// A generator for the generator's table: generator_writes <what> ... does
// what its first argument names:
//   values <int> <real>  the writer's kinds of value, from typed arguments;
//   many <count>         `count` integers, a line each, past the buffer;
//   refuse <count>       `count` integers, then a request that cannot be met;
//   small <value>        argument<unsigned char>(2) written.
#include <cstring>

#include "runtime/generator.h"

int main(int argc, char** argv) {
    Random random(argc, argv);
    const std::string_view what = argument_text(1);
    if (what == "values") {
        write_line(argument<int>(2), ' ', std::uint64_t{18446744073709551615u}, true);
        write_fixed(argument<double>(3), 3);
        write(' ');
        write(FixedReal{-5, 3});
        write(' ');
        write_line(FixedReal{120, 1}, FixedReal{-7, 0}, "text", std::string("string"));
        write_items(std::vector<int>{3, 1, 2});
        write_lines(std::vector<Edge>{{1, 2}, {2, 3}});
        write_lines(std::vector<Point>{{-1, 0}});
    } else if (what == "many" || what == "refuse") {
        const std::int64_t count = argument(2, 0, 100'000'000);
        for (std::int64_t i = 0; i < count; ++i) write_line(random.integer(0, 1'000'000'000));
        if (what == "refuse") random.integer(1, 0);
    } else if (what == "small") {
        write_line(argument<unsigned char>(2));
    }
}
