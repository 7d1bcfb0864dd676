// The start-up of a checker that ejudge calls, with standard input
// /dev/null, as
//     <program> <input file> <output file> [<answer file>]
// ejudge gives no flags.
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

using namespace runtime_detail;

void start_up() {
    int count = platform::argument_count();
    if (count != 2 && count != 3) report_usage(text_ejudge_usage_parameters);
    input_stream.open(platform::JudgeName{1}, role_input);
    output_stream.open(platform::JudgeName{2}, role_output);
    // A problem without answer files is called without the third argument:
    // the answer reads as empty, as a missing answer file does.
    if (count == 3) {
        answer_stream.open(platform::JudgeName{3}, role_answer);
    } else {
        answer_stream.open_none(text_answer_not_given, role_answer);
    }
}
