// The report of an output validator: exit status 42 for accepted and 43 for
// any other verdict, with "judgemessage.txt" in the feedback directory (and
// "teammessage.txt" when the jury gave the team a message); a
// checker error is exit status 1, with "judgeerror.txt" and the console.
// The judge shows the files as UTF-8: the program's own texts are converted,
// bytes from the test files go as they are, and so do names from the command
// line, except on Windows, where they are written from their UTF-16 form.
#include "platform/platform.h"
#include "runtime/interaction.h"
#include "runtime/protocol.h"
#include "runtime/readers/beside_verdict.h"
#include "runtime/score.h"
#include "runtime/texts.h"
#include "runtime/validator/exit_status.h"
#include "runtime/validator/feedback_folder.h"

namespace runtime_detail {


namespace {

// Writes the verdict into a file of the feedback directory; true when every
// step, the close included, worked.
bool write_feedback(platform::JudgeName file, const Verdict& verdict) {
    Utf8Verdict text = utf8_verdict(verdict);
    // A feedback file is never written through a link: one that leads to the
    // answer file would have the verdict written over the answer.
    return write_report_file(file, text.bytes, text.length, platform::Links::refused);
}

const platform::JudgeName judge_message{feedback_folder_argument, "judgemessage.txt"};
const platform::JudgeName judge_error{feedback_folder_argument, "judgeerror.txt"};
const platform::JudgeName score_file{feedback_folder_argument, "score.txt"};
const platform::JudgeName multiplier_file{feedback_folder_argument, "score_multiplier.txt"};
const platform::JudgeName team_file{feedback_folder_argument, "teammessage.txt"};
const platform::JudgeName next_pass_file{feedback_folder_argument, "nextpass.in"};

// The next pass's input, whole, beside an accepting verdict alone.
bool write_next_pass() {
    const unsigned char* bytes = nullptr;
    std::int64_t length = 0;
    if (!next_pass_input(bytes, length)) return true;
    return write_report_file(next_pass_file, bytes, static_cast<std::size_t>(length), platform::Links::refused);
}

// What the earlier passes wrote into judgemessage.txt and the verdict after
// it, on a line of its own, written whole; false when the file holds more
// than is kept here or cannot be read.
bool append_judge_message(const Verdict& verdict) {
    static unsigned char bytes[(1 << 16) + sizeof(Utf8Verdict::bytes)];
    std::int64_t length = 0;
    platform::OpenedFile old = platform::open_for_reading(judge_message);
    if (old.status == platform::OpenStatus::refused) return false;
    if (old.status == platform::OpenStatus::opened) {
        std::int64_t got = 0;
        while ((got = platform::read_block(old.file, bytes + length, (1 << 16) + 1 - length)) > 0) length += got;
        platform::close_file(old.file);
        if (got < 0 || length > 1 << 16) {
            platform::file_failed();
            return false;
        }
    }
    if (length > 0 && bytes[length - 1] != '\n') bytes[length++] = '\n';
    Utf8Verdict text = utf8_verdict(verdict);
    for (std::size_t i = 0; i < text.length; ++i) bytes[length++] = text.bytes[i];
    return write_report_file(judge_message, bytes, static_cast<std::size_t>(length), platform::Links::refused);
}

// The points, in decimal, alone in score.txt; or the fraction of the test's
// maximum alone in score_multiplier.txt, never both.
const platform::JudgeName& score_file_used() { return score_as_fraction ? multiplier_file : score_file; }
bool write_score() {
    ShortText score = score_as_fraction ? fraction_text(given_score.points, given_score.maximum)
                                        : decimal_text(given_score.points);
    return write_report_file(score_file_used(), score.bytes, score.length, platform::Links::refused);
}

// The jury's message to the team, alone in teammessage.txt: converted as a
// verdict's comment is.
bool write_team_message() {
    Utf8Verdict text = utf8_comment(team_message.text);
    return write_report_file(team_file, text.bytes, text.length, platform::Links::refused);
}

// A checker error: in judgeerror.txt and on the console. Without the
// directory (a wrong command line) the console alone tells; a judge error
// file that cannot be written leaves the console and the exit status to
// tell.
int report_judge_error(const Verdict& verdict) {
    if (feedback_folder_found) write_feedback(judge_error, verdict);
    report_on_console(verdict);
    return exit_status_validator_error;
}

}  // namespace

int report_verdict(const Verdict& verdict) {
    if (verdict.code == verdict_checker_error) return report_judge_error(verdict);
    // Before start-up has found the feedback directory (a main body that
    // ends before it starts up) there is no place for the report: a name
    // joined to a missing argument would be a file of the current folder.
    if (!feedback_folder_found) return report_judge_error(checker_error_verdict(Comment{text_report_before_start_up}));
    // The points stand beside an accepting verdict only.
    if (verdict.code == verdict_ok && given_score.given && !write_score()) {
        return report_judge_error(checker_error_verdict(text_cannot_write_result + judge_name_text(score_file_used())));
    }
    if (team_message.given && !write_team_message()) {
        return report_judge_error(checker_error_verdict(text_cannot_write_result + judge_name_text(team_file)));
    }
    if (verdict.code == verdict_ok && !write_next_pass()) {
        return report_judge_error(checker_error_verdict(text_cannot_write_result + judge_name_text(next_pass_file)));
    }
    // Fewer than full points say what was given, not "ok".
    const Verdict said = scored_verdict(verdict);
    if (judge_message_appended ? append_judge_message(said) : write_feedback(judge_message, said)) {
        return verdict.code == verdict_ok ? exit_status_validator_accepted : exit_status_validator_rejected;
    }
    const ShortText& cannot = judge_message_appended ? text_cannot_append : text_cannot_write_result;
    return report_judge_error(checker_error_verdict(cannot + judge_name_text(judge_message)));
}

}  // namespace runtime_detail
