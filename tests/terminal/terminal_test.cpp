// The console as a person sees it: the built checker runs with its standard
// error on a pseudo-terminal in raw mode (so that the bytes arrive as they
// were written) or on a pipe, in an environment of the row's choosing, and
// what arrives is compared byte for byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using namespace test_support;
using namespace test_support::palette;
using namespace test_support::texts;

struct Case {
    std::string name;
    ErrorTo console = ErrorTo::terminal;
    std::vector<std::string> environment = {"TERM=xterm", "LC_ALL=C"};
    std::optional<std::string> output = std::nullopt;  // none: there is no output file
    std::string answer = "42\n";
    std::vector<std::string> arguments = {input_name, output_name, answer_name};
    bool validator = false;  // the output validator, the output on its standard input
    int status = 0;
    std::string seen;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// --- The table -------------------------------------------------------------

const std::string long_answer(256, '7');
const std::string cyrillic_name = "выход.txt";  // UTF-8 bytes, from the command line

std::vector<Case> cases() {
    const std::string ones(100, '1'), twos(200, '2');
    const std::string too_long = named(long_line, answer_name);
    return {
        // Colour on a terminal, in the C locale: code page 866 bytes.
        {.name = "accepted_in_light_green",
         .output = "42\n",
         .seen = terminal_line(light_green, accepted, "")},
        {.name = "wrong_answer_in_light_red",
         .output = "41\n",
         .status = 1,
         .seen = terminal_line(light_red, wrong_answer, "41" + instead + "42")},
        {.name = "extra_output_in_light_cyan",
         .output = "42\nmore",
         .status = 2,
         .seen = terminal_line(light_cyan, presentation_error, extra_output)},
        {.name = "checker_error_in_light_red_rings_bell",
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = terminal_line(light_red, checker_error + bell, too_long)},
        {.name = "result_file_leaves_terminal_untouched",
         .output = "41\n",
         .arguments = {input_name, output_name, answer_name, result_name},
         .seen = ""},
        {.name = "no_locale_variables_is_code_page_866",
         .environment = {"TERM=xterm"},
         .output = "41\n",
         .status = 1,
         .seen = terminal_line(light_red, wrong_answer, "41" + instead + "42")},

        // Colour off, the bell kept.
        {.name = "no_color_keeps_bell",
         .environment = {"TERM=xterm", "LC_ALL=C", "NO_COLOR=1"},
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = console_line(checker_error + bell, too_long)},
        {.name = "empty_no_color_keeps_colour",
         .environment = {"TERM=xterm", "LC_ALL=C", "NO_COLOR="},
         .output = "42\n",
         .seen = terminal_line(light_green, accepted, "")},
        {.name = "dumb_terminal_keeps_bell",
         .environment = {"TERM=dumb", "LC_ALL=C"},
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = console_line(checker_error + bell, too_long)},

        // A UTF-8 locale: the program's texts converted, outside bytes not.
        {.name = "utf8_on_terminal",
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = "41\n",
         .status = 1,
         .seen = utf8(terminal_line(light_red, wrong_answer, "41" + instead + "42"))},
        {.name = "utf8_through_pipe",
         .console = ErrorTo::pipe,
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = "41\n",
         .status = 1,
         .seen = utf8(console_line(wrong_answer, "41" + instead + "42"))},
        {.name = "checker_error_through_pipe_has_no_bell",
         .console = ErrorTo::pipe,
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = "42\n",
         .answer = long_answer,
         .status = 5,
         .seen = utf8(console_line(checker_error, too_long))},
        {.name = "lc_all_wins_over_lang",
         .environment = {"TERM=xterm", "LANG=C.UTF-8", "LC_ALL=C"},
         .output = "41\n",
         .status = 1,
         .seen = terminal_line(light_red, wrong_answer, "41" + instead + "42")},
        {.name = "utf8_file_name_beside_converted_text",
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .arguments = {input_name, cyrillic_name, answer_name},
         .status = 2,
         .seen = terminal_line(light_red, utf8(presentation_error), utf8(missing_file) + cyrillic_name)},
        {.name = "utf8_file_name_beside_code_page_866",
         .arguments = {input_name, cyrillic_name, answer_name},
         .status = 2,
         .seen = terminal_line(light_red, presentation_error, missing_file + cyrillic_name)},
        // " " + 100 ones + " вместо " + 146 twos is 255 characters; cut after
        // conversion, the longer UTF-8 " вместо " would leave fewer twos.
        {.name = "comment_line_cut_before_conversion",
         .environment = {"TERM=xterm", "LC_ALL=C.UTF-8"},
         .output = ones + "\n",
         .answer = twos + "\n",
         .status = 1,
         .seen = utf8(terminal_line(light_red, wrong_answer, ones + instead + twos))},

        // The output validator's judge error rings the bell as the checker's does.
        {.name = "validator_checker_error_rings_bell",
         .answer = long_answer,
         .arguments = {input_name, answer_name, "."},
         .validator = true,
         .status = 1,
         .seen = terminal_line(light_red, checker_error + bell, too_long)},
    };
}

class TerminalRun : public ::testing::TestWithParam<Case> {};

TEST_P(TerminalRun, ShowsExactBytes) {
    const Case& row = GetParam();
    Folder folder;
    write_file(folder / input_name, "");
    write_file(folder / answer_name, row.answer);
    if (row.output) write_file(folder / output_name, *row.output);

    const RunResult run =
        run_checker({.arguments = row.arguments,
                     .folder = folder.path(),
                     .inherit_environment = false,
                     .environment = row.environment,
                     .error_to = row.console,
                     .program = row.validator ? program_path("CHECKER_VALIDATOR_EXE", CHECKER_VALIDATOR_PATH) : ""});
    EXPECT_EQ(exit_status(row.status), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, row.seen, run.standard_error);
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output);
}

INSTANTIATE_TEST_SUITE_P(Table, TerminalRun, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
