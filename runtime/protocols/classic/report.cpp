// The report of a checker: the console, or the result file when one is
// named. A checker error always goes to the console.
#include <algorithm>

#include "runtime/protocols/classic/exit_status.h"
#include "runtime/protocols/classic/result_file.h"
#include "runtime/protocols/protocol.h"
#include "runtime/texts.h"

ShortText result_file_name;

namespace runtime_detail {

ResultFile result_file;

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
    lines.put_line(text_check_comments, short_head(verdict.comment));
    return write_report_file(result_file.name, lines.bytes, lines.length, platform::Links::followed);
}

// The verdict on the console; returns the exit status: the code's low 8
// bits, and 5 for a checker error.
int report_to_console(const Verdict& verdict) {
    report_on_console(verdict);
    if (verdict.code == verdict_checker_error) return exit_status_checker_error;
    return static_cast<unsigned char>(verdict.code);
}

}  // namespace

int report_verdict(const Verdict& verdict) {
    if (verdict.code == verdict_checker_error || !result_file.named) return report_to_console(verdict);
    if (write_result_file(verdict)) return exit_status_result_written;
    return report_to_console(checker_error_verdict(text_cannot_write_result + result_file_name));
}

}  // namespace runtime_detail
