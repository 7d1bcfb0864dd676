// `finish` for every class of verdict code, through a checker of the tests'
// own that ends with the code its input file holds: the description and its
// colour on the console, the result file, and the exit status, which must
// tell a judge what the report tells a person.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

using namespace test_support;
using namespace test_support::palette;
using namespace test_support::texts;

// The tests' own checker: $VERDICT_CHECKER_EXE, or the one this build made.
std::string verdict_checker() { return program_path("VERDICT_CHECKER_EXE", VERDICT_CHECKER_PATH); }

const std::string given_comment = "half of it";

struct Row {
    const char* name;
    int code;
    std::string description;
    std::string colour;  // the escape sequence of the description's colour
    int status;          // the exit status of a report on the console
    std::string comment = given_comment;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row rows[] = {
    {"accepted", 0, accepted, light_green, 0},
    {"wrong_answer", 1, wrong_answer, light_red, 1},
    {"presentation_error", 2, presentation_error, light_red, 2},
    {"code_3_is_invalid", 3, checker_error, light_red, 5, invalid_verdict},
    {"code_4_is_invalid", 4, checker_error, light_red, 5, invalid_verdict},
    {"checker_error", 5, checker_error, light_red, 5},
    {"partial_credit_without_number", 6, partial_credit(""), light_yellow, 6},
    {"partial_credit_1", 7, partial_credit("1"), light_yellow, 7},
    {"partial_credit_121", 127, partial_credit("121"), light_yellow, 127},
    {"partial_credit_minus_7", -1, partial_credit("-7"), light_yellow, 255},
    {"partial_credit_minus_134", -128, partial_credit("-134"), light_yellow, 128},
};

class Finish : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        write_file(folder / input_name, std::to_string(GetParam().code) + "\n");
        write_file(folder / output_name, given_comment + "\n");
    }

    bool checker_error_reported() const { return GetParam().status == 5; }

    Folder folder;
    RunOptions options{.arguments = {input_name, output_name, answer_name},
                       .folder = folder.path(),
                       .program = verdict_checker()};
};

TEST_P(Finish, ReportsOnTheConsoleAndInTheResultFile) {
    const Row& row = GetParam();
    const RunResult console = run_checker(options);
    EXPECT_EQ(exit_status(row.status), console.status()) << "console";
    EXPECT_PRED_FORMAT2(same_bytes, console_line(row.description, row.comment), console.standard_error) << "console";

    options.arguments.push_back(result_name);
    const RunResult result = run_checker(options);
    if (checker_error_reported()) {
        // A checker error goes to the console, and no result file is made.
        EXPECT_EQ(exit_status(5), result.status()) << "result file";
        EXPECT_PRED_FORMAT2(same_bytes, console_line(row.description, row.comment), result.standard_error);
        EXPECT_PRED_FORMAT2(same_file, std::nullopt, read_file(folder / result_name));
    } else {
        EXPECT_EQ(exit_status(0), result.status()) << "result file";
        EXPECT_PRED_FORMAT2(same_bytes, "", result.standard_error) << "console beside the result file";
        EXPECT_PRED_FORMAT2(same_file, result_file(row.code, row.description, row.comment),
                            read_file(folder / result_name));
    }
}

TEST_P(Finish, ColoursTheDescriptionOnATerminal) {
    if (has_prefix()) GTEST_SKIP() << "a pseudo-terminal does not reach through $CHECKER_PREFIX";
    const Row& row = GetParam();
    options.inherit_environment = false;
    options.environment = {"TERM=xterm", "LC_ALL=C"};
    options.error_to = ErrorTo::terminal;
    const RunResult terminal = run_checker(options);
    EXPECT_EQ(exit_status(row.status), terminal.status());
    const std::string tone = checker_error_reported() ? bell : "";
    EXPECT_PRED_FORMAT2(same_bytes, terminal_line(row.colour, row.description + tone, row.comment),
                        terminal.standard_error);
}

// finish_with_score: partial credit numbered by the points, and under it,
// as under full points, extra output after the values is a presentation
// error.
TEST(FinishWithScore, ReportsPointsUnlessTheOutputGoesOn) {
    struct ScoreRow {
        const char* name;
        const char* input;
        const char* output;
        int status;
        std::string description;
        std::string comment;
    };
    const ScoreRow rows[] = {
        {"half", "score 2 4\n", "half of it\n", 8, partial_credit("2"), "half of it"},
        {"half_beside_extra_output", "score 2 4\n", "half of it\nthanks\n", 2, presentation_error, extra_output},
        {"all_beside_extra_output", "score 4 4\n", "all of it\nthanks\n", 2, presentation_error, extra_output},
    };
    for (const ScoreRow& row : rows) {
        SCOPED_TRACE(row.name);
        Folder folder;
        write_file(folder / input_name, row.input);
        write_file(folder / output_name, row.output);
        const RunResult run = run_checker({.arguments = {input_name, output_name, answer_name},
                                           .folder = folder.path(),
                                           .program = verdict_checker()});
        EXPECT_EQ(exit_status(row.status), run.status());
        EXPECT_PRED_FORMAT2(same_bytes, console_line(row.description, row.comment), run.standard_error);
    }
}

// A comment past the console line's room: the line keeps its closing blank
// and CR LF, and the comment is cut before the character that the cut would
// split; the result file keeps it whole.
TEST(FinishWithLongComment, KeepsTheLineEndAndWholeCharacters) {
    const std::string comment = std::string(250, 'a') + "\u00E9x";
    Folder folder;
    write_file(folder / input_name, "1\n");
    write_file(folder / output_name, comment + "\n");
    RunOptions options{.arguments = {input_name, output_name, answer_name},
                       .folder = folder.path(),
                       .program = verdict_checker()};
    const RunResult console = run_checker(options);
    EXPECT_EQ(exit_status(1), console.status());
    EXPECT_PRED_FORMAT2(same_bytes, in_table_language(wrong_answer) + " " + std::string(250, 'a') + " \r\n",
                        console.standard_error);
    options.arguments.push_back(result_name);
    EXPECT_EQ(exit_status(0), run_checker(options).status());
    EXPECT_PRED_FORMAT2(same_file, result_file(1, wrong_answer, comment), read_file(folder / result_name));
}

INSTANTIATE_TEST_SUITE_P(Table, Finish, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
