// The examples' table: the checkers of examples/big_sum, examples/reals and
// examples/shortest_path, built in this tree, judge each example's rows as a
// checker,
//     <example> <test>.in output.txt <test>.ans result.txt
// and as the output validator of the example's problem package,
//     <example>_validator <test>.in <test>.ans feedback/ [<flags>...] < output.txt
// on the package's own tests or, for an input or answer no package would
// hold, on the table's own; a row with flags runs only as a validator, since
// a checker has none. It compares byte for byte the exit status, the result
// file or every file in the feedback directory, the console and standard
// output (always empty). The files are named relative to the run's folder,
// so that a program under Wine finds them as they are.
#include <gtest/gtest.h>

#include <cstdlib>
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

using test_support::cp866;
using test_support::same_bytes;
using test_support::same_file;
namespace fs = std::filesystem;

using test_support::output_name;
using test_support::result_name;
// The bare name, with no slash: the validator's run creates and reads the directory by it and adds
// the trailing slash only in the argument it passes.
const std::string feedback_name = "feedback";

// The built checker and output validator of one example.
struct Example {
    // Serves three purposes: the example's folder under the examples folder, the prefix of its
    // test names, and the prefix GoogleTest prints for a row.
    std::string name;
    // Each variable goes to test_support::program_path together with the built path beside it, so
    // the two of a pair must name the same program. The paths are macros that the build has to
    // define, or these tables do not compile.
    const char* checker_variable;
    const char* checker_built;
    const char* validator_variable;
    const char* validator_built;
};

// Rows hold the address of this object and of the two below it, so they need to stay at namespace
// scope and outlive the runs.
const Example big_sum = {"big_sum", "EXAMPLE_BIG_SUM_EXE", EXAMPLE_BIG_SUM_PATH, "EXAMPLE_BIG_SUM_VALIDATOR_EXE",
                         EXAMPLE_BIG_SUM_VALIDATOR_PATH};
const Example reals = {"reals", "EXAMPLE_REALS_EXE", EXAMPLE_REALS_PATH, "EXAMPLE_REALS_VALIDATOR_EXE",
                       EXAMPLE_REALS_VALIDATOR_PATH};
const Example shortest_path = {"shortest_path", "EXAMPLE_SHORTEST_PATH_EXE", EXAMPLE_SHORTEST_PATH_PATH,
                               "EXAMPLE_SHORTEST_PATH_VALIDATOR_EXE", EXAMPLE_SHORTEST_PATH_VALIDATOR_PATH};

// The folder of the examples, whose packages hold the tests: $EXAMPLES_DIR,
// or the one of these sources.
fs::path examples_folder() {
    const char* given = std::getenv("EXAMPLES_DIR");
    // A variable set to the empty string counts as unset, otherwise the tests would be looked for
    // relative to the current directory. The null test has to come first, since the second one
    // reads through the pointer.
    return given != nullptr && *given != '\0' ? fs::path(given) : fs::path(EXAMPLES_PATH);
}

// The verdict a row expects, by the checker's code for it.
enum class Verdict { ok = 0, wrong_answer = 1, presentation_error = 2, checker_error = 5 };

std::string verdict_text(Verdict verdict) {
    switch (verdict) {
        case Verdict::ok: return test_support::texts::accepted;
        case Verdict::wrong_answer: return test_support::texts::wrong_answer;
        case Verdict::presentation_error: return test_support::texts::presentation_error;
        case Verdict::checker_error: break;
    }
    return test_support::texts::checker_error;
}

// A test that no package holds: its input, taken from the package's test
// `input_of` when that is not empty, and its answer.
struct OwnTest {
    // Names the files too: no_integer becomes no_integer.in and no_integer.ans, and the expected
    // comment of its row quotes the latter. put_test looks here before the package, so a name
    // equal to a package test's would hide that test from the rows.
    std::string name;
    // When this is set, `input` below is not used.
    std::string input_of = "";
    std::string input = "";
    std::string answer = "";
};

