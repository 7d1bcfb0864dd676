// A checker of the tests' own, built on the runtime as a jury's checker is:
// it ends with the verdict code that its input file holds (a decimal number,
// perhaps negative) and the first line of the output file as the comment, so
// that a test can make `finish` report any code at all; or, when the input
// holds "score", then the points and the maximum, with that score.
#include <limits>

#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    ShortText number = input_stream.read_until(blank_chars, blank_chars);
    if (number == cp866("score")) {
        constexpr long long most = std::numeric_limits<long long>::max();
        long long points = read_integer(input_stream, "points", -most, most);
        long long maximum = read_integer(input_stream, "maximum", -most, most);
        finish_with_score(points, maximum, output_stream.read_line());
    }
    bool negative = number.length > 0 && number.bytes[0] == '-';
    int code = 0;
    for (int i = negative ? 1 : 0; i < number.length; ++i) code = code * 10 + (number.bytes[i] - '0');
    ShortText comment = output_stream.read_line();
    finish(static_cast<VerdictCode>(negative ? -code : code), comment);
}
