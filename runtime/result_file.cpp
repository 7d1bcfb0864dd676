// The report of a checker: the console, or the result file when one is
// named. A checker error always goes to the console.
#include <algorithm>

#include "runtime/protocol.h"
#include "runtime/texts.h"

ShortText result_file_name;
const char* result_file_path = nullptr;

namespace {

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
bool write_result_file(const Verdict& verdict) {
    ResultLines lines;
    lines.put_line(text_result_number, decimal_text(verdict.code));
    lines.put_line(text_result_description, verdict.description);
    lines.put_line(text_check_comments, verdict.comment);
    return write_report_file(result_file_path, lines.bytes, lines.length, platform::Links::followed);
}

// Shows `text` as the verdict's description (it becomes the result file's
// second line), on the console unless a result file takes the report.
void announce(Verdict& report, unsigned colour, const ShortText& text) {
    report.colour = colour;
    report.description = text;
    if (result_file_path == nullptr) console_write(colour, text);
}

// Turns the report into a checker error with the comment `text`. From here on
// the report goes to the console, and no result file is written.
void raise_checker_error(Verdict& report, const ShortText& text) {
    result_file_name = ShortText{};
    result_file_path = nullptr;
    report.code = verdict_checker_error;
    report.comment = text;
    announce(report, colour_light_red, text_checker_error);
    sound_checker_error_tone();
}

}  // namespace

int report_verdict(Verdict& report) {
    if (report.code == verdict_checker_error) {
        raise_checker_error(report, report.comment);
    } else {
        announce(report, report.colour, report.description);
    }
    if (result_file_path != nullptr) {
        if (write_result_file(report)) return exit_status_result_written;
        // The name is read before raise_checker_error empties it.
        raise_checker_error(report, text_cannot_write_result + result_file_name);
    }
    announce(report, colour_light_grey, comment_line(report.comment));
    if (report.code == verdict_checker_error) return exit_status_checker_error;
    return static_cast<unsigned char>(report.code);
}
