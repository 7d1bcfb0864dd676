#include "runtime/verdict.h"

#include "platform/platform.h"
#include "runtime/protocol.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

static_assert(ShortText::capacity == platform::console_text_limit, "the console takes any one text whole");

namespace {

// The low buzz that marks a checker error on a console that has a speaker.
constexpr unsigned checker_error_tone_hertz = 100;
constexpr unsigned checker_error_tone_milliseconds = 30;

// The verdict for `code`, alike for every protocol: extra output turns "ok"
// into a presentation error, 3 and 4 into a checker error.
Verdict decide(VerdictCode code, const ShortText& comment) {
    switch (code) {
        case verdict_ok:
            // A read failure met here ends the run inside, as a checker error.
            if (output_stream.only_blanks_left()) return Verdict{code, colour_light_green, text_ok, comment};
            return Verdict{verdict_presentation_error, colour_light_cyan, text_presentation_error,
                           text_extra_output};
        case verdict_wrong_answer:
            return Verdict{code, colour_light_red, text_wrong_answer, comment};
        case verdict_presentation_error:
            return Verdict{code, colour_light_red, text_presentation_error, comment};
        case verdict_invalid_low:
        case verdict_invalid_high:
            return checker_error_verdict(text_invalid_verdict);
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

}  // namespace

Verdict checker_error_verdict(const ShortText& text) {
    return Verdict{verdict_checker_error, colour_light_red, text_checker_error, text};
}

void console_write(unsigned colour, const ShortText& text) {
    platform::console_write(colour, text.bytes, text.length, text.outside);
}

void sound_checker_error_tone() { platform::console_tone(checker_error_tone_hertz, checker_error_tone_milliseconds); }

ShortText comment_line(const ShortText& comment) { return text_blank + comment + text_blank + text_line_end; }

void report_on_console(const Verdict& verdict) {
    console_write(verdict.colour, verdict.description);
    if (verdict.code == verdict_checker_error) sound_checker_error_tone();
    console_write(colour_light_grey, comment_line(verdict.comment));
}

bool write_report_file(const char* name, const unsigned char* bytes, std::size_t count, platform::Links links) {
    platform::write_report(name, bytes, count, links);
    return !platform::file_failed();
}

void finish(VerdictCode code, const ShortText& comment) {
    Verdict verdict = decide(code, comment);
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
