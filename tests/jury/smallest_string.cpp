// The smallest string of n lowercase letters without two equal ones side by
// side, of any length up to 10^6: checked a byte at a time against the
// jury's, the property first.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long n = read_integer(input_stream, "n", 1, 1000000);
    TextCursor output = start_token(output_stream, "s");
    TextCursor answer = start_token(answer_stream, "s");
    unsigned char byte = 0, previous = 0, expected = 0;
    long long differs_at = 0;
    bool smaller = false;
    while (next_text_byte(output_stream, output, byte)) {
        if (byte < 'a' || byte > 'z') {
            fail_text(output_stream, "s", output, verdict_presentation_error, cp866("не буква"));
        }
        if (byte == previous) fail_text(output_stream, "s", output, verdict_wrong_answer, cp866("две буквы подряд"));
        if (differs_at == 0 && (!next_text_byte(answer_stream, answer, expected) || byte != expected)) {
            differs_at = output.position;
            smaller = byte < expected;
        }
        previous = byte;
    }
    if (output.position != n) {
        finish(verdict_wrong_answer, message(cp866("Длина "), output.position, cp866(" вместо "), n));
    }
    if (smaller) finish(verdict_checker_error, message(cp866("Ответ не наименьший: байт "), differs_at));
    if (differs_at != 0) finish(verdict_wrong_answer, message(cp866("Не наименьшая: байт "), differs_at));
    finish(verdict_ok, ShortText{});
}
