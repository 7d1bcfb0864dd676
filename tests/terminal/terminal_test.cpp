// The console as a person sees it: the built checker runs with its standard
// error on a pseudo-terminal in raw mode (so that the bytes arrive as they
// were written) or on a pipe, in an environment of the row's choosing, and
// what arrives is compared byte for byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/checker_texts.h"
#include "support/cp866.h"
#include "support/same_bytes.h"

namespace {

using test_support::cp866;
using test_support::same_bytes;
namespace fs = std::filesystem;

enum class Console { terminal, pipe };

struct Case {
    std::string name;
    Console console = Console::terminal;
    std::vector<std::string> environment = {"TERM=xterm", "LC_ALL=C"};
    std::optional<std::string> output = std::nullopt;  // none: there is no output file
    std::string answer = "42\n";
    std::vector<std::string> arguments = {"input.txt", "output.txt", "answer.txt"};
    int status = 0;
    std::string seen;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

std::string checker_path() {
    const char* chosen = std::getenv("CHECKER_EXE");
    return fs::absolute(chosen != nullptr && *chosen != '\0' ? chosen : CHECKER_PATH).string();
}

// Everything that arrives on `descriptor` until the other side is gone; a
// pseudo-terminal says so with EIO once the checker has ended.
std::string drain(int descriptor) {
    std::string all;
    char block[4096];
    for (;;) {
        pollfd wanted{descriptor, POLLIN, 0};
        if (poll(&wanted, 1, 10000) <= 0) return all + "[nothing more for 10 s]";
        const ssize_t got = read(descriptor, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return all;
        all.append(block, static_cast<std::size_t>(got));
    }
}

struct Seen {
    int status = -1;
    std::string console;
};

// Runs the checker in `folder` with standard error (and standard output) on
// a raw pseudo-terminal or a pipe.
Seen run(const Case& row, const fs::path& folder) {
    int reading = -1, writing = -1;
    if (row.console == Console::terminal) {
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&reading, &writing, nullptr, &raw, nullptr) != 0) return {-1, "openpty failed"};
    } else {
        int ends[2];
        if (pipe(ends) != 0) return {-1, "pipe failed"};
        reading = ends[0];
        writing = ends[1];
    }
    std::vector<std::string> argv = {checker_path()};
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
    std::vector<char*> arguments, environment;
    for (auto& word : argv) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<std::string> variables = row.environment;
    for (auto& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writing, 1);
    posix_spawn_file_actions_adddup2(&actions, writing, 2);
    posix_spawn_file_actions_addclose(&actions, writing);
    posix_spawn_file_actions_addclose(&actions, reading);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(writing);
    if (failed != 0) {
        close(reading);
        return {-1, std::string("posix_spawn failed: ") + std::strerror(failed)};
    }
    Seen seen;
    seen.console = drain(reading);
    close(reading);
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    seen.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    return seen;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// --- The table -------------------------------------------------------------

const std::string green = "\x1B[92m";
const std::string cyan = "\x1B[96m";
const std::string red = "\x1B[91m";
const std::string plain = "\x1B[39m";  // colour 7: the terminal's own foreground
const std::string bell = "\a";

using namespace test_support::texts;

const std::string long_answer(256, '7');
const std::string cyrillic_name = "выход.txt";  // UTF-8 bytes, from the command line

std::vector<Case> cases() {
    const std::string ones(100, '1'), twos(200, '2');
    return {
        // Colour on a terminal, in the C locale: code page 866 bytes.
        {.name = "accepted_in_light_green",
         .output = "42\n",
         .seen = green + "ok" + plain + "  \r\n"},
        {.name = "wrong_answer_in_light_red",
         .output = "41\n",
         .status = 1,
         .seen = red + wrong_answer + plain + " 41" + instead + "42 \r\n"},
        {.name = "extra_output_in_light_cyan",
         .output = "42\nmore",
         .status = 2,
         .seen = cyan + presentation_error + plain + " " + extra_output + " \r\n"},
        {.name = "checker_error_in_light_red_rings_bell",
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = red + checker_error + bell + plain + " " + long_line + " (answer.txt) \r\n"},
        {.name = "result_file_leaves_terminal_untouched",
         .output = "41\n",
         .arguments = {"input.txt", "output.txt", "answer.txt", "result.txt"},
         .seen = ""},
        {.name = "no_locale_variables_is_code_page_866",
         .environment = {"TERM=xterm"},
         .output = "41\n",
         .status = 1,
         .seen = red + wrong_answer + plain + " 41" + instead + "42 \r\n"},

        // Colour off, the bell kept.
        {.name = "no_color_keeps_bell",
         .environment = {"TERM=xterm", "LC_ALL=C", "NO_COLOR=1"},
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = checker_error + bell + " " + long_line + " (answer.txt) \r\n"},
        {.name = "empty_no_color_keeps_colour",
         .environment = {"TERM=xterm", "LC_ALL=C", "NO_COLOR="},
         .output = "42\n",
         .seen = green + "ok" + plain + "  \r\n"},
        {.name = "dumb_terminal_keeps_bell",
         .environment = {"TERM=dumb", "LC_ALL=C"},
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = checker_error + bell + " " + long_line + " (answer.txt) \r\n"},

        // A UTF-8 locale: the program's texts converted, outside bytes not.
        {.name = "utf8_on_terminal",
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = "41\n",
         .status = 1,
         .seen = red + "WA Неверный ответ" + plain + " 41 вместо 42 \r\n"},
        {.name = "utf8_through_pipe",
         .console = Console::pipe,
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = "41\n",
         .status = 1,
         .seen = "WA Неверный ответ 41 вместо 42 \r\n"},
        {.name = "checker_error_through_pipe_has_no_bell",
         .console = Console::pipe,
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = "ОШИБКА Слишком длинная строка во входном файле (answer.txt) \r\n"},
        {.name = "lc_all_wins_over_lang",
         .environment = {"TERM=xterm", "LANG=C.UTF-8", "LC_ALL=C"},
         .output = "41\n",
         .status = 1,
         .seen = red + wrong_answer + plain + " 41" + instead + "42 \r\n"},
        {.name = "utf8_file_name_beside_converted_text",
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .arguments = {"input.txt", cyrillic_name, "answer.txt"},
         .status = 2,
         .seen = red + "PE Неверный формат вывода" + plain + " Отсутствует файл " + cyrillic_name + " \r\n"},
        {.name = "utf8_file_name_beside_code_page_866",
         .arguments = {"input.txt", cyrillic_name, "answer.txt"},
         .status = 2,
         .seen = red + presentation_error + plain + " " + missing_file + cyrillic_name + " \r\n"},
        // " " + 100 ones + " вместо " + 146 twos is 255 characters; cut after
        // conversion, the longer UTF-8 " вместо " would leave fewer twos.
        {.name = "comment_line_cut_before_conversion",
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = ones + "\n",
         .answer = twos + "\n",
         .status = 1,
         .seen = red + "WA Неверный ответ" + plain + " " + ones + " вместо " + twos.substr(0, 146)},
    };
}

class TerminalRun : public ::testing::TestWithParam<Case> {};

TEST_P(TerminalRun, shows_exact_bytes) {
    const Case& row = GetParam();
    std::string pattern = (fs::temp_directory_path() / "checker-terminal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    write_file(folder / "input.txt", "");
    write_file(folder / "answer.txt", row.answer);
    if (row.output) write_file(folder / "output.txt", *row.output);

    const Seen seen = run(row, folder);
    EXPECT_EQ(row.status, seen.status);
    EXPECT_PRED_FORMAT2(same_bytes, row.seen, seen.console);
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Table, TerminalRun, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
