// The output validator's table: every row runs the built checker-validator
// once, called as DOMjudge and the problem-package judges call it,
//     checker-validator <input> <answer> <feedback directory>/ [<flags>...] < <output>
// with the output on standard input from a file or a pipe, and, when the
// table runs as root, as an unprivileged user on root-owned 0644 test files.
// It compares byte for byte the exit status, every file in the feedback
// directory, standard error and standard output (always empty).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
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
using test_support::input_name;
using test_support::judge_error;
using test_support::judge_error_name;
using test_support::judge_message;
using test_support::judge_message_name;
using test_support::output_name;
using test_support::same_bytes;
using test_support::System;
using namespace test_support::texts;
namespace fs = std::filesystem;

// How the judge hands the output over.
enum class OutputFrom { file, pipe, slow_nonblocking_pipe, closed };

const std::string feedback_name = "feedback";
const std::vector<std::string> judge_arguments = {input_name, answer_name, feedback_name + "/"};
// In an argument, stands for the test's folder as Wine names it: the drive
// Z: is the root of the file system.
const std::string wine_folder = "<wine folder>";

// A row lists what differs from a judge's run on input "6 7", answer 42 and
// an empty output given through a file, into an empty feedback directory
// that the validator may write in.
struct Row {
    std::string name;
    System only_on = System::any;
    OutputFrom output_from = OutputFrom::file;
    std::string output = "";
    // With OutputFrom::file: what standard input is opened from, and how
    // much of it the judge read before the validator started.
    std::string output_path = output_name;
    std::int64_t output_read = 0;
    std::optional<std::string> input = "6 7\n";
    std::optional<std::string> answer = "42\n";
    std::string answer_path = answer_name;
    std::vector<std::string> arguments = judge_arguments;
    std::string feedback_folder = feedback_name;
    // When not empty: a symbolic link of this name to the feedback folder.
    std::string feedback_link = "";
    // The folder the validator starts in, within the test's folder.
    std::string working_folder = ".";
    // On Windows under Wine: the ANSI code page the validator runs with.
    unsigned code_page = 0;
    bool feedback_writable = true;
    // Symbolic links in the feedback directory before the run: name, target.
    std::map<std::string, std::string> links = {};
    // Folders in the feedback directory before the run.
    std::vector<std::string> folders_in_feedback = {};
    int status = 0;
    // Every file in the feedback directory after the run, by name.
    test_support::FeedbackFiles feedback = {};
    std::string console = "";
    test_support::Language language = test_support::Language::russian;  // set by in_language
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// --- The validator's reports -------------------------------------------------

std::string validator_path() { return test_support::program_path("CHECKER_VALIDATOR_EXE", CHECKER_VALIDATOR_PATH); }

const test_support::FeedbackFiles accepted = judge_message(test_support::texts::accepted, "");

// The console of a judge error: code page 866 in the table's C locale.
std::string error_console(const std::string& comment) { return test_support::console_line(checker_error, comment); }

// The usage text names the validator's own file.
std::string usage_console() {
    return error_console(test_support::validator_usage(fs::path(validator_path()).filename().string()));
}

const std::string window_of_blanks(3 << 20, ' ');
const std::string line_of_256(256, '1');

// --- The table -------------------------------------------------------------

std::vector<Row> rows() {
    return {
        // Accepted, as each kind of judge hands the output over.
        {.name = "accepted_from_file",
         .output = "  0042\r\n",
         .status = 42,
         .feedback = accepted},
        {.name = "accepted_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "  0042\r\n",
         .status = 42,
         .feedback = accepted},
        {.name = "flags_appended_are_ignored",
         .output_from = OutputFrom::pipe,
         .output = "42\n",
         .arguments = {input_name, answer_name, feedback_name + "/", "case_sensitive", "space_change_sensitive",
                       "float_tolerance", "1e-6"},
         .status = 42,
         .feedback = accepted},
        {.name = "feedback_directory_without_separator",
         .output = "42\n",
         .arguments = {input_name, answer_name, feedback_name},
         .status = 42,
         .feedback = accepted},
        {.name = "missing_input_changes_nothing",
         .output = "42\n",
         .input = std::nullopt,
         .status = 42,
         .feedback = accepted},
        {.name = "blanks_past_many_blocks_accepted_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "42\n" + window_of_blanks + "\r\n",
         .status = 42,
         .feedback = accepted},
        // Only a byte 26 that closes the output ends it.
        {.name = "byte_26_closing_output_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "42\n\x1a",
         .status = 42,
         .feedback = accepted},

        // Rejected: 43, with the verdict and the comment for the jury.
        {.name = "wrong_answer_from_file",
         .output = "41\n",
         .status = 43,
         .feedback = judge_message(wrong_answer, "41" + instead + "42")},
        // A judge may leave the pipe not to block: the validator waits for
        // the output as a blocking read would, and never takes "no bytes
        // yet" for a read error.
        {.name = "accepted_from_late_nonblocking_pipe",
         .only_on = System::posix,
         .output_from = OutputFrom::slow_nonblocking_pipe,
         .output = "42\n",
         .status = 42,
         .feedback = accepted},
        // The folder's name has no form in the ANSI code page; its files are
        // written in it all the same.
        {.name = "cyrillic_feedback_folder_under_code_page_1252",
         .only_on = System::windows,
         .output = "41\n",
         .arguments = {input_name, answer_name, "отзыв/"},
         .feedback_folder = "отзыв",
         .code_page = 1252,
         .status = 43,
         .feedback = judge_message(wrong_answer, "41" + instead + "42")},
        {.name = "wrong_answer_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "41\n",
         .status = 43,
         .feedback = judge_message(wrong_answer, "41" + instead + "42")},
        // Started without standard input, the validator has no output to
        // judge: neither the input file, which would otherwise take
        // descriptor 0, nor the empty /dev/null put there is one.
        {.name = "closed_standard_input_is_a_judge_error",
         .output_from = OutputFrom::closed,
         .input = "42\n",
         .answer = "",
         .status = 1,
         .feedback = judge_error(open_error + "<standard input>"),
         .console = error_console(open_error + "<standard input>")},
        {.name = "extra_output",
         .output = "42\n43\n",
         .status = 43,
         .feedback = judge_message(presentation_error, extra_output)},
        {.name = "byte_26_amid_output_from_pipe_is_extra_output",
         .output_from = OutputFrom::pipe,
         .output = "42\n\x1a" "7",
         .status = 43,
         .feedback = judge_message(presentation_error, extra_output)},
        {.name = "extra_output_past_a_mapped_window",
         .output = "42\n" + window_of_blanks + "7",
         .status = 43,
         .feedback = judge_message(presentation_error, extra_output)},
        {.name = "missing_answer_reads_as_empty",
         .output = "42\n",
         .answer = std::nullopt,
         .status = 43,
         .feedback = judge_message(wrong_answer, "42" + instead)},
        {.name = "output_line_over_255_bytes",
         .output_from = OutputFrom::pipe,
         .output = line_of_256 + "\n",
         .status = 43,
         .feedback = judge_message(presentation_error, long_line)},

        // Judge errors: 1, with the text in judgeerror.txt and on the console.
        // A name from the command line goes as it is, beside converted texts.
        {.name = "answer_line_over_255_bytes",
         .only_on = System::posix,
         .output = "42\n",
         .answer = line_of_256 + "\n",
         .answer_path = "ответ.txt",
         .arguments = {input_name, "ответ.txt", feedback_name + "/"},
         .status = 1,
         .feedback = judge_error(long_line, "ответ.txt"),
         .console = error_console(test_support::named(long_line, "ответ.txt"))},
        {.name = "read_error_in_output",
         .only_on = System::posix,
         .output_path = feedback_name,
         .status = 1,
         .feedback = judge_error(read_error),
         .console = error_console(read_error)},
        {.name = "read_error_in_answer",
         .only_on = System::posix,
         .output = "42\n",
         .answer = std::nullopt,
         .arguments = {input_name, "/proc/self/mem", feedback_name + "/"},
         .status = 1,
         .feedback = judge_error(read_error, "/proc/self/mem"),
         .console = error_console(test_support::named(read_error, "/proc/self/mem"))},
        {.name = "judge_message_that_cannot_be_written",
         .output = "42\n",
         .feedback_writable = false,
         .status = 1,
         .console = error_console(cannot_create + feedback_name + "/" + judge_message_name)},
        {.name = "usage_with_two_arguments",
         .output = "42\n",
         .arguments = {input_name, answer_name},
         .status = 1,
         .console = usage_console()},
        {.name = "usage_feedback_directory_missing",
         .output = "42\n",
         .arguments = {input_name, answer_name, "nowhere/"},
         .status = 1,
         .console = usage_console()},

        // Standard input partly read before the validator started (by a
        // wrapper, say): the output is what is left, even in a file large
        // enough to be mapped.
        {.name = "output_partly_read_is_judged_from_where_reading_stopped",
         .output = "7\n42\n" + window_of_blanks,
         .output_read = 2,
         .status = 42,
         .feedback = accepted},

        // Feedback files that are links: never written through. A link to
        // the answer file would have the verdict written over the answer.
        {.name = "judge_message_link_not_followed",
         .only_on = System::posix,
         .output = "42\n",
         .links = {{judge_message_name, "elsewhere.txt"}},
         .status = 1,
         .feedback = {{judge_message_name, "-> elsewhere.txt"},
                      {judge_error_name, test_support::feedback_file(checker_error, cannot_create + feedback_name +
                                                                                        "/" + judge_message_name)}},
         .console = error_console(cannot_create + feedback_name + "/" + judge_message_name)},
        {.name = "judge_error_link_not_followed",
         .only_on = System::posix,
         .output = "42\n",
         .links = {{judge_message_name, "elsewhere.txt"}, {judge_error_name, "other.txt"}},
         .status = 1,
         .feedback = {{judge_message_name, "-> elsewhere.txt"}, {judge_error_name, "-> other.txt"}},
         .console = error_console(cannot_create + feedback_name + "/" + judge_message_name)},

        // The feedback folder's name, joined with its files' by the system's
        // rules.
        {.name = "backslash_is_no_separator_on_posix",
         .only_on = System::posix,
         .output = "42\n",
         .arguments = {input_name, answer_name, "fb\\"},
         .feedback_folder = "fb\\",
         .status = 42,
         .feedback = accepted},
        {.name = "feedback_folder_by_a_link_without_separator",
         .only_on = System::posix,
         .output = "42\n",
         .arguments = {input_name, answer_name, "link"},
         .feedback_link = "link",
         .status = 42,
         .feedback = accepted},
        // The second byte of "ソ" in code page 932 is a backslash, which ends
        // no name.
        {.name = "feedback_folder_ending_in_a_backslash_byte_under_code_page_932",
         .only_on = System::windows,
         .output = "42\n",
         .arguments = {input_name, answer_name, "ソ"},
         .feedback_folder = "ソ",
         .code_page = 932,
         .status = 42,
         .feedback = accepted},
        {.name = "feedback_folder_marked_for_no_length_limit",
         .only_on = System::windows,
         .output = "42\n",
         .arguments = {input_name, answer_name, "\\\\?\\" + wine_folder + "\\" + feedback_name},
         .status = 42,
         .feedback = accepted},
        {.name = "feedback_folder_the_current_folder_of_a_drive",
         .only_on = System::windows,
         .output = "42\n",
         .arguments = {"../" + input_name, "../" + answer_name, "Z:"},
         .working_folder = feedback_name,
         .status = 42,
         .feedback = accepted},
        {.name = "feedback_folder_with_a_trailing_blank_that_windows_drops",
         .only_on = System::windows,
         .output = "42\n",
         .arguments = {input_name, answer_name, feedback_name + " "},
         .status = 42,
         .feedback = accepted},

        // On Windows the names in a feedback file are written from their
        // UTF-16 form, in UTF-8, whatever the ANSI code page; the console,
        // here no console, takes their ANSI bytes.
        {.name = "cyrillic_answer_named_in_utf8_under_code_page_1251",
         .only_on = System::windows,
         .output = "42\n",
         .answer = line_of_256 + "\n",
         .answer_path = "ответ.txt",
         .arguments = {input_name, "ответ.txt", feedback_name + "/"},
         .code_page = 1251,
         .status = 1,
         .feedback = judge_error(long_line, "ответ.txt"),
         .console = error_console(test_support::named(long_line, "\xEE\xF2\xE2\xE5\xF2.txt"))},
        // A character beyond the first 65536 is a pair of UTF-16 units, and
        // one character in UTF-8.
        {.name = "answer_named_beyond_the_first_65536_characters_in_utf8_under_code_page_1252",
         .only_on = System::windows,
         .output = "42\n",
         .answer = line_of_256 + "\n",
         .answer_path = "\U0001F600.txt",
         .arguments = {input_name, "\U0001F600.txt", feedback_name + "/"},
         .code_page = 1252,
         .status = 1,
         .feedback = judge_error(long_line, "\U0001F600.txt"),
         .console = error_console(test_support::named(long_line, "??.txt"))},
        // Both names are "?????.txt" in code page 1252: the message names
        // the answer, the file it is about.
        {.name = "answer_named_not_input_of_the_same_bytes_under_code_page_1252",
         .only_on = System::windows,
         .output = "42\n",
         .answer = line_of_256 + "\n",
         .answer_path = "ответ.txt",
         .arguments = {"вывод.txt", "ответ.txt", feedback_name + "/"},
         .code_page = 1252,
         .status = 1,
         .feedback = judge_error(long_line, "ответ.txt"),
         .console = error_console(test_support::named(long_line, "?????.txt"))},
        // In code page 1252 the input "αβγ" and the feedback folder "абв"
        // are both "???": the feedback files go into the folder that the
        // third argument names, and a message names that folder in its own
        // characters.
        {.name = "feedback_folder_of_the_same_bytes_as_the_input_under_code_page_1252",
         .only_on = System::windows,
         .output = "41\n",
         .input = std::nullopt,
         .arguments = {"αβγ", answer_name, "абв"},
         .feedback_folder = "абв",
         .code_page = 1252,
         .status = 43,
         .feedback = judge_message(wrong_answer, "41" + instead + "42")},
        {.name = "feedback_path_named_in_utf8_beside_an_input_of_the_same_bytes_under_code_page_1252",
         .only_on = System::windows,
         .output = "42\n",
         .input = std::nullopt,
         .arguments = {"αβγ", answer_name, "абв"},
         .feedback_folder = "абв",
         .code_page = 1252,
         .folders_in_feedback = {judge_message_name},
         .status = 1,
         .feedback = {{judge_message_name, "(not a file)"},
                      {judge_error_name,
                       test_support::feedback_file(checker_error, cannot_create) + "абв/" + judge_message_name}},
         .console = error_console(cannot_create + "???" "/" + judge_message_name)},
    };
}

// --- The run ---------------------------------------------------------------

// A file the judge owns, that every user may read.
void judge_file(const fs::path& path, const std::string& bytes) {
    ASSERT_TRUE(test_support::write_file(path, bytes)) << path;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
}

class ValidatorRun : public ::testing::TestWithParam<Row> {};

TEST_P(ValidatorRun, GivesExactReport) {
    const Row& row = GetParam();
    if (!test_support::row_runs_on(row.only_on, test_support::system_of(validator_path())))
        GTEST_SKIP() << "a case of the other system";
    test_support::Folder folder;
    if (row.input) judge_file(folder / input_name, *row.input);
    if (row.answer) judge_file(folder / row.answer_path, *row.answer);
    judge_file(folder / output_name, row.output);
    fs::create_directory(folder / row.feedback_folder);
    for (const auto& [name, target] : row.links) fs::create_symlink(target, folder / row.feedback_folder / name);
    for (const std::string& name : row.folders_in_feedback) fs::create_directory(folder / row.feedback_folder / name);
    if (!row.feedback_link.empty()) fs::create_directory_symlink(row.feedback_folder, folder / row.feedback_link);
    const fs::perms read_and_enter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec;
    fs::permissions(folder / row.feedback_folder, row.feedback_writable ? fs::perms::all : read_and_enter);

    std::string wine_name = "Z:" + folder.path().string();
    std::replace(wine_name.begin(), wine_name.end(), '/', '\\');
    std::vector<std::string> arguments = row.arguments;
    for (std::string& argument : arguments) {
        const std::size_t at = argument.find(wine_folder);
        if (at != std::string::npos) argument.replace(at, wine_folder.size(), wine_name);
    }
    test_support::RunOptions options{.arguments = arguments, .folder = folder / row.working_folder};
    options.program = validator_path();
    options.unprivileged = true;
    if (row.code_page != 0) {
        options.environment = test_support::code_page_environment(row.code_page);
        ASSERT_FALSE(options.environment.empty()) << "the locales for code page " << row.code_page;
    }
    if (row.output_from == OutputFrom::file) {
        options.input_from = test_support::InputFrom::file;
        options.input = (folder / row.output_path).string();
        options.input_read = row.output_read;
    } else if (row.output_from == OutputFrom::pipe || row.output_from == OutputFrom::slow_nonblocking_pipe) {
        options.input_from = row.output_from == OutputFrom::pipe ? test_support::InputFrom::pipe
                                                                 : test_support::InputFrom::slow_pipe;
        options.input = row.output;
    } else {
        options.input_from = test_support::InputFrom::closed;
    }
    const test_support::InLanguage language_of_row(row.language);
    test_support::ask_for_language(row.language, options.environment, options.unset);
    const test_support::RunResult run = test_support::run_checker(options);

    EXPECT_EQ(test_support::exit_status(row.status), run.status()) << "exit status";
    EXPECT_PRED_FORMAT2(same_bytes, test_support::folder_contents(row.feedback),
                        test_support::folder_contents(folder / row.feedback_folder))
        << "files in the feedback directory";
    EXPECT_PRED_FORMAT2(same_bytes, row.console, run.standard_error) << "standard error (the console)";
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output) << "standard output";
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, ValidatorRun, rows, [](const auto& info) { return info.param.name; });

