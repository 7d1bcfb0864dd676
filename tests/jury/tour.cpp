// A tour of the input's n cities, scored against the cost of the jury's:
// the whole test's score at that cost, best / cost of it above it, in
// hundredths.
#include <vector>

#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long n = read_integer(input_stream, "n", 2, 1000);
    std::vector<long long> cost(n * n);
    for (long long& c : cost) c = read_integer(input_stream, "cost", 0, 1000000);
    std::vector<bool> seen(n + 1);
    long long total = 0, first = read_integer(output_stream, {"city", 1}, 1, n), last = first;
    seen[first] = true;
    for (long long i = 2; i <= n + 1; ++i) {
        long long city = i <= n ? read_integer(output_stream, {"city", i}, 1, n) : first;
        if (i <= n && seen[city]) finish(verdict_wrong_answer, message(cp866("Дважды: "), city));
        seen[city] = true;
        total += cost[(last - 1) * n + city - 1];
        last = city;
    }
    long long best = read_integer(answer_stream, "cost", 1, 1000000000000);
    if (total < best) finish(verdict_checker_error, message(cp866("Тур дешевле ответа: "), total));
    finish_with_fraction(100 * best / total, 100, message(cp866("стоимость "), total));
}
