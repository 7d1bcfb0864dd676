// The smallest string of n lowercase letters without two equal ones side by
// side, of any length up to 10^6: checked a byte at a time against the
// jury's, the property first.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long n = read_integer(input_stream, "n", 1, 1000000);
    unsigned char previous = 0;
    TokenOrder s = compare_token(output_stream, answer_stream, "s", [&](TextCursor& at, unsigned char byte) {
        if (byte < 'a' || byte > 'z') fail_text(output_stream, "s", at, verdict_presentation_error, cp866("не буква"));
        if (byte == previous) fail_text(output_stream, "s", at, verdict_wrong_answer, cp866("две буквы подряд"));
        previous = byte;
    });
    if (s.length != n) finish(verdict_wrong_answer, message(cp866("Длина "), s.length, cp866(" вместо "), n));
    if (s.order < 0) finish(verdict_checker_error, message(cp866("Ответ не наименьший: байт "), s.differs_at));
    if (s.order > 0) finish(verdict_wrong_answer, message(cp866("Не наименьшая: байт "), s.differs_at));
    finish(verdict_ok);
}
