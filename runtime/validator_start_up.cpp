// The start-up of an output validator, called by the judge as
//     <program> <input file> <answer file> <feedback directory> [<flags>...] < <output file>
#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/protocol.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

void start_up() {
    if (platform::argument_count() < 3 || !platform::is_directory(platform::argument(3))) {
        report_usage(text_validator_usage_parameters);
    }
    feedback_directory = platform::argument(3);
    // The judge's test files may be readable only; the size needs no second
    // open here, since nothing reads it.
    input_stream.open_read_only(platform::argument(1), role_input);
    output_stream.open_standard_input(role_output);
    answer_stream.open_read_only(platform::argument(2), role_answer);
}