// In a console window a message shows a feedback folder in its own
// characters before the file in it, where its bytes in code page 1252 are
// "???". Under Wine a terminal is a console, which Wine writes in the
// locale's UTF-8 among sequences of its own.
TEST(ValidatorConsole, ShowsTheFeedbackFolderInItsCharacters) {
    if (test_support::system_of(validator_path()) != System::windows) GTEST_SKIP() << "a console window of Windows";
    test_support::Folder folder;
    ASSERT_TRUE(test_support::write_file(folder / input_name, "6 7\n"));
    ASSERT_TRUE(test_support::write_file(folder / answer_name, "42\n"));
    fs::create_directory(folder / "абв");
    fs::permissions(folder / "абв", fs::perms::owner_read | fs::perms::owner_exec);
    test_support::RunOptions options{.arguments = {input_name, answer_name, "абв"},
                                     .folder = folder.path(),
                                     .environment = test_support::code_page_environment(1252),
                                     .input_from = test_support::InputFrom::pipe,
                                     .input = "42\n",
                                     .error_to = test_support::ErrorTo::terminal,
                                     .program = validator_path()};
    ASSERT_FALSE(options.environment.empty()) << "no locale for code page 1252";
    const test_support::RunResult run = test_support::run_checker(options);
    fs::permissions(folder / "абв", fs::perms::all);
    EXPECT_EQ(test_support::exit_status(1), run.status());
    EXPECT_NE(run.standard_error.find("абв/" + judge_message_name), std::string::npos)
        << test_support::escaped(run.standard_error);
}

}  // namespace
