// The report of an output validator: exit status 42 for accepted and 43 for
// any other verdict, with "judgemessage.txt" in the feedback directory; a
// checker error is exit status 1, with "judgeerror.txt" and the console.
// The judge shows the files as UTF-8: the program's own texts are converted,
// bytes from the test files go as they are, and so do names from the command
// line, except on Windows, where they are written from their UTF-16 form.
#include "platform/platform.h"
#include "runtime/protocol.h"
#include "runtime/texts.h"

const char* feedback_directory = nullptr;

namespace {

// Room for a directory's name as long as any system takes (Windows: 32767
// characters), a separator, a feedback file's name and the NUL.
constexpr std::size_t longest_directory = 32 * 1024;
constexpr std::size_t longest_file_name = 30;
constexpr std::size_t path_capacity = longest_directory + 1 + longest_file_name + 1;

// The directory joined with `file_name` by the system's rules. False when
// it does not fit, with as much of the directory's name as fits in `path`.
bool feedback_path(const char* file_name, char (&path)[path_capacity]) {
    return platform::path_in_folder(feedback_directory, file_name, path, path_capacity);
}

// The description, and a blank and the comment when there is one.
struct FeedbackText {
    unsigned char bytes[(2 * ShortText::capacity + 1) * platform::utf8_bytes_per_byte];
    std::size_t length = 0;

    void put(const ShortText& text) { length += platform::utf8_text(text.bytes, text.length, text.outside, bytes + length); }
    explicit FeedbackText(const Verdict& verdict) {
        put(verdict.description);
        if (verdict.comment.length == 0) return;
        put(text_blank);
        put(verdict.comment);
    }
};

// Writes the verdict into the named file of the feedback directory; true when
// every step, the close included, worked. `path` is left holding its path.
bool write_feedback(const char* file_name, const Verdict& verdict, char (&path)[path_capacity]) {
    if (!feedback_path(file_name, path)) return false;
    FeedbackText text(verdict);
    // A feedback file is never written through a link: one that leads to the
    // answer file would have the verdict written over the answer.
    return write_report_file(path, text.bytes, text.length, platform::Links::refused);
}

}  // namespace

int report_verdict(Verdict& verdict) {
    static char path[path_capacity];
    if (verdict.code != verdict_checker_error) {
        if (write_feedback("judgemessage.txt", verdict, path)) {
            return verdict.code == verdict_ok ? exit_status_validator_accepted : exit_status_validator_rejected;
        }
        verdict = checker_error_verdict(text_cannot_write_result + outside_text(path));
    }
    // Without the directory (a wrong command line) the console alone tells;
    // a judge error file that cannot be written leaves the console and the
    // exit status to tell.
    if (feedback_directory != nullptr) write_feedback("judgeerror.txt", verdict, path);
    report_on_console(verdict);
    return exit_status_validator_error;
}
