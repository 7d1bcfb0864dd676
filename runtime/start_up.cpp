// The start-up of a checker: "<input file> <output file> <answer file>
// [<result file>]".
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/protocol.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

void start_up() {
    int count = platform::argument_count();
    if (count != 3 && count != 4) report_usage(text_usage_parameters);
    // Four arguments ask for a result file, even one of an empty name.
    result_file_path = count == 4 ? platform::argument(4) : nullptr;
    result_file_name = count == 4 ? outside_text(result_file_path) : ShortText{};
    input_stream.open(platform::argument(1), role_input);
    output_stream.open(platform::argument(2), role_output);
    answer_stream.open(platform::argument(3), role_answer);
}
