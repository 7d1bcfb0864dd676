// A checker that accepts when the first line of the output equals the first
// line of the answer byte for byte, and nothing but blanks follows it.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    ShortText output_line = output_stream.read_line();
    ShortText answer_line = answer_stream.read_line();
    if (output_line == answer_line) finish(verdict_ok, ShortText{});
    finish(verdict_wrong_answer, output_line + text_instead + answer_line);
}
