// T cases, each answered YES or NO in any letter case: every wrong one told
// to the jury, the first told to the team by its number, where the judge
// shows the team a message.
#include "runtime/checker_runtime.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    long long cases = read_integer(input_stream, "T", 1, 100000);
    Comment wrong;
    for (long long i = 1; i <= cases; ++i) {
        int expected = read_keyword(answer_stream, {"answer", i}, {"YES", "NO"});
        if (read_keyword(output_stream, {"answer", i}, {"YES", "NO"}) == expected) continue;
        if (wrong.length == 0) tell_team(message(cp866("Неверный ответ в случае "), i));
        const char* word = expected == 0 ? "YES" : "NO";
        append(wrong, message(wrong.length == 0 ? "" : "; ", cp866("случай "), i, cp866(": ожидалось "), word));
    }
    if (wrong.length != 0) finish(verdict_wrong_answer, wrong);
    finish(verdict_ok);
}
