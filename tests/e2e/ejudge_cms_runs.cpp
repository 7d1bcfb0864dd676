// The tables of the checkers that ejudge and CMS call: every row runs a
// built program once, as its judge calls it,
//     checker-ejudge <input> <output> [<answer>]
//     checker-cms <input> <answer> <output>
// with standard input /dev/null, on read-only test files in a folder that
// the program may not write in, and, when the table runs as root, as an
// unprivileged user. It compares byte for byte the exit status, standard
// output and standard error, and reads a CMS outcome back as a real.
//
// The comparator's rows run checker-ejudge and checker-cms; the rows of the
// verdicts that it never gives (partial credit, invalid codes, a comment of
// any bytes) run the tests' verdict checker linked for the same protocol,
// which ends with the code its input holds and the output's first line as
// the comment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/folder.h"
#include "support/language.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using test_support::answer_name;
using test_support::cms_message;
using test_support::input_name;
using test_support::log_line;
using test_support::output_name;
using test_support::partial_credit;
using test_support::same_bytes;
using test_support::System;
using namespace test_support::texts;
namespace fs = std::filesystem;

enum class Judge { ejudge, cms };
enum class Program { comparator, verdict_checker, tokens };

// A row lists what differs from its judge's run of the comparator on input
// "6 7", answer 42 and an empty output, with the arguments in the judge's
// order.
struct Row {
    std::string name;
    Judge judge;
    System only_on = System::any;
    Program program = Program::comparator;
    std::optional<std::string> input = "6 7\n";
    std::optional<std::string> output = "";
    std::optional<std::string> answer = "42\n";
    std::string answer_path = answer_name;
    std::string output_path = output_name;
    std::optional<std::vector<std::string>> arguments = std::nullopt;
    bool output_closed = false;
    bool output_full = false;  // standard output a device where every write fails
    test_support::ErrorTo error_to = test_support::ErrorTo::capture;
    // The ANSI code page of a Windows program; 0: the one of this environment.
    unsigned code_page = 0;
    int status = 0;
    std::string standard_output = "";
    std::string standard_error = "";
    test_support::Language language = test_support::Language::russian;  // set by in_language
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Whether a row runs an English build of ours, which CMS, giving a checker
// no environment to choose with, calls in English: the comparator and the
// token comparison in the English column.
bool english_build(Judge judge, Program program) {
    return judge == Judge::cms && program != Program::verdict_checker &&
           test_support::table_language == test_support::Language::english;
}

std::string program_path(Judge judge, Program program) {
    const bool ejudge = judge == Judge::ejudge;
    if (english_build(judge, program)) {
        return program == Program::comparator ? test_support::program_path("CHECKER_CMS_EN_EXE", CHECKER_CMS_EN_PATH)
                                              : test_support::program_path("TOKENS_CMS_EN_EXE", TOKENS_CMS_EN_PATH);
    }
    switch (program) {
        case Program::comparator:
            return ejudge ? test_support::program_path("CHECKER_EJUDGE_EXE", CHECKER_EJUDGE_PATH)
                          : test_support::program_path("CHECKER_CMS_EXE", CHECKER_CMS_PATH);
        case Program::verdict_checker:
            return ejudge ? test_support::program_path("VERDICT_CHECKER_EJUDGE_EXE", VERDICT_CHECKER_EJUDGE_PATH)
                          : test_support::program_path("VERDICT_CHECKER_CMS_EXE", VERDICT_CHECKER_CMS_PATH);
        case Program::tokens:
            return ejudge ? test_support::program_path("TOKENS_EJUDGE_EXE", TOKENS_EJUDGE_PATH)
                          : test_support::program_path("TOKENS_CMS_EXE", TOKENS_CMS_PATH);
    }
    return "";
}

std::vector<std::string> judge_arguments(Judge judge) {
    if (judge == Judge::ejudge) return {input_name, output_name, answer_name};
    return {input_name, answer_name, output_name};
}

// --- The reports -----------------------------------------------------------

const std::string line_of_256(256, '1');

// The token comparison's message for the output "x" and the answer "?????".
const std::string name_bytes_quoted = test_support::cp866("лексема 1 (строка 1 вывода, строка 1 ответа): \"x\"") +
                                      instead + "\"?????\"" + test_support::cp866(", различие в байте 1");

// The usage error's comment, for the program `judge` calls; CMS gets its CR
// LF escaped.
std::string usage(Judge judge) {
    const std::string program = fs::path(program_path(judge, Program::comparator)).filename().string();
    if (judge == Judge::ejudge) return usage_head + "\r\n" + program + " <input file> <output file> [<answer file>]";
    return usage_head + "\\x0D\\x0A" + program + " <input file> <answer file> <output file>";
}

// --- The table -------------------------------------------------------------

std::vector<Row> ejudge_rows() {
    const Judge e = Judge::ejudge;
    return {
        // Each verdict's exit status, and its text on standard error.
        {.name = "accepted", .judge = e, .output = "  0042\r\n", .status = 0, .standard_error = log_line(accepted, "")},
        {.name = "wrong_answer",
         .judge = e,
         .output = "41\n",
         .status = 5,
         .standard_error = log_line(wrong_answer, "41" + instead + "42")},
        {.name = "extra_output_is_presentation_error",
         .judge = e,
         .output = "42\n43\n",
         .status = 4,
         .standard_error = log_line(presentation_error, extra_output)},
        // A byte 26 ends a file only where it closes it.
        {.name = "byte_26_amid_the_output_is_extra_output",
         .judge = e,
         .output = "42\n\x1a" "7",
         .status = 4,
         .standard_error = log_line(presentation_error, extra_output)},
        {.name = "byte_26_closing_the_output_ends_it",
         .judge = e,
         .output = "42\n\x1a",
         .status = 0,
         .standard_error = log_line(accepted, "")},
        {.name = "output_line_over_255_bytes",
         .judge = e,
         .output = line_of_256 + "\n",
         .status = 4,
         .standard_error = log_line(presentation_error, long_line)},
        {.name = "missing_output_is_presentation_error",
         .judge = e,
         .output = std::nullopt,
         .status = 4,
         .standard_error = log_line(presentation_error, missing_file + output_name)},
        {.name = "missing_answer_reads_as_empty",
         .judge = e,
         .output = "42\n",
         .answer = std::nullopt,
         .status = 5,
         .standard_error = log_line(wrong_answer, "42" + instead)},
        {.name = "no_answer_argument_reads_as_empty",
         .judge = e,
         .output = "42\n",
         .arguments = std::vector<std::string>{input_name, output_name},
         .status = 5,
         .standard_error = log_line(wrong_answer, "42" + instead)},
        {.name = "missing_input_changes_nothing",
         .judge = e,
         .input = std::nullopt,
         .output = "42\n",
         .status = 0,
         .standard_error = log_line(accepted, "")},

        // Checker errors: 6, ejudge's "check failed", never its wrong answer 5.
        {.name = "answer_line_over_255_bytes_is_check_failed",
         .judge = e,
         .output = "42\n",
         .answer = line_of_256 + "\n",
         .status = 6,
         .standard_error = log_line(checker_error, long_line, answer_name)},
        {.name = "read_error_in_answer_is_check_failed",
         .judge = e,
         .only_on = System::posix,
         .output = "42\n",
         .arguments = std::vector<std::string>{input_name, output_name, "/proc/self/mem"},
         .status = 6,
         .standard_error = log_line(checker_error, read_error, "/proc/self/mem")},
        {.name = "usage_with_one_argument", .judge = e, .arguments = std::vector<std::string>{input_name},
         .status = 6, .standard_error = log_line(checker_error, usage(e))},
        {.name = "usage_with_a_result_file",
         .judge = e,
         .arguments = std::vector<std::string>{input_name, output_name, answer_name, "result.txt"},
         .status = 6,
         .standard_error = log_line(checker_error, usage(e))},
        // The log is the judge's, the verdict the exit status: a log that
        // cannot be written changes nothing.
        {.name = "log_that_cannot_be_written_leaves_the_status",
         .judge = e,
         .only_on = System::posix,
         .output = "41\n",
         .error_to = test_support::ErrorTo::pipe_reader_gone,
         .status = 5},

        // Under code page 1252 the output's name "выход" is "?????": an
        // answer of the same bytes is quoted as it is, never taken for the
        // name.
        {.name = "answer_of_a_file_names_bytes_quoted_as_it_is_under_code_page_1252",
         .judge = e,
         .program = Program::tokens,
         .output = "x\n",
         .answer = "?????\n",
         .output_path = "выход",
         .arguments = std::vector<std::string>{input_name, "выход", answer_name},
         .code_page = 1252,
         .status = 5,
         .standard_error = log_line(wrong_answer, name_bytes_quoted)},

        // The verdicts of a jury's own checker.
        {.name = "verdict_checker_presentation_error",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "2\n",
         .output = "half of it\n",
         .status = 4,
         .standard_error = log_line(presentation_error, "half of it")},
        {.name = "verdict_checker_error_is_check_failed",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "5\n",
         .output = "half of it\n",
         .status = 6,
         .standard_error = log_line(checker_error, "half of it")},
        {.name = "invalid_code_is_check_failed",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "3\n",
         .output = "half of it\n",
         .status = 6,
         .standard_error = log_line(checker_error, invalid_verdict)},
        // Partial credit without points has no status of ejudge's: it is
        // check failed, and says why.
        {.name = "partial_credit_without_number_is_check_failed",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "6\n",
         .output = "half of it\n",
         .status = 6,
         .standard_error = log_line(checker_error, unscored_partial_credit + partial_credit(""))},
        {.name = "partial_credit_1_is_check_failed",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "7\n",
         .status = 6,
         .standard_error = log_line(checker_error, unscored_partial_credit + partial_credit("1"))},
        {.name = "partial_credit_minus_134_is_check_failed",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "-128\n",
         .status = 6,
         .standard_error = log_line(checker_error, unscored_partial_credit + partial_credit("-134"))},
        // A score: the points on standard output, exit 0 for full points and
        // 5 for fewer, none included; extra output carries no points.
        {.name = "score_of_full_points_is_accepted_with_its_points",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "score 4 4\n",
         .output = "all of it\n",
         .status = 0,
         .standard_output = "4\n",
         .standard_error = log_line(accepted, "all of it")},
        // Fewer than full points share a wrong answer's status; the log
        // says what was given.
        {.name = "score_below_full_points_is_wrong_answer_with_its_points",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "score 3 4\n",
         .output = "three of four\n",
         .status = 5,
         .standard_output = "3\n",
         .standard_error = log_line(partial_credit("") + test_support::cp866(" (3 из 4)"), "three of four")},
        {.name = "score_of_no_points_is_wrong_answer_with_its_points",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "score 0 4\n",
         .output = "none of it\n",
         .status = 5,
         .standard_output = "0\n",
         .standard_error = log_line(wrong_answer, "none of it")},
        {.name = "score_beside_extra_output_is_presentation_error_without_points",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "score 3 4\n",
         .output = "three of four\nmore\n",
         .status = 4,
         .standard_error = log_line(presentation_error, extra_output)},
        // The token comparison, as ejudge calls it: no flags, so letters
        // compare without regard to case; a missing answer is no empty one.
        {.name = "tokens_accepted_whatever_the_whitespace_and_case",
         .judge = e,
         .program = Program::tokens,
         .output = "  Forty\ttwo\r\n",
         .answer = "forty TWO\n",
         .status = 0,
         .standard_error = log_line(accepted, "")},
        {.name = "tokens_differing_is_wrong_answer",
         .judge = e,
         .program = Program::tokens,
         .output = "forty three\n",
         .answer = "forty two\n",
         .status = 5,
         .standard_error = log_line(wrong_answer, test_support::cp866("лексема 2 (строка 1 вывода, строка 1 ответа): \"three\"") + instead + "\"two\"" + test_support::cp866(", различие в байте 2"))},
        {.name = "tokens_without_answer_is_check_failed",
         .judge = e,
         .program = Program::tokens,
         .output = "forty two\n",
         .arguments = std::vector<std::string>{input_name, output_name},
         .status = 6,
         .standard_error = log_line(checker_error, missing_file + "<answer file>")},
        {.name = "score_beyond_its_maximum_is_check_failed",
         .judge = e,
         .program = Program::verdict_checker,
         .input = "score 5 4\n",
         .output = "too much\n",
         .status = 6,
         .standard_error = log_line(checker_error, bad_score + "5" + score_out_of + "4")},
    };
}

std::vector<Row> cms_rows() {
    const Judge c = Judge::cms;
    return {
        {.name = "accepted",
         .judge = c,
         .output = "  0042\r\n",
         .status = 0,
         .standard_output = "1.0\n",
         .standard_error = cms_message("success", log_line(accepted, ""))},
        {.name = "wrong_answer",
         .judge = c,
         .output = "41\n",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(wrong_answer, "41" + instead + "42"))},
        {.name = "extra_output",
         .judge = c,
         .output = "42\n43\n",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(presentation_error, extra_output))},
        {.name = "byte_26_amid_the_output_is_extra_output",
         .judge = c,
         .output = "42\n\x1a" "7",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(presentation_error, extra_output))},
        {.name = "byte_26_closing_the_output_ends_it",
         .judge = c,
         .output = "42\x1a",
         .status = 0,
         .standard_output = "1.0\n",
         .standard_error = cms_message("success", log_line(accepted, ""))},
        {.name = "missing_output",
         .judge = c,
         .output = std::nullopt,
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(presentation_error, missing_file + output_name))},
        {.name = "answer_of_a_file_names_bytes_quoted_as_it_is_under_code_page_1252",
         .judge = c,
         .program = Program::tokens,
         .output = "x\n",
         .answer = "?????\n",
         .output_path = "выход",
         .arguments = std::vector<std::string>{input_name, answer_name, "выход"},
         .code_page = 1252,
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(wrong_answer, name_bytes_quoted))},
        // Without standard output the outcome goes into nothing, as into the
        // null device that stands in for it.
        {.name = "closed_standard_output_takes_the_outcome",
         .judge = c,
         .output = "42\n",
         .output_closed = true,
         .status = 0,
         .standard_error = cms_message("success", log_line(accepted, ""))},
        {.name = "outcome_that_cannot_be_written_is_a_checker_error",
         .judge = c,
         .output = "42\n",
         .output_full = true,
         .status = 1,
         .standard_error = log_line(checker_error, cannot_create + "<standard output>")},
        {.name = "missing_answer_reads_as_empty",
         .judge = c,
         .output = "42\n",
         .answer = std::nullopt,
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(wrong_answer, "42" + instead))},
        // A name is a text from outside: "«" is a code point CMS refuses.
        {.name = "missing_output_named_with_guillemets",
         .judge = c,
         .output = std::nullopt,
         .arguments = std::vector<std::string>{input_name, answer_name, "«вывод».txt"},
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", test_support::feedback_file(presentation_error, missing_file) +
                                                    "\\xC2\\xABвывод\\xC2\\xBB.txt\n")},

        // A checker error: nothing on standard output, a non-zero status,
        // the text on standard error, escaped like any message.
        {.name = "answer_line_over_255_bytes_fails_the_evaluation",
         .judge = c,
         .output = "42\n",
         .answer = line_of_256 + "\n",
         .status = 1,
         .standard_error = log_line(checker_error, long_line, answer_name)},
        {.name = "usage_with_two_arguments",
         .judge = c,
         .arguments = std::vector<std::string>{input_name, answer_name},
         .status = 1,
         .standard_error = log_line(checker_error, usage(c))},
        {.name = "usage_with_a_result_file",
         .judge = c,
         .arguments = std::vector<std::string>{input_name, answer_name, output_name, "result.txt"},
         .status = 1,
         .standard_error = log_line(checker_error, usage(c))},
        // The outcome went out, the message did not: the status fails the
        // evaluation, so the outcome alone is never taken.
        {.name = "message_that_cannot_be_written_fails_the_evaluation",
         .judge = c,
         .only_on = System::posix,
         .output = "42\n",
         .error_to = test_support::ErrorTo::pipe_reader_gone,
         .status = 1,
         .standard_output = "1.0\n"},

        // A jury's comment of any bytes: NUL, "«", a byte that is no UTF-8,
        // a control byte, DEL and a backslash, each as \xNN; Cyrillic and a
        // character beyond the first 65536 as they are.
        {.name = "comment_bytes_that_cms_refuses_are_escaped",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "1\n",
         .output = std::string("a\0b", 3) + "«\xFF\t\x7F\\Ж😀\n",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", test_support::feedback_file(wrong_answer, "") +
                                                    " a\\x00b\\xC2\\xAB\\xFF\\x09\\x7F\\x5CЖ😀\n")},
        {.name = "verdict_checker_presentation_error",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "2\n",
         .output = "half of it\n",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(presentation_error, "half of it"))},
        {.name = "invalid_code_fails_the_evaluation",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "4\n",
         .status = 1,
         .standard_error = log_line(checker_error, invalid_verdict)},
        // Partial credit without points: no outcome to give, a checker error
        // that says so.
        {.name = "partial_credit_without_number_fails_the_evaluation",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "6\n",
         .status = 1,
         .standard_error = log_line(checker_error, unscored_partial_credit + partial_credit(""))},
        {.name = "partial_credit_minus_7_fails_the_evaluation",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "-1\n",
         .status = 1,
         .standard_error = log_line(checker_error, unscored_partial_credit + partial_credit("-7"))},
        // A score: the outcome points / maximum, "translate:partial" between
        // none and full points; extra output carries no points.
        // The token comparison, as CMS calls it.
        {.name = "tokens_accepted_is_one",
         .judge = c,
         .program = Program::tokens,
         .output = "forty two\n",
         .answer = "FORTY two\n",
         .status = 0,
         .standard_output = "1.0\n",
         .standard_error = cms_message("success", log_line(accepted, ""))},
        {.name = "tokens_differing_is_zero",
         .judge = c,
         .program = Program::tokens,
         .output = "forty three\n",
         .answer = "forty two\n",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(wrong_answer, test_support::cp866("лексема 2 (строка 1 вывода, строка 1 ответа): \"three\"") + instead + "\"two\"" + test_support::cp866(", различие в байте 2")))},
        {.name = "score_below_full_points_is_its_share",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "score 3 4\n",
         .output = "three of four\n",
         .status = 0,
         .standard_output = "0.75\n",
         .standard_error =
             cms_message("partial", log_line(partial_credit("") + test_support::cp866(" (3 из 4)"), "three of four"))},
        {.name = "score_of_full_points_is_one",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "score 4 4\n",
         .output = "all of it\n",
         .status = 0,
         .standard_output = "1.0\n",
         .standard_error = cms_message("success", log_line(accepted, "all of it"))},
        {.name = "score_of_no_points_is_zero",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "score 0 4\n",
         .output = "none of it\n",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(wrong_answer, "none of it"))},
        // A quotient that rounds up to 1 would be the whole score: fewer
        // points are the largest outcome below it.
        {.name = "score_one_point_short_of_a_huge_maximum_is_below_one",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "score 4611686018427387903 4611686018427387904\n",
         .output = "almost\n",
         .status = 0,
         .standard_output = "0.9999999999999999\n",
         .standard_error = cms_message(
             "partial", log_line(partial_credit("") + test_support::cp866(" (4611686018427387903 из 4611686018427387904)"),
                                 "almost"))},
        {.name = "score_of_a_third_is_the_shortest_real_of_it",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "score 1 3\n",
         .output = "a third\n",
         .status = 0,
         .standard_output = "0.3333333333333333\n",
         .standard_error =
             cms_message("partial", log_line(partial_credit("") + test_support::cp866(" (1 из 3)"), "a third"))},
        {.name = "score_beside_extra_output_is_zero",
         .judge = c,
         .program = Program::verdict_checker,
         .input = "score 3 4\n",
         .output = "three of four\nmore\n",
         .status = 0,
         .standard_output = "0.0\n",
         .standard_error = cms_message("wrong", log_line(presentation_error, extra_output))},
    };
}

