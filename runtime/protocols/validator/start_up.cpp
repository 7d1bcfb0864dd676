// The start-up of an output validator, called by the judge as
//     <program> <input file> <answer file> <feedback directory> [<flags>...] < <output file>
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/feedback/feedback_folder.h"

using namespace runtime_detail;

void start_up() {
    find_feedback_folder(text_validator_usage_parameters, JudgeMessage::written);
    input_stream.open(platform::JudgeName{1}, role_input);
    output_stream.open_standard_input(role_output);
    answer_stream.open(platform::JudgeName{2}, role_answer);
}
