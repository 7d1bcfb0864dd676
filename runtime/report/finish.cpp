#include "runtime/verdict.h"

#include "platform/platform.h"
#include "runtime/protocols/protocol.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

namespace {

using namespace runtime_detail;

Verdict extra_output_verdict() {
    return Verdict{verdict_presentation_error, colour_light_cyan, text_presentation_error,
                   Comment{text_extra_output}};
}

// The verdict for `code`, alike for every protocol: extra output turns "ok"
// into a presentation error, 3 and 4 into a checker error.
Verdict decide(VerdictCode code, const Comment& comment) {
    switch (code) {
        case verdict_ok:
            close_solution();
            if (output_stream.only_blanks_left()) return Verdict{code, colour_light_green, text_ok, comment};
            return extra_output_verdict();
        case verdict_wrong_answer:
            return Verdict{code, colour_light_red, text_wrong_answer, comment};
        case verdict_presentation_error:
            return Verdict{code, colour_light_red, text_presentation_error, comment};
        case verdict_invalid_low:
        case verdict_invalid_high:
            return checker_error_verdict(Comment{text_invalid_verdict});
        case verdict_checker_error:
            return checker_error_verdict(comment);
        default: {
            // In a wider integer: code -128 is partial credit -134.
            ShortText number;
            if (code != verdict_partial_credit) number = decimal_text(code - verdict_partial_credit);
            return Verdict{code, colour_yellow, text_partial_credit_prefix + number + text_partial_credit, comment};
        }
    }
}

// The one caller of the protocol: closes the streams, has the protocol
// report the verdict and ends the process with the status it returns.
[[noreturn]] void end_with(const Verdict& verdict) {
    // The verdict is known, and the test files are read no more. They are
    // closed before the report is written: a result file may be one of them,
    // and Windows will not cut a file while a window of it is mapped. After a
    // checker error the process ends at once; the system releases the files.
    if (verdict.code != verdict_checker_error) {
        input_stream.close();
        output_stream.close();
        answer_stream.close();
    }
    platform::end_process(report_verdict(verdict));
}

}  // namespace

// Deciding "ok" reads the rest of the output, and a read failure met there
// re-enters finish with the checker error and ends the run inside; no other
// call leads back up.
void finish(VerdictCode code, const Comment& comment) { end_with(decide(code, comment)); }

void finish(VerdictCode code, const ShortText& comment) { finish(code, Comment(comment)); }

void runtime_detail::finish_after_output(VerdictCode code, const Comment& comment) {
    close_solution();
    end_with(output_stream.only_blanks_left() ? decide(code, comment) : extra_output_verdict());
}
