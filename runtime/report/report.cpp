// The pieces of every protocol's report. Each protocol's report_verdict
// builds on them; none of them calls up into `finish` but report_usage,
// which is a verdict of its own, as a main body's would be.
#include "runtime/report/report.h"

#include "runtime/texts.h"

static_assert(ShortText::capacity == platform::console_text_limit, "the console takes any one text whole");

namespace runtime_detail {
namespace {

// The low buzz that marks a checker error on a console that has a speaker.
constexpr unsigned checker_error_tone_hertz = 100;
constexpr unsigned checker_error_tone_milliseconds = 30;

template <typename Text>
void put_utf8(Utf8Verdict& into, const Text& text) {
    into.length += platform::utf8_text(text_bytes_of(text), into.bytes + into.length);
}

}  // namespace

Verdict checker_error_verdict(const Comment& text) {
    return Verdict{verdict_checker_error, colour_light_red, text_checker_error, text};
}

void report_on_console(const Verdict& verdict) {
    console_write(verdict.colour, verdict.description);
    if (verdict.code == verdict_checker_error) {
        platform::console_tone(checker_error_tone_hertz, checker_error_tone_milliseconds);
    }
    // The line is one text, whose end is kept: the comment gives way.
    constexpr int comment_room = ShortText::capacity - 2 * text_blank.length - text_line_end.length;
    console_write(colour_light_grey, text_blank + short_head(verdict.comment, comment_room) + text_blank + text_line_end);
}

bool write_report_file(platform::JudgeName name, const unsigned char* bytes, std::size_t count,
                       platform::Links links) {
    platform::write_report(name, bytes, count, links);
    return !platform::file_failed();
}

bool is_partial_credit(VerdictCode code) { return code < verdict_ok || code >= verdict_partial_credit; }

Verdict unscored_partial_credit(const Verdict& verdict) {
    return checker_error_verdict(text_unscored_partial_credit + verdict.description);
}

Utf8Verdict utf8_verdict(const Verdict& verdict) {
    Utf8Verdict text;
    put_utf8(text, verdict.description);
    if (verdict.comment.length != 0) {
        put_utf8(text, text_blank);
        put_utf8(text, verdict.comment);
    }
    return text;
}

Utf8Verdict utf8_comment(const Comment& comment) {
    Utf8Verdict text;
    put_utf8(text, comment);
    return text;
}

void report_usage(const ShortText& parameters) {
    finish(verdict_checker_error, text_usage + text_line_end + program_name_text() + parameters);
}

}  // namespace runtime_detail
