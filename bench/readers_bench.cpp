// A checker on the typed readers for bench/run: the input file's first token
// says what the output and the answer hold, and every value of the output is
// judged against the answer's as a jury's checker would judge it.
//     integers  expect_same_integer on each
//     reals     expect_close_real on each, within 1e-6 absolute or relative
//     token     expect_same_token on one token of any length
#include "runtime/checker_runtime.h"

namespace {

LongText what;

}  // namespace

int main(int argc, char** argv) {
    start_up(argc, argv);
    read_token(input_stream, "what", what);
    if (what == "token") {
        expect_same_token(output_stream, answer_stream, "token");
    } else if (what == "integers") {
        for (long long i = 1; !answer_stream.only_blanks_left(); ++i) {
            expect_same_integer(output_stream, answer_stream, {"x", i});
        }
    } else {
        const Tolerance within = tolerance("1e-6", "1e-6");
        for (long long i = 1; !answer_stream.only_blanks_left(); ++i) {
            expect_close_real(output_stream, answer_stream, {"x", i}, within);
        }
    }
    finish(verdict_ok, ShortText{});
}
