// A program that talks to no solution: only the interactors do
// (runtime/interaction.h), and no stream of any other program reads from a
// solution, so nothing waits for one and nothing is closed.
#include "runtime/protocols/protocol.h"
#include "runtime/test_stream.h"

void runtime_detail::close_solution() {}

void runtime_detail::await_solution(platform::File, const unsigned char*, std::int64_t) {}
