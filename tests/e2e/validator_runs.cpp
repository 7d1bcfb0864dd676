// The output validator's table: every row runs the built checker-validator
// once, called as DOMjudge and the problem-package judges call it,
//     checker-validator <input> <answer> <feedback directory>/ [<flags>...] < <output>
// with the output on standard input from a file or a pipe, and, when the
// table runs as root, as an unprivileged user on root-owned 0644 test files.
// It compares byte for byte the exit status, every file in the feedback
// directory, standard error and standard output (always empty).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/checker_texts.h"
#include "support/same_bytes.h"

extern char** environ;

namespace {

using test_support::same_bytes;
using namespace test_support::texts;
namespace fs = std::filesystem;

// How the judge hands the output over.
enum class OutputFrom { file, pipe };

// The system a row is about; the others skip it.
enum class System { any, posix };

const std::string input_name = "input.txt";
const std::string answer_name = "answer.txt";
const std::string output_name = "output.txt";
const std::string feedback_name = "feedback";
const std::vector<std::string> judge_arguments = {input_name, answer_name, feedback_name + "/"};

// A row lists what differs from a judge's run on input "6 7", answer 42 and
// an empty output given through a file, into an empty feedback directory
// that the validator may write in.
struct Row {
    std::string name;
    System only_on = System::any;
    OutputFrom output_from = OutputFrom::file;
    std::string output = "";
    // With OutputFrom::file: what standard input is opened from.
    std::string output_path = output_name;
    std::optional<std::string> input = "6 7\n";
    std::optional<std::string> answer = "42\n";
    std::string answer_path = answer_name;
    std::vector<std::string> arguments = judge_arguments;
    bool feedback_writable = true;
    int status = 0;
    // Every file in the feedback directory after the run, by name.
    std::map<std::string, std::string> feedback = {};
    std::string console = "";
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// --- The validator's texts ---------------------------------------------------

// The feedback files are UTF-8; the console, in the C locale of the table,
// is code page 866.
std::map<std::string, std::string> judge_message(const std::string& utf8) { return {{"judgemessage.txt", utf8}}; }
std::map<std::string, std::string> judge_error(const std::string& utf8) { return {{"judgeerror.txt", utf8}}; }

std::string console(const std::string& verdict, const std::string& comment) {
    return verdict + " " + comment + " \r\n";
}

std::string validator_path() {
    const char* chosen = std::getenv("CHECKER_VALIDATOR_EXE");
    return fs::absolute(chosen != nullptr && *chosen != '\0' ? chosen : CHECKER_VALIDATOR_PATH).string();
}

// The usage text names the validator's own file.
std::string usage_console() {
    return console(checker_error, usage_head + "\r\n" + fs::path(validator_path()).filename().string() +
                                      " <input file> <answer file> <feedback directory> [<flags>...] < <output file>");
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
         .feedback = judge_message("ok")},
        {.name = "accepted_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "  0042\r\n",
         .status = 42,
         .feedback = judge_message("ok")},
        {.name = "flags_appended_are_ignored",
         .output_from = OutputFrom::pipe,
         .output = "42\n",
         .arguments = {input_name, answer_name, feedback_name + "/", "case_sensitive", "space_change_sensitive",
                       "float_tolerance", "1e-6"},
         .status = 42,
         .feedback = judge_message("ok")},
        {.name = "feedback_directory_without_separator",
         .output = "42\n",
         .arguments = {input_name, answer_name, feedback_name},
         .status = 42,
         .feedback = judge_message("ok")},
        {.name = "missing_input_changes_nothing",
         .output = "42\n",
         .input = std::nullopt,
         .status = 42,
         .feedback = judge_message("ok")},
        {.name = "blanks_past_many_blocks_accepted_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "42\n" + window_of_blanks + "\r\n",
         .status = 42,
         .feedback = judge_message("ok")},
        {.name = "byte_26_ends_output_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "42\n\x1a" "7",
         .status = 42,
         .feedback = judge_message("ok")},

        // Rejected: 43, with the verdict and the comment for the jury.
        {.name = "wrong_answer_from_file",
         .output = "41\n",
         .status = 43,
         .feedback = judge_message("WA Неверный ответ 41 вместо 42")},
        {.name = "wrong_answer_from_pipe",
         .output_from = OutputFrom::pipe,
         .output = "41\n",
         .status = 43,
         .feedback = judge_message("WA Неверный ответ 41 вместо 42")},
        {.name = "extra_output",
         .output = "42\n43\n",
         .status = 43,
         .feedback = judge_message("PE Неверный формат вывода Лишняя информация в выходном файле")},
        {.name = "extra_output_past_a_mapped_window",
         .output = "42\n" + window_of_blanks + "7",
         .status = 43,
         .feedback = judge_message("PE Неверный формат вывода Лишняя информация в выходном файле")},
        {.name = "missing_answer_reads_as_empty",
         .output = "42\n",
         .answer = std::nullopt,
         .status = 43,
         .feedback = judge_message("WA Неверный ответ 42 вместо ")},
        {.name = "output_line_over_255_bytes",
         .output_from = OutputFrom::pipe,
         .output = line_of_256 + "\n",
         .status = 43,
         .feedback = judge_message("PE Неверный формат вывода Слишком длинная строка во входном файле")},

