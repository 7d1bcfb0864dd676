// The start-up of a checker that CMS calls as its checker manager:
//     <program> <input file> <answer file> <output file>
// the jury's answer (CMS's "correct output") before the contestant's
// output. CMS gives no flags.
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

using namespace runtime_detail;

namespace {

constexpr int input_argument = 1;
constexpr int answer_argument = 2;
constexpr int output_argument = 3;

}  // namespace

void start_up() {
    if (platform::argument_count() != 3) report_usage(text_cms_usage_parameters);
    input_stream.open(platform::JudgeName{input_argument}, role_input);
    output_stream.open(platform::JudgeName{output_argument}, role_output);
    answer_stream.open(platform::JudgeName{answer_argument}, role_answer);
}
