// The start-up of an interactor of the problem-package judges, which run it
// as an output validator joined to the solution both ways:
//     <program> <input file> <answer file> <feedback directory> [<flags>...] < <solution's output> > <solution's input>
// The report, the score and the flags are the output validator's.
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/interaction.h"
#include "runtime/protocol.h"
#include "runtime/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/validator/feedback_folder.h"

// The solution's output is read without looking ahead, where no byte 26
// could be told to be its last; in the test files a 26 is a byte like any
// other but for their very last.
const bool runtime_detail::byte_26_ends_files = false;

using namespace runtime_detail;

void start_up() {
    find_feedback_folder(text_interactor_usage_parameters);
    judge_message_appended = true;
    input_stream.open(platform::JudgeName{1}, role_input);
    answer_stream.open(platform::JudgeName{2}, role_answer);
    platform::File from_solution = platform::standard_input();
    if (platform::file_failed()) finish(verdict_checker_error, text_open_error + text_standard_input);
    output_stream.open_from_solution(from_solution, text_standard_input, platform::watched_reads);
    start_interaction(platform::standard_output(), text_standard_output, nullptr);
}