// A chain of 200,000 vertices: the path's line is 1.3 MB long.
std::string chain_input() {
    // The header gives 200000 vertices, 199999 edges, start 1 and end 200000. Each edge i to i+1
    // weighs 1000000000, so the only path from start to end is 199999 * 1000000000 =
    // 199999000000000 long, more than 32 bits hold. The same number stands in chain_path() and in
    // the chain's answer: change them together.
    std::string input = "200000 199999 1 200000\n";
    for (int i = 1; i < 200000; ++i) {
        input += std::to_string(i);
        input += ' ';
        input += std::to_string(i + 1);
        input += " 1000000000\n";
    }
    return input;
}
std::string chain_path() {
    // The first line is the length and the second starts with vertex 1, without a blank before it;
    // the loop puts one blank before each later vertex, so none trails at the end of the line.
    std::string path = "199999000000000\n1";
    for (int i = 2; i <= 200000; ++i) {
        path += ' ';
        path += std::to_string(i);
    }
    return path + '\n';
}
// The same path with vertex 100,000 put as 100,001.
std::string chain_broken_path() {
    std::string path = chain_path();
    // The blanks around the number make the search match the whole vertex and not digits inside
    // another, and both strings are 8 bytes, so the length stays the same. The path then reads
    // 99999 100001 100001 100002, and the first step without an edge is 99999-100001, the one that
    // the row megabyte_path_broken expects to be named.
    path.replace(path.find(" 100000 "), 8, " 100001 ");
    return path;
}

const std::vector<OwnTest>& own_tests() {
    // Built once, at the first call: put_test asks for the list in each run, and the chain's input
    // is several megabytes of text.
    static const std::vector<OwnTest> tests = {
        {.name = "no_integer", .input = "1\n5\n", .answer = "1.5\n"},
        // The first shortest path test with a wrong answer: one too long, or none.
        {.name = "wrong_answer", .input_of = "1", .answer = "4\n"},
        {.name = "no_path", .input_of = "1", .answer = "-1\n"},
        {.name = "chain", .input = chain_input(), .answer = "199999000000000\n"},
    };
    return tests;
}

struct Row {
    const Example* example;
    std::string name;
    // A test of the example's package, or one of own_tests().
    std::string test;
    std::string output;
    Verdict verdict;
    // In code page 866, as the console has it.
    std::string comment = "";
    std::vector<std::string> flags = {};
    test_support::Language language = test_support::Language::russian;  // set by in_language
};

// GoogleTest finds this by its name and signature and prints the row's name in its messages;
// without it, it would dump the bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) { *out << row.example->name << "_" << row.name; }

// Longer than a report quotes: the row that prints it expects the first 32 nines and then "...".
const std::string three_hundred_nines(300, '9');
const std::string one_third = "0." + std::string(300, '3');

