// A permutation of 1..n with no p[i] = i, or -1 when there is none; the
// answer says which.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long n = read_integer(input_stream, "n", 1, 1000000);
    bool none = read_integer(answer_stream, "p", -1, n) == -1;
    static std::int64_t p[1000000];
    p[0] = read_integer_or(output_stream, {"p", 1}, 1, n, -1);
    if ((p[0] == -1) != none) finish(verdict_wrong_answer, none ? cp866("Перестановки нет") : cp866("Перестановка есть"));
    if (none) finish(verdict_ok);
    read_integers(output_stream, {"p", 2}, p + 1, n - 1, 1, n);
    expect_distinct(p, n, "p");
    for (long long i = 1; i <= n; ++i) {
        if (p[i - 1] == i) finish(verdict_wrong_answer, message(cp866("На месте: "), i));
    }
    finish(verdict_ok);
}