// --- The run ---------------------------------------------------------------

// A file of the judge's that nobody may write.
void read_only_file(const fs::path& path, const std::string& bytes) {
    ASSERT_TRUE(test_support::write_file(path, bytes)) << path;
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// CMS takes the outcome as a real from 0.0 to 1.0 on the first line.
void expect_outcome_is_a_real(const std::string& standard_output) {
    const std::string line = standard_output.substr(0, standard_output.find('\n'));
    char* end = nullptr;
    const double outcome = std::strtod(line.c_str(), &end);
    EXPECT_TRUE(!line.empty() && end == line.c_str() + line.size() && outcome >= 0.0 && outcome <= 1.0)
        << "outcome line \"" << line << "\"";
}

// Where CMS would refuse the evaluation for a stream's bytes: the first byte
// that is no UTF-8 or starts a control character other than the line feed,
// DEL, or a code point from U+0080 to U+00BF; npos when it takes them all.
std::size_t refused_by_cms(const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                          : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || at + length > bytes.size()) return at;
        unsigned point = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0u) != 0x80u) return at;
            point = (point << 6) | (next & 0x3Fu);
        }
        if ((point < 0x20 && point != '\n') || (point >= 0x7F && point <= 0xBF)) return at;
        at += length;
    }
    return std::string::npos;
}

