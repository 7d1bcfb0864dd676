// Remember a number over two passes. The test input holds x
// (1 <= x <= 10^9). In the first pass the interactor writes "1 x" on a line
// and reads back the solution's note, an integer from 1 to 10^9 on a line,
// which it keeps in the next pass's input ("x note"). In the second pass
// the solution, started afresh, is given "2 note" and must answer x. The
// answer file is not used.
#include "runtime/checker_runtime.h"

namespace {

constexpr std::int64_t max_value = 1'000'000'000;

}  // namespace

int main(int argc, char** argv) {
    start_up(argc, argv);
    const std::int64_t x = read_integer(input_stream, "x", 1, max_value);
    if (at_line_end(input_stream)) {
        send_line(1, ' ', x);
        const std::int64_t note = read_integer(output_stream, "note", 1, max_value);
        expect_line_end(output_stream);
        tell_next_pass(x, ' ', note, '\n');
        finish(verdict_ok, cp866("Проход 1"));
    }
    const std::int64_t note = read_integer(input_stream, "note", 1, max_value);
    send_line(2, ' ', note);
    const std::int64_t answer = read_integer(output_stream, "x", 1, max_value);
    expect_line_end(output_stream);
    if (answer != x) {
        finish(verdict_wrong_answer, cp866("Ответ ") + integer_text(answer) + cp866(" вместо ") + integer_text(x));
    }
    finish(verdict_ok, cp866("Проход 2"));
}
