#include "runtime/start_up.h"

#include "platform/platform.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"
#include "runtime/verdict.h"

ShortText program_name;

namespace {

// Argument 0 without its directories: "/" and "\" both separate them.
const char* file_name_part(const char* path) {
    const char* name = path;
    for (const char* at = path; *at != 0; ++at) {
        if (*at == '/' || *at == '\\') name = at + 1;
    }
    return name;
}

[[noreturn]] void report_usage() {
    program_name = outside_text(file_name_part(platform::argument(0)));
    program_name = program_name + text_usage_parameters;
    finish(verdict_checker_error, text_usage + text_line_end + program_name);
}

}  // namespace

void start_up() {
    platform::reserve_standard_streams();
    int count = platform::argument_count();
    if (count != 3 && count != 4) report_usage();
    if (count == 4) {
        result_file_path = platform::argument(4);
        result_file_name = outside_text(result_file_path);
    } else {
        result_file_path = nullptr;
        result_file_name = ShortText{};
    }
    input_stream.open(platform::argument(1), role_input);
    output_stream.open(platform::argument(2), role_output);
    answer_stream.open(platform::argument(3), role_answer);
}