class JudgeRun : public ::testing::TestWithParam<Row> {};

TEST_P(JudgeRun, GivesExactReport) {
    const Row& row = GetParam();
    const test_support::InLanguage language_of_row(row.language);
    const std::string program = program_path(row.judge, row.program);
    if (!test_support::row_runs_on(row.only_on, test_support::system_of(program)))
        GTEST_SKIP() << "a case of the other system";
    test_support::Folder folder;
    if (row.input) read_only_file(folder / input_name, *row.input);
    if (row.output) read_only_file(folder / row.output_path, *row.output);
    if (row.answer) read_only_file(folder / row.answer_path, *row.answer);
    const fs::perms read_and_enter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder.path(), read_and_enter);

    test_support::RunOptions options{.arguments = row.arguments.value_or(judge_arguments(row.judge)),
                                     .folder = folder.path()};
    options.program = program;
    options.unprivileged = true;
    options.error_to = row.error_to;
    options.output_closed = row.output_closed;
    options.output_full = row.output_full;
    if (row.code_page != 0 && test_support::system_of(program) == System::windows) {
        options.environment = test_support::code_page_environment(row.code_page);
        ASSERT_FALSE(options.environment.empty()) << "no locale for code page " << row.code_page;
    }
    if (english_build(row.judge, row.program)) {
        options.unset.push_back("CHECKER_LANGUAGE");
    } else {
        test_support::ask_for_language(row.language, options.environment, options.unset);
    }
    const test_support::RunResult run = test_support::run_checker(options);
    // The folder is removed with its files.
    fs::permissions(folder.path(), fs::perms::all);

    EXPECT_EQ(test_support::exit_status(row.status), run.status()) << "exit status";
    EXPECT_PRED_FORMAT2(same_bytes, row.standard_output, run.standard_output) << "standard output";
    EXPECT_PRED_FORMAT2(same_bytes, row.standard_error, run.standard_error) << "standard error";
    if (row.judge == Judge::cms && row.status == 0 && !row.output_closed) expect_outcome_is_a_real(run.standard_output);
    if (row.judge == Judge::cms) {
        EXPECT_EQ(refused_by_cms(run.standard_error), std::string::npos) << "a byte that CMS refuses on standard error";
    }
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Ejudge, JudgeRun, ejudge_rows, [](const auto& info) { return info.param.name; });
INSTANTIATE_IN_BOTH_LANGUAGES(Cms, JudgeRun, cms_rows, [](const auto& info) { return info.param.name; });

