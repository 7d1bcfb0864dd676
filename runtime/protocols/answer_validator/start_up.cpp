// The start-up of an answer validator, called by the judge as
//     <program> <input file> [<flags>...] < <answer file>
// The answer is read strictly on standard input, and the input, read
// strictly too, from its file: a fault in the input, or an input file that
// is not there, is the jury's. The flags are the main body's, as an input
// validator's.
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/data_validation/data_validation.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/texts.h"

using namespace runtime_detail;

namespace {

constexpr ShortText text_answer_validator_usage_parameters = cp866(" <input file> [<flags>...] < <answer file>");

}  // namespace

void start_up() {
    if (platform::argument_count() < 1) report_usage(text_answer_validator_usage_parameters);
    start_data_validation(answer_stream, text_invalid_answer);
    input_stream.open(platform::JudgeName{1}, role_input);
    if (!input_stream.is_open()) finish(verdict_checker_error, text_missing_file + input_stream.name());
}
