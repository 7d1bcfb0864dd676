// T cases, each answered YES or NO in any letter case; a wrong one is told
// to the team by its number, where the judge shows the team a message.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long cases = read_integer(input_stream, "T", 1, 100000);
    for (long long i = 1; i <= cases; ++i) {
        int expected = read_keyword(answer_stream, {"answer", i}, {"YES", "NO"});
        int found = read_keyword(output_stream, {"answer", i}, {"YES", "NO"});
        if (found != expected) {
            tell_team(message(cp866("Неверный ответ в случае "), i));
            finish(verdict_wrong_answer,
                   message(cp866("случай "), i, cp866(": ожидалось "), expected == 0 ? "YES" : "NO"));
        }
    }
    finish(verdict_ok, ShortText{});
}
