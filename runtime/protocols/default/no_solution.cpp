// A program that talks to no solution: only the interactors do
// (runtime/interaction.h), and no stream of any other program reads from a
// solution, so nothing is closed, and a silence that cannot come is a
// checker error.
#include "runtime/protocols/protocol.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

void runtime_detail::close_solution() {}

std::int64_t runtime_detail::solution_wait() { return 0; }

void runtime_detail::report_silent_solution(const unsigned char*, std::int64_t) {
    finish(verdict_checker_error, text_no_interaction);
}
