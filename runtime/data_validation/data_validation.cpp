#include "runtime/data_validation/data_validation.h"

#include <initializer_list>

#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/data_validation/constraints.h"
#include "runtime/data_validation/strict_reading.h"
#include "runtime/texts.h"

namespace runtime_detail {
namespace {

constexpr ShortText text_constraints_file = cp866("--constraints_file");

ShortText invalid_description;

// The report's line on both standard streams. One that cannot be written
// leaves the exit status to tell.
void write_line(const Verdict& verdict) {
    Utf8Verdict text = utf8_verdict(verdict);
    text.bytes[text.length++] = '\n';
    platform::write_standard(platform::StandardStream::output, text.bytes, text.length);
    platform::write_standard(platform::StandardStream::error, text.bytes, text.length);
}

int report_data_error(const Verdict& verdict) {
    write_line(verdict);
    return exit_status_data_validator_error;
}

}  // namespace

void start_data_validation(TestStream& judged, const ShortText& invalid) {
    invalid_description = invalid;
    for (TestStream* stream : {&input_stream, &output_stream, &answer_stream}) {
        if (stream != &judged) stream->open_none(ShortText{}, stream == &output_stream ? role_output : role_input);
    }
    // Its faults are the verdict, as an output's are.
    find_constraints_flag();
    judged.open_standard_input(role_output);
    start_strict_reading(judged);
}

int report_verdict(const Verdict& verdict) {
    if (verdict.code == verdict_checker_error) return report_data_error(verdict);
    if (is_partial_credit(verdict.code)) return report_data_error(unscored_partial_credit(verdict));
    if (verdict.code == verdict_ok) {
        // Valid data is data read to its end: a main body that stopped short
        // would take any junk after its last value.
        if (!judged_stream_ended()) {
            return report_data_error(checker_error_verdict(text_end_not_checked + text_blank + judged_stream().name()));
        }
        if (!write_constraints()) return report_data_error(checker_error_verdict(text_cannot_write_result + text_constraints_file));
        return exit_status_data_valid;
    }
    write_line(Verdict{verdict.code, verdict.colour, invalid_description, read_place_text() + verdict.comment});
    return exit_status_data_invalid;
}

// A validator of test data gives no score: a checker error that says so.
void report_score(long long, long long, const Comment&) { finish(verdict_checker_error, text_no_score); }

}  // namespace runtime_detail
