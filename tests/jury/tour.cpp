// A tour of the input's n cities, scored against the cost of the jury's:
// the whole test's score at that cost, best / cost of it above it, in
// hundredths.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long n = read_integer(input_stream, "n", 2, 1000);
    static std::int64_t cost[1000 * 1000], city[1000];
    read_integers(input_stream, "cost", cost, n * n, 0, 1000000);
    read_integers(output_stream, "city", city, n, 1, n);
    expect_distinct(city, n, "city");
    long long total = 0;
    for (long long i = 0; i < n; ++i) total += cost[(city[i] - 1) * n + city[(i + 1) % n] - 1];
    long long best = read_integer(answer_stream, "cost", 1, 1000000000000);
    if (total < best) finish(verdict_checker_error, message(cp866("Тур дешевле ответа: "), total));
    finish_with_fraction(100 * best / total, 100, message(cp866("стоимость "), total));
}
