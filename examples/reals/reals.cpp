// The answer's reals, each matched by the output's within 1e-6, absolute or
// relative, decided on the decimals as written; an output validator takes
// the judge's tolerance flags instead.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    Tolerance within = judge_tolerance(tolerance("1e-6", "1e-6"));
    for (long long i = 1; !answer_stream.only_blanks_left(); ++i) {
        expect_close_real(output_stream, answer_stream, {"x", i}, within);
    }
    finish(verdict_ok, ShortText{});
}
