// The start-up of an output validator, called by the judge as
//     <program> <input file> <answer file> <feedback directory> [<flags>...] < <output file>
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/protocol.h"
#include "runtime/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/validator/feedback_folder.h"

// The judges of this protocol split tokens on whitespace alone: a 26 amid
// the output is a byte of it, and only one that closes the file ends it.
const bool runtime_detail::byte_26_ends_files = false;

using namespace runtime_detail;

void start_up() {
    find_feedback_folder(text_validator_usage_parameters);
    input_stream.open(platform::JudgeName{1}, role_input);
    output_stream.open_standard_input(role_output);
    answer_stream.open(platform::JudgeName{2}, role_answer);
}
