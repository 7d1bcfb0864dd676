// A polygon's area within 1e-6, absolute or relative, or -1 when there is
// no polygon; the answer says which.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    static NumberValue answer, output;
    read_real_value(answer_stream, "area", answer);
    read_real_value(output_stream, "area", output);
    if (value_is(answer, -1) || value_is(output, -1)) expect_same_value(output, answer);
    expect_close_value(output, answer, tolerance("1e-6", "1e-6"));
    finish(verdict_ok);
}