// In a console window the reports in UTF-8 show their characters, as the
// checker's own console texts do. Under Wine a terminal is a console, which
// Wine writes in the locale's UTF-8 among sequences of its own.
TEST(JudgeConsole, ShowsTheReportInItsCharacters) {
    for (Judge judge : {Judge::ejudge, Judge::cms}) {
        const std::string program = program_path(judge, Program::comparator);
        if (test_support::system_of(program) != System::windows) GTEST_SKIP() << "a console window of Windows";
        test_support::Folder folder;
        ASSERT_TRUE(test_support::write_file(folder / input_name, "6 7\n"));
        ASSERT_TRUE(test_support::write_file(folder / output_name, "41\n"));
        ASSERT_TRUE(test_support::write_file(folder / answer_name, "42\n"));
        test_support::RunOptions options{.arguments = judge_arguments(judge),
                                         .folder = folder.path(),
                                         .environment = test_support::code_page_environment(1252),
                                         .error_to = test_support::ErrorTo::terminal,
                                         .program = program};
        ASSERT_FALSE(options.environment.empty()) << "no locale for code page 1252";
        const test_support::RunResult run = test_support::run_checker(options);
        const std::string line = log_line(wrong_answer, "41" + instead + "42");
        EXPECT_NE(run.standard_error.find(line.substr(0, line.size() - 1)), std::string::npos)
            << (judge == Judge::ejudge ? "ejudge: " : "CMS: ") << test_support::escaped(run.standard_error);
    }
}

}  // namespace