std::vector<Row> rows() {
    using enum Verdict;
    const std::string extra_output = test_support::texts::extra_output;
    return {
        {&big_sum, "accepted", "1", "10000000000000000000\n", ok},
        {&big_sum, "leading_zeros", "1", "  00010000000000000000000 \r\n", ok},
        {&big_sum, "minus_zero", "2", "-0\n", ok},
        {&big_sum, "negative", "3", "-3000000000000000000", ok},
        {&big_sum, "one_more", "1", "10000000000000000001\n", wrong_answer,
         cp866("sum: \"10000000000000000001\" вместо \"10000000000000000000\"")},
        {&big_sum, "sign_differs", "3", "3000000000000000000\n", wrong_answer,
         cp866("sum: \"3000000000000000000\" вместо \"-3000000000000000000\"")},
        {&big_sum, "three_hundred_digits", "1", three_hundred_nines + "\n", wrong_answer,
         cp866("sum: \"" + std::string(32, '9') + "...\" вместо \"10000000000000000000\"")},
        {&big_sum, "plus", "1", "+10000000000000000000\n", presentation_error,
         cp866("sum: ожидалось целое число вместо \"+10000000000000000000\"")},
        {&big_sum, "point", "2", "0.0\n", presentation_error, cp866("sum: ожидалось целое число вместо \"0.0\"")},
        {&big_sum, "exponent", "1", "1e19\n", presentation_error, cp866("sum: ожидалось целое число вместо \"1e19\"")},
        {&big_sum, "junk", "2", "0x\n", presentation_error, cp866("sum: ожидалось целое число вместо \"0x\"")},
        {&big_sum, "empty", "1", "", presentation_error, cp866("sum: ожидалось целое число вместо конца файла")},
        {&big_sum, "more_after", "1", "10000000000000000000 0\n", presentation_error, extra_output},
        {&big_sum, "answer_no_integer", "no_integer", "5\n", checker_error,
         test_support::named(cp866("sum: ожидалось целое число вместо \"1.5\""), "no_integer.ans")},

        {&reals, "accepted", "1", "0.1 100 0\n", ok},
        {&reals, "on_the_bounds", "1", "0.100001\n100.0001\n-0.000001\n", ok},
        {&reals, "exponents_and_signs", "1", "+1e-1 1.000001E+2 0e99999999999999999999\n", ok},
        {&reals, "past_the_bound", "1", "0.1000010000000000000000001 100 0\n", wrong_answer,
         cp866("x[1]: \"0.1000010000000000000000001\" вместо \"0.1\", разность больше допуска 1e-6")},
        {&reals, "relative_past_the_bound", "1", "0.1 99.9998999 0\n", wrong_answer,
         cp866("x[2]: \"99.9998999\" вместо \"100\", разность 1.001e-4 больше допуска 1e-6 (для этого ответа 1e-4)")},
        {&reals, "zero_answer_absolute", "1", "0.1 100 0.0000010000001\n", wrong_answer,
         cp866("x[3]: \"0.0000010000001\" вместо \"0\", разность больше допуска 1e-6")},
        {&reals, "huge_exponent", "1", "0.1 1e99999999999999999999 0\n", wrong_answer,
         cp866("x[2]: \"1e99999999999999999999\" вместо \"100\", разность больше допуска 1e-6 (для этого ответа 1e-4)")},
        {&reals, "three_hundred_digits", "2", one_third + "\n", ok},
        {&reals, "one_third_short", "2", "0.333332\n", wrong_answer,
         cp866("x[1]: \"0.333332\" вместо \"0.333333333333333333333333333333...\", разность 1.33333333333...e-6 "
               "больше допуска 1e-6")},
        {&reals, "tiny_and_huge", "3", "0 1.000001e300\n", ok},
        {&reals, "huge_past_the_bound", "3", "-1e-300 1.0000011e300\n", wrong_answer,
         cp866("x[2]: \"1.0000011e300\" вместо \"1e300\", разность 1.1e294 больше допуска 1e-6 (для этого ответа 1e294)")},
        {&reals, "too_few", "1", "0.1 100\n", presentation_error,
         cp866("x[3]: ожидалось вещественное число вместо конца файла")},
        {&reals, "too_many", "1", "0.1 100 0 0\n", presentation_error, extra_output},
        {&reals, "nan", "1", "nan 100 0\n", presentation_error,
         cp866("x[1]: ожидалось вещественное число вместо \"nan\"")},
        {&reals, "comma", "1", "0,1 100 0\n", presentation_error,
         cp866("x[1]: ожидалось вещественное число вместо \"0,1\"")},
        {&reals, "float_tolerance", "1", "0.11 99 0.01\n", ok, "", {"float_tolerance", "0.01"}},
        {&reals, "absolute_only", "1", "0.11 100.02 0\n", wrong_answer, cp866("x[2]: \"100.02\" вместо \"100\", разность 2e-2 больше допуска 1e-2"),
         {"float_absolute_tolerance", "0.01"}},
        {&reals, "relative_only", "1", "0.101 101 0.000001\n", wrong_answer,
         cp866("x[3]: \"0.000001\" вместо \"0\", разность 1e-6 больше допуска 1e-2 (для этого ответа 0)"),
         {"float_relative_tolerance", "0.01"}},
        {&reals, "flag_without_value", "1", "0.1 100 0\n", checker_error,
         cp866("Нет значения флага float_tolerance"), {"float_tolerance"}},
        {&reals, "flag_no_real", "1", "0.1 100 0\n", checker_error, cp866("Неверное значение флага float_tolerance"),
         {"float_tolerance", "1e-6x"}},

        {&shortest_path, "accepted", "1", "3\n1 3 4\n", ok},
        {&shortest_path, "blanks_and_crlf", "1", "3 \r\n 1  3\t4 \r\n\r\n", ok},
        {&shortest_path, "no_path", "2", "-1\n", ok},
        {&shortest_path, "source_is_target", "3", "0\n2\n", ok},
        {&shortest_path, "not_shortest", "1", "6\n1 2 4\n", wrong_answer,
         cp866("Путь не кратчайший, кратчайший длины 3")},
        {&shortest_path, "direct_edge_heavier", "1", "1000000000\n1 4\n", wrong_answer,
         cp866("Путь не кратчайший, кратчайший длины 3")},
        {&shortest_path, "claims_no_path", "1", "-1\n", wrong_answer, cp866("Путь есть, его длина 3")},
        {&shortest_path, "missing_edge", "1", "3\n1 4 3\n", wrong_answer, test_support::kept(cp866("Путь длиннее, чем сказано: больше 3"))},
        {&shortest_path, "no_such_edge", "1", "3\n1 3 2 4\n", wrong_answer, cp866("Нет ребра 3-2")},
        {&shortest_path, "vertex_outside", "1", "3\n1 5 4\n", wrong_answer,
         cp866("vertex[2]: \"5\" вне диапазона [1, 4]")},
        {&shortest_path, "wrong_start", "1", "3\n2 4\n", wrong_answer, cp866("Путь начинается не в s, а в 2")},
        {&shortest_path, "wrong_end", "1", "2\n1 3\n", wrong_answer, cp866("Путь кончается не в t, а в 3")},
        {&shortest_path, "weight_differs", "1", "4\n1 3 4\n", wrong_answer, cp866("Путь короче, чем сказано: 3")},
        {&shortest_path, "length_and_path_on_one", "1", "3 1 3 4\n", presentation_error,
         cp866("ожидался конец строки вместо \"1 3 4\\x0A\"")},
        {&shortest_path, "path_split", "1", "3\n1 3\n4\n", presentation_error,
         cp866("ожидался конец файла вместо \"4\\x0A\"")},
        {&shortest_path, "path_missing", "1", "3\n", presentation_error, cp866("Ожидался путь на второй строке")},
        {&shortest_path, "length_malformed", "1", "3.0\n1 3 4\n", presentation_error,
         cp866("length: ожидалось целое число вместо \"3.0\"")},
        {&shortest_path, "vertex_malformed", "1", "3\n1 3x 4\n", presentation_error,
         cp866("vertex[2]: ожидалось целое число вместо \"3x\"")},
        {&shortest_path, "megabyte_path", "chain", chain_path(), ok},
        {&shortest_path, "megabyte_path_broken", "chain", chain_broken_path(), wrong_answer,
         cp866("Нет ребра 99999-100001")},
        {&shortest_path, "shorter_than_answer", "wrong_answer", "3\n1 3 4\n", checker_error,
         cp866("Найден путь короче ответа: 3")},
        {&shortest_path, "path_against_no_path", "no_path", "3\n1 3 4\n", checker_error,
         cp866("В ответе пути нет, а найден путь длины 3")},
    };
}