        // Judge errors: 1, with the text in judgeerror.txt and on the console.
        // A name from the command line goes as it is, beside converted texts.
        {.name = "answer_line_over_255_bytes",
         .only_on = System::posix,
         .output = "42\n",
         .answer = line_of_256 + "\n",
         .answer_path = "ответ.txt",
         .arguments = {input_name, "ответ.txt", feedback_name + "/"},
         .status = 1,
         .feedback = judge_error("ОШИБКА Слишком длинная строка во входном файле (ответ.txt)"),
         .console = console(checker_error, long_line + " (ответ.txt)")},
        {.name = "read_error_in_output",
         .only_on = System::posix,
         .output_path = feedback_name,
         .status = 1,
         .feedback = judge_error("ОШИБКА Ошибка чтения файла"),
         .console = console(checker_error, read_error)},
        {.name = "read_error_in_answer",
         .only_on = System::posix,
         .output = "42\n",
         .answer = std::nullopt,
         .arguments = {input_name, "/proc/self/mem", feedback_name + "/"},
         .status = 1,
         .feedback = judge_error("ОШИБКА Ошибка чтения файла (/proc/self/mem)"),
         .console = console(checker_error, read_error + " (/proc/self/mem)")},
        {.name = "judge_message_that_cannot_be_written",
         .output = "42\n",
         .feedback_writable = false,
         .status = 1,
         .console = console(checker_error, cannot_create + feedback_name + "/judgemessage.txt")},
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
    };
}

// --- The run ---------------------------------------------------------------

struct Seen {
    std::string status;
    std::string standard_output;
    std::string standard_error;
};

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file of the feedback directory, one "name = bytes" a line.
std::string feedback_files(const std::map<std::string, std::string>& files) {
    std::string all;
    for (const auto& [name, bytes] : files) all += name + " = " + bytes + "\n";
    return all;
}

std::string feedback_files(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename().string()] = file_bytes(entry.path());
    }
    return feedback_files(files);
}

// Runs the validator in `folder` with standard input from `stdin_path` or,
// when it is empty, from a pipe fed with `piped`.
// TODO(launcher): the one launcher of tests/support in place of this.
Seen run_validator(const fs::path& folder, const std::vector<std::string>& arguments,
                   const std::string& stdin_path, const std::string& piped) {
    std::vector<std::string> argv;
    if (geteuid() == 0) argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    // $CHECKER_PREFIX, for instance "wine", before the validator.
    std::istringstream prefix(std::getenv("CHECKER_PREFIX") != nullptr ? std::getenv("CHECKER_PREFIX") : "");
    for (std::string word; prefix >> word;) argv.push_back(word);
    argv.push_back(validator_path());
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (auto& word : argv) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    int feed[2] = {-1, -1};
    if (stdin_path.empty() && ::pipe(feed) != 0) return {"pipe failed", "", ""};
    const fs::path out = folder / "standard_output", err = folder / "standard_error";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdin_path.empty()) {
        posix_spawn_file_actions_adddup2(&actions, feed[0], 0);
        posix_spawn_file_actions_addclose(&actions, feed[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, (folder / stdin_path).c_str(), O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (stdin_path.empty()) {
        ::close(feed[0]);
        // The validator may stop reading early; the rest is not its business.
        ::signal(SIGPIPE, SIG_IGN);
        std::thread writer([&] {
            for (std::size_t done = 0; done < piped.size();) {
                const ssize_t wrote = ::write(feed[1], piped.data() + done, piped.size() - done);
                if (wrote < 0 && errno == EINTR) continue;
                if (wrote <= 0) break;
                done += static_cast<std::size_t>(wrote);
            }
            ::close(feed[1]);
        });
        writer.join();
    }
    if (failed != 0) return {"could not start: " + std::string(std::strerror(failed)), "", ""};
    int wait_status = 0;
    ::waitpid(child, &wait_status, 0);
    std::string status = WIFEXITED(wait_status) ? "exit status " + std::to_string(WEXITSTATUS(wait_status))
                                                 : "ended with wait status " + std::to_string(wait_status);
    return {status, file_bytes(out), file_bytes(err)};
}

// A file the judge owns, that every user may read.
void judge_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
}

class ValidatorRun : public ::testing::TestWithParam<Row> {};

TEST_P(ValidatorRun, gives_exact_report) {
    const Row& row = GetParam();
    const bool windows = fs::path(validator_path()).extension() == ".exe";
    if (row.only_on == System::posix && windows) GTEST_SKIP() << "a case of POSIX systems";
    std::string pattern = (fs::temp_directory_path() / "validator-e2e-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    fs::permissions(folder, fs::perms::all);
    if (row.input) judge_file(folder / input_name, *row.input);
    if (row.answer) judge_file(folder / row.answer_path, *row.answer);
    judge_file(folder / output_name, row.output);
    fs::create_directory(folder / feedback_name);
    fs::permissions(folder / feedback_name, row.feedback_writable ? fs::perms::all
                                                                  : fs::perms::owner_read | fs::perms::owner_exec |
                                                                        fs::perms::others_read |
                                                                        fs::perms::others_exec);

    const Seen seen = run_validator(folder, row.arguments,
                                    row.output_from == OutputFrom::file ? row.output_path : "", row.output);

    EXPECT_EQ("exit status " + std::to_string(row.status), seen.status) << "exit status";
    EXPECT_PRED_FORMAT2(same_bytes, feedback_files(row.feedback), feedback_files(folder / feedback_name))
        << "files in the feedback directory";
    EXPECT_PRED_FORMAT2(same_bytes, row.console, seen.standard_error) << "standard error (the console)";
    EXPECT_PRED_FORMAT2(same_bytes, "", seen.standard_output) << "standard output";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Table, ValidatorRun, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
