// The start-up of an interactor that ejudge runs, joined to the program
// both ways on standard input and output, as
//     <program> <input file> <output file> [<answer file>] [<program's process id>] [<info file>]
// The output file is the interactor's to write, for the problem's checker
// that ejudge runs after an accepting interactor (tell_checker). The report
// is an ejudge checker's: the exit status and a line of the log on standard
// error.
#include "runtime/start_up.h"

#include "platform/pipes.h"
#include "platform/platform.h"
#include "runtime/interaction.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

using namespace runtime_detail;

namespace {

const platform::JudgeName checker_file{2};

}  // namespace

void start_up() {
    int count = platform::argument_count();
    // The info file comes last, with a problem's use_info; it is not read.
    if (count < 2 || count > 5) report_usage(text_ejudge_interactor_usage_parameters);
    input_stream.open(platform::JudgeName{1}, role_input);
    // Without answer files the third argument may be the process id, which
    // names no file: the answer then reads as empty, as a missing one does.
    if (count >= 3) {
        answer_stream.open(platform::JudgeName{3}, role_answer);
    } else {
        answer_stream.open_none(text_answer_not_given, role_answer);
    }
    platform::File from_solution = platform::standard_input();
    if (platform::file_failed()) finish(verdict_checker_error, text_open_error + text_standard_input);
    output_stream.open_from_solution(from_solution, text_standard_input, platform::watched_reads);
    start_interaction(platform::standard_output(), text_standard_output, &checker_file);
}
