// The usage error, alike for every protocol but for its parameters.
#include "platform/platform.h"
#include "runtime/protocol.h"
#include "runtime/start_up.h"
#include "runtime/texts.h"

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

}  // namespace

void report_usage(const ShortText& parameters) {
    program_name = outside_text(file_name_part(platform::argument(0)));
    program_name = program_name + parameters;
    finish(verdict_checker_error, text_usage + text_line_end + program_name);
}
