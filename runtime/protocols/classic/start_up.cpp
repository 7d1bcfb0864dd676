// The start-up of a checker: "<input file> <output file> <answer file>
// [<result file>]".
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/protocols/classic/result_file.h"
#include "runtime/protocols/protocol.h"
#include "runtime/report/report.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

// Text files were once closed by a byte 26, and the checker's judges still
// send files so closed: nothing after the first 26 is read.
const bool runtime_detail::byte_26_ends_files = true;

using namespace runtime_detail;

void start_up() {
    int count = platform::argument_count();
    if (count != 3 && count != 4) report_usage(text_usage_parameters);
    // Four arguments ask for a result file, even one of an empty name.
    if (count == 4) {
        result_file = ResultFile{true, platform::JudgeName{4}};
        result_file_name = judge_name_text(result_file.name);
    }
    input_stream.open(platform::JudgeName{1}, role_input);
    output_stream.open(platform::JudgeName{2}, role_output);
    answer_stream.open(platform::JudgeName{3}, role_answer);
}
