// A two-pass interactor for the interaction table, built for the
// problem-package judges. The first pass (input "1") sends "1" and asks
// for another pass with the solution's integer r as its input ("2 r"); the
// second sends r and expects it back. The flags "next_pass_bytes <n>" pad
// the next pass's input with spaces after its line to n bytes.
#include <cstdlib>
#include <cstring>

#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    if (read_integer(input_stream, "pass", 1, 2) == 1) {
        send_line(1);
        const std::int64_t r = read_integer(output_stream, "r", 1, 100);
        tell_next_pass("2 ", r, '\n');
        const JudgeFlags flags = judge_flags();
        if (flags.count == 2 && std::strcmp(judge_flag(flags, 0), "next_pass_bytes") == 0) {
            // The line is "2 r\n", four bytes for an r of one digit.
            for (long long left = std::atoll(judge_flag(flags, 1)) - 4; left > 0; --left) tell_next_pass(' ');
        }
        finish(verdict_ok, cp866("Проход 1"));
    }
    const std::int64_t r = read_integer(input_stream, "r", 1, 100);
    send_line(r);
    if (read_integer(output_stream, "r", 1, 100) != r) finish(verdict_wrong_answer, cp866("Не то число"));
    finish(verdict_ok, cp866("Проход 2"));
}
