// A permutation of 1..n with no p[i] = i, or -1 when there is none; the
// answer says which.
#include <vector>

#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long n = read_integer(input_stream, "n", 1, 1000000);
    bool none = read_integer(answer_stream, "p", -1, n) == -1;
    static NumberValue first;
    read_integer_value(output_stream, {"p", 1}, first);
    if (value_is(first, -1) != none) {
        finish(verdict_wrong_answer, none ? cp866("Перестановки нет") : cp866("Перестановка есть"));
    }
    std::vector<bool> seen(n + 1);
    for (long long i = 1; !none && i <= n; ++i) {
        long long p = i == 1 ? value_integer(first, 1, n) : read_integer(output_stream, {"p", i}, 1, n);
        if (p == i || seen[p]) {
            finish(verdict_wrong_answer, message(p == i ? cp866("На месте: ") : cp866("Дважды: "), p));
        }
        seen[p] = true;
    }
    finish(verdict_ok, ShortText{});
}
