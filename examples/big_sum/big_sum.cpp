// The sum of the input's integers, which may pass 64 bits: the output's
// must equal the answer's by value, leading zeros and -0 accepted, and
// nothing but blanks may follow it.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    expect_same_integer(output_stream, answer_stream, "sum", integer_lenient);
    finish(verdict_ok, ShortText{});
}