// The rows a checker judges: those without flags.
std::vector<Row> checker_rows() {
    std::vector<Row> without_flags;
    for (const Row& row : rows()) {
        // Drops the rows of reals that set a tolerance or a malformed flag; the rest keep their
        // order.
        if (row.flags.empty()) without_flags.push_back(row);
    }
    return without_flags;
}

std::string row_name(const ::testing::TestParamInfo<Row>& info) {
    // GoogleTest needs names that are unique within a suite. Several examples have a row
    // "accepted", so the example's name goes in front: reals_accepted. Row names must keep to
    // letters, digits and underscores.
    return info.param.example->name + "_" + info.param.name;
}

// A file the judge owns, that every user may read.
void judge_file(const fs::path& path, const std::string& bytes) {
    ASSERT_TRUE(test_support::write_judge_file(path, bytes)) << path;
}

// Puts the row's test into `folder` as <test>.in and <test>.ans, and its
// output as `output`.
void put_test(const Row& row, const fs::path& folder) {
    // Used for the package's own tests and for an own test that borrows an input.
    const fs::path secret = examples_folder() / row.example->name / "package" / "data" / "secret";
    std::optional<std::string> input;
    std::optional<std::string> answer;
    for (const OwnTest& own : own_tests()) {
        if (own.name != row.test) continue;
        // For wrong_answer this reads the package's 1.in and pairs it with the table's answer "4",
        // which makes the jury's answer longer than the path that the row's output gives.
        input = own.input_of.empty() ? own.input : test_support::read_file(secret / (own.input_of + ".in"));
        answer = own.answer;
    }
    // An own test always sets the answer, even to an empty string, so an unset one means that no
    // own test has this name and both files come from the package. An own test whose borrowed
    // input is missing does not fall back to the package; it fails at the check below.
    if (!answer) {
        input = test_support::read_file(secret / (row.test + ".in"));
        answer = test_support::read_file(secret / (row.test + ".ans"));
    }
    ASSERT_TRUE(input && answer) << "the package's test " << row.test << " in " << secret;
    judge_file(folder / (row.test + ".in"), *input);
    judge_file(folder / (row.test + ".ans"), *answer);
    judge_file(folder / output_name, row.output);
}

