// Guess the number: the test input holds n and x (1 <= x <= n <= 10^9);
// the interactor writes n on a line, then answers each query, a line
// holding one integer from 1 to n, with "<" (x is less than the query),
// ">" (greater) or "=", after which the solution ends. A 31st query, a
// query outside 1..n or a malformed line is rejected. The answer file is
// not used.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    // A query is a line: a line without one fails at once.
    read_by_lines(output_stream);
    const std::int64_t n = read_integer(input_stream, "n", 1, 1000000000);
    const std::int64_t x = read_integer(input_stream, "x", 1, n);
    send_line(n);
    for (int query = 1; query <= 30; ++query) {
        const std::int64_t guess = read_integer(output_stream, ValueName("query", query), 1, n);
        expect_line_end(output_stream);
        if (guess == x) {
            send_line('=');
            finish(verdict_ok, cp866("Запросов: ") + integer_text(query));
        }
        send_line(x < guess ? '<' : '>');
    }
    finish(verdict_wrong_answer, cp866("Число ") + integer_text(x) + cp866(" не угадано за 30 запросов"));
}
