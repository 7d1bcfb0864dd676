// An interactor for the interaction table, built for the problem-package
// judges: it sends one message of every kind of piece, then expects the
// solution to answer "ok". The flags "wait <milliseconds>" bound how long it
// waits for the solution.
#include <cstdlib>
#include <cstring>

#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    const JudgeFlags flags = judge_flags();
    if (flags.count == 2 && std::strcmp(judge_flag(flags, 0), "wait") == 0) {
        set_solution_wait(std::atoll(judge_flag(flags, 1)));
    }
    send_line("pieces ", -12, ' ', 2.5, ' ', 'c', ' ', jury_text("ё"));
    read_keyword(output_stream, "reply", {"ok"}, letter_case_exact);
    finish(verdict_ok, ShortText{});
}
