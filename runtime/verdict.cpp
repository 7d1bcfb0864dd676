#include "runtime/verdict.h"

#include <algorithm>

#include "platform/platform.h"
#include "runtime/test_stream.h"
#include "runtime/texts.h"

ShortText result_file_name;
const char* result_file_path = nullptr;

static_assert(ShortText::capacity == platform::console_text_limit, "the console takes any one text whole");

namespace {

// The low buzz that marks a checker error on a console that has a speaker.
constexpr unsigned checker_error_tone_hertz = 100;
constexpr unsigned checker_error_tone_milliseconds = 30;

// The working values of one call of `finish`.
struct Report {
    VerdictCode code;
    ShortText comment;
    ShortText description;
};

void announce(Report& report, unsigned colour, const ShortText& text) {
    report.description = text;
    if (result_file_name.length != 0) return;
    platform::console_write(colour, text.bytes, text.length, text.outside);
}

void raise_checker_error(Report& report, const ShortText& text) {
    result_file_name = ShortText{};
    result_file_path = nullptr;
    report.code = verdict_checker_error;
    report.comment = text;
    announce(report, colour_light_red, text_checker_error);
    platform::console_tone(checker_error_tone_hertz, checker_error_tone_milliseconds);
}

void show_verdict(Report& report) {
    switch (report.code) {
        case verdict_ok:
            if (output_stream.only_blanks_left()) {
                announce(report, colour_light_green, text_ok);
            } else {
                announce(report, colour_light_cyan, text_presentation_error);
                report.code = verdict_presentation_error;
                report.comment = text_extra_output;
            }
            break;
        case verdict_wrong_answer:
            announce(report, colour_light_red, text_wrong_answer);
            break;
        case verdict_presentation_error:
            announce(report, colour_light_red, text_presentation_error);
            break;
        case verdict_invalid_low:
        case verdict_invalid_high:
            raise_checker_error(report, text_invalid_verdict);
            break;
        case verdict_checker_error:
            raise_checker_error(report, report.comment);
            break;
        default: {
            // In a wider integer: code -128 is partial credit -134.
            ShortText number;
            if (report.code != verdict_partial_credit) number = decimal_text(report.code - verdict_partial_credit);
            announce(report, colour_yellow, text_partial_credit_prefix + number + text_partial_credit);
            break;
        }
    }
}

constexpr int longest_result_key =
    std::max({text_result_number.length, text_result_description.length, text_check_comments.length});
// Room for a line: its key, a value of a whole text, and the line end.
constexpr int result_line_capacity = longest_result_key + ShortText::capacity + text_line_end.length;

// The three lines, gathered so that they reach the file in one write.
struct ResultLines {
    unsigned char bytes[3 * result_line_capacity];
    std::size_t length = 0;

    void put(const ShortText& text) {
        for (int i = 0; i < text.length; ++i) bytes[length++] = text.bytes[i];
    }
    void put_line(const ShortText& key, const ShortText& value) {
        put(key);
        put(value);
        put(text_line_end);
    }
};

// Writes the result file; true when every step, the close included, worked.
bool write_result_file(const Report& report) {
    char path[ShortText::capacity + 1];
    const char* name = result_file_path;
    if (name == nullptr) {
        for (int i = 0; i < result_file_name.length; ++i) path[i] = static_cast<char>(result_file_name.bytes[i]);
        path[result_file_name.length] = 0;
        name = path;
    }
    ResultLines lines;
    lines.put_line(text_result_number, decimal_text(report.code));
    lines.put_line(text_result_description, report.description);
    lines.put_line(text_check_comments, report.comment);
    platform::File file = platform::create_result_file(name);
    platform::write_bytes(file, lines.bytes, lines.length);
    platform::close_result_file(file);
    return !platform::file_failed();
}

}  // namespace

void finish(VerdictCode code, const ShortText& comment) {
    Report report{code, comment, ShortText{}};
    show_verdict(report);
    if (result_file_name.length != 0 && !write_result_file(report)) {
        raise_checker_error(report, text_cannot_write_result + result_file_name);
    }
    bool to_console = result_file_name.length == 0;
    if (to_console) {
        announce(report, colour_light_grey, text_blank + report.comment + text_blank + text_line_end);
    }
    if (report.code == verdict_checker_error) platform::end_process(exit_status_checker_error);
    input_stream.close();
    output_stream.close();
    answer_stream.close();
    platform::end_process(to_console ? static_cast<unsigned char>(report.code) : exit_status_result_written);
}