class ExampleCheckerRun : public ::testing::TestWithParam<Row> {};

TEST_P(ExampleCheckerRun, GivesExactReport) {
    const Row& row = GetParam();
    test_support::Folder folder;
    ASSERT_NO_FATAL_FAILURE(put_test(row, folder.path()));

    test_support::RunOptions options{.arguments = {row.test + ".in", output_name, row.test + ".ans", result_name},
                                     .folder = folder.path()};
    options.program = test_support::program_path(row.example->checker_variable, row.example->checker_built);
    options.unprivileged = true;
    const test_support::InLanguage language_of_row(row.language);
    test_support::ask_for_language(row.language, options.environment, options.unset);
    const test_support::RunResult run = test_support::run_checker(options);

    // A checker error is the console's alone; any other verdict is the result file's.
    const bool fault = row.verdict == Verdict::checker_error;
    EXPECT_EQ(test_support::exit_status(fault ? 5 : 0), run.status()) << "exit status";
    const std::optional<std::string> result =
        fault ? std::nullopt
              : std::optional(test_support::result_file(static_cast<int>(row.verdict), verdict_text(row.verdict),
                                                        row.comment));
    EXPECT_PRED_FORMAT2(same_file, result, test_support::read_file(folder / result_name)) << "the result file";
    const std::string console = fault ? test_support::console_line(verdict_text(row.verdict), row.comment) : "";
    EXPECT_PRED_FORMAT2(same_bytes, console, run.standard_error) << "standard error (the console)";
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output) << "standard output";
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, ExampleCheckerRun, checker_rows, row_name);

class ExampleValidatorRun : public ::testing::TestWithParam<Row> {};

TEST_P(ExampleValidatorRun, GivesExactReport) {
    const Row& row = GetParam();
    test_support::Folder folder;
    ASSERT_NO_FATAL_FAILURE(put_test(row, folder.path()));
    fs::create_directory(folder / feedback_name);
    fs::permissions(folder / feedback_name, fs::perms::all);

    std::vector<std::string> arguments = {row.test + ".in", row.test + ".ans", feedback_name + "/"};
    arguments.insert(arguments.end(), row.flags.begin(), row.flags.end());
    test_support::RunOptions options{.arguments = arguments, .folder = folder.path()};
    options.program = test_support::program_path(row.example->validator_variable, row.example->validator_built);
    options.unprivileged = true;
    options.input_from = test_support::InputFrom::file;
    options.input = (folder / output_name).string();
    const test_support::InLanguage language_of_row(row.language);
    test_support::ask_for_language(row.language, options.environment, options.unset);
    const test_support::RunResult run = test_support::run_checker(options);

    // A checker error goes to judgeerror.txt and the console; a verdict to
    // judgemessage.txt alone.
    int status = 43;
    test_support::FeedbackFiles feedback = test_support::judge_message(verdict_text(row.verdict), row.comment);
    std::string console = "";
    if (row.verdict == Verdict::ok) {
        status = 42;
        feedback = test_support::judge_message(test_support::texts::accepted, "");
    } else if (row.verdict == Verdict::checker_error) {
        status = 1;
        feedback = test_support::judge_error(row.comment);
        console = test_support::console_line(test_support::texts::checker_error, row.comment);
    }
    EXPECT_EQ(test_support::exit_status(status), run.status()) << "exit status";
    EXPECT_PRED_FORMAT2(same_bytes, test_support::folder_contents(feedback),
                        test_support::folder_contents(folder / feedback_name))
        << "files in the feedback directory";
    EXPECT_PRED_FORMAT2(same_bytes, console, run.standard_error) << "standard error (the console)";
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output) << "standard output";
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, ExampleValidatorRun, rows, row_name);

}  // namespace
