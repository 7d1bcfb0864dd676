// The start-up of an interactor of the problem-package judges, which run it
// as an output validator joined to the solution both ways:
//     <program> <input file> <answer file> <feedback directory> [<flags>...] < <solution's output> > <solution's input>
// The report, the score and the flags are the output validator's.
#include "runtime/start_up.h"

#include "platform/pipes.h"
#include "platform/platform.h"
#include "runtime/interaction.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/feedback/feedback_folder.h"

using namespace runtime_detail;

void start_up() {
    find_feedback_folder(text_interactor_usage_parameters, JudgeMessage::appended);
    input_stream.open(platform::JudgeName{1}, role_input);
    answer_stream.open(platform::JudgeName{2}, role_answer);
    platform::File from_solution = platform::standard_input();
    if (platform::file_failed()) finish(verdict_checker_error, text_open_error + text_standard_input);
    output_stream.open_from_solution(from_solution, text_standard_input, platform::watched_reads);
    start_interaction(platform::standard_output(), text_standard_output, nullptr);
}
