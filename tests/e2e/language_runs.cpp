// How a judge chooses the language of the programs' texts: each row runs one
// program as its judge calls it, with CHECKER_LANGUAGE and a "language" flag
// as the row gives them, and compares byte for byte the exit status, both
// standard streams and the files written with the report in the language
// that the choice must give. The flag beats the environment, the
// environment beats an English build's own default, and a language that the
// programs have no texts for is a checker error naming it.
#include <gtest/gtest.h>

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
using test_support::cp866;
using test_support::input_name;
using test_support::Language;
using test_support::output_name;
using test_support::same_bytes;
using namespace test_support::texts;
namespace fs = std::filesystem;

enum class Program { checker, validator, tokens, ejudge, cms, cms_english };

struct Row {
    std::string name;
    Program program;
    // CHECKER_LANGUAGE's value; none: not set.
    std::optional<std::string> environment = std::nullopt;
    std::vector<std::string> flags = {};
    // The language the report must be in.
    Language said = Language::russian;
    // The checker error's comment, in code page 866 and Russian as the
    // report tables write it; empty: the wrong answer "41" for "42".
    std::string fault = "";
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::string path_of(Program program) {
    switch (program) {
        case Program::checker: return test_support::program_path("CHECKER_EXE", CHECKER_PATH);
        case Program::validator: return test_support::program_path("CHECKER_VALIDATOR_EXE", CHECKER_VALIDATOR_PATH);
        case Program::tokens: return test_support::program_path("TOKENS_VALIDATOR_EXE", TOKENS_VALIDATOR_PATH);
        case Program::ejudge: return test_support::program_path("CHECKER_EJUDGE_EXE", CHECKER_EJUDGE_PATH);
        case Program::cms: return test_support::program_path("CHECKER_CMS_EXE", CHECKER_CMS_PATH);
        case Program::cms_english: return test_support::program_path("CHECKER_CMS_EN_EXE", CHECKER_CMS_EN_PATH);
    }
    return "";
}

const std::string feedback_name = "feedback";

std::vector<std::string> arguments_of(const Row& row) {
    std::vector<std::string> arguments;
    switch (row.program) {
        case Program::checker:
        case Program::ejudge: arguments = {input_name, output_name, answer_name}; break;
        case Program::validator:
        case Program::tokens: arguments = {input_name, answer_name, feedback_name + "/"}; break;
        case Program::cms:
        case Program::cms_english: arguments = {input_name, answer_name, output_name}; break;
    }
    arguments.insert(arguments.end(), row.flags.begin(), row.flags.end());
    return arguments;
}

// What a run leaves: the exit status, both streams and the feedback files.
struct Report {
    int status = 0;
    std::string standard_output;
    std::string standard_error;
    test_support::FeedbackFiles feedback;
};

// The report the row must give, in the language it must give it in.
Report expected(const Row& row) {
    const test_support::InLanguage in_it(row.said);
    const bool fault = !row.fault.empty();
    std::string comment = row.fault;
    if (!fault) comment = "41" + instead + "42";
    if (!fault && row.program == Program::tokens) {
        comment = cp866("лексема 1 (строка 1 вывода, строка 1 ответа): \"41\" вместо \"42\"");
        comment += row.flags.size() > 2 ? cp866(", разность 1 больше допуска 1e-6 (для этого ответа 4.2e-5)") : cp866(", различие в байте 2");
    }
    Report report;
    switch (row.program) {
        case Program::checker:
            report = {fault ? 5 : 1, "", test_support::console_line(fault ? checker_error : wrong_answer, comment), {}};
            break;
        case Program::validator:
        case Program::tokens:
            report = fault ? Report{1, "", test_support::console_line(checker_error, comment),
                                    test_support::judge_error(comment)}
                           : Report{43, "", "", test_support::judge_message(wrong_answer, comment)};
            break;
        case Program::ejudge:
            report = {fault ? 6 : 5, "", test_support::log_line(fault ? checker_error : wrong_answer, comment), {}};
            break;
        case Program::cms:
        case Program::cms_english:
            report = fault ? Report{1, "", test_support::log_line(checker_error, comment), {}}
                           : Report{0, "0.0\n", test_support::cms_message("wrong", test_support::log_line(wrong_answer, comment)), {}};
            break;
    }
    return report;
}

std::vector<Row> rows() {
    using enum Program;
    const Language en = Language::english;
    const std::string unknown = cp866("Неизвестный язык ");
    return {
        // The environment, which every program reads.
        {.name = "checker_russian_by_default", .program = checker},
        {.name = "checker_english_by_environment", .program = checker, .environment = "en", .said = en},
        {.name = "checker_russian_by_environment", .program = checker, .environment = "ru"},
        {.name = "checker_empty_environment_is_no_choice", .program = checker, .environment = ""},
        {.name = "checker_unknown_language_in_environment", .program = checker, .environment = "EN",
         .fault = unknown + "EN"},
        {.name = "ejudge_english_by_environment", .program = ejudge, .environment = "en", .said = en},
        {.name = "ejudge_unknown_language_in_environment", .program = ejudge, .environment = "english",
         .fault = unknown + "english"},
        {.name = "cms_english_by_environment", .program = cms, .environment = "en", .said = en},
        {.name = "cms_english_build", .program = cms_english, .said = en},
        {.name = "cms_english_build_russian_by_environment", .program = cms_english, .environment = "ru"},
        {.name = "validator_english_by_environment", .program = validator, .environment = "en", .said = en},
        // The flag, which beats the environment.
        {.name = "validator_english_by_flag", .program = validator, .flags = {"language", "en"}, .said = en},
        {.name = "validator_flag_beats_environment", .program = validator, .environment = "ru",
         .flags = {"language", "en"}, .said = en},
        {.name = "validator_russian_flag_beats_english_environment", .program = validator, .environment = "en",
         .flags = {"language", "ru"}},
        {.name = "validator_flag_beats_unknown_environment", .program = validator, .environment = "xx",
         .flags = {"language", "en"}, .said = en},
        // A fault in the flag is told in the environment's language.
        {.name = "validator_unknown_language_in_flag", .program = validator, .environment = "en",
         .flags = {"language", "xx"}, .said = en, .fault = unknown + "xx"},
        {.name = "validator_language_flag_without_value", .program = validator, .flags = {"language"},
         .fault = cp866("Нет значения флага language")},
        {.name = "validator_language_flag_twice", .program = validator, .flags = {"language", "en", "language", "en"},
         .fault = cp866("Флаг задан дважды: language")},
        // The main body's flags are the others, before and after the pair.
        {.name = "tokens_english_by_flag", .program = tokens, .flags = {"language", "en"}, .said = en},
        {.name = "tokens_tolerance_before_language_flag", .program = tokens,
         .flags = {"float_tolerance", "1e-6", "language", "en"}, .said = en},
        {.name = "tokens_tolerance_after_language_flag", .program = tokens,
         .flags = {"language", "en", "float_tolerance", "1e-6"}, .said = en},
        {.name = "tokens_tolerance_beside_russian_flag", .program = tokens, .environment = "en",
         .flags = {"language", "ru", "float_tolerance", "1e-6"}},
    };
}

class LanguageRun : public ::testing::TestWithParam<Row> {};

TEST_P(LanguageRun, GivesReportInChosenLanguage) {
    const Row& row = GetParam();
    test_support::Folder folder;
    ASSERT_TRUE(test_support::write_judge_file(folder / input_name, "6 7\n"));
    ASSERT_TRUE(test_support::write_judge_file(folder / output_name, "41\n"));
    ASSERT_TRUE(test_support::write_judge_file(folder / answer_name, "42\n"));
    fs::create_directory(folder / feedback_name);
    fs::permissions(folder / feedback_name, fs::perms::all);

    test_support::RunOptions options{.arguments = arguments_of(row), .folder = folder.path()};
    options.program = path_of(row.program);
    options.unprivileged = true;
    if (row.environment) {
        options.environment.push_back("CHECKER_LANGUAGE=" + *row.environment);
    } else {
        options.unset.push_back("CHECKER_LANGUAGE");
    }
    if (row.program == Program::validator || row.program == Program::tokens) {
        options.input_from = test_support::InputFrom::file;
        options.input = (folder / output_name).string();
    }
    const test_support::RunResult run = test_support::run_checker(options);

    const Report report = expected(row);
    EXPECT_EQ(test_support::exit_status(report.status), run.status()) << "exit status";
    EXPECT_PRED_FORMAT2(same_bytes, report.standard_output, run.standard_output) << "standard output";
    EXPECT_PRED_FORMAT2(same_bytes, report.standard_error, run.standard_error) << "standard error";
    EXPECT_PRED_FORMAT2(same_bytes, test_support::folder_contents(report.feedback),
                        test_support::folder_contents(folder / feedback_name))
        << "files in the feedback directory";
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageRun, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

// A data validator takes the flag among its own: an input validator with the
// pair before the flag of its constraints file says that an input is invalid
// in English, and writes the file that the flag after the pair names for a
// valid one.
TEST(LanguageFlag, ChoosesAnInputValidatorsLanguageBesideItsFlags) {
    struct Case {
        std::string data;
        int status;
        std::string message;
    };
    for (const Case& test : {Case{"0\n", 43, "Invalid input line 1, column 1: N: \"0\" out of range [1, 100000]\n"},
                             Case{"1\n5\n", 42, ""}}) {
        test_support::Folder folder;
        ASSERT_TRUE(test_support::write_file(folder / "data", test.data));
        test_support::RunOptions options{.arguments = {"language", "en", "--constraints_file", "constraints.txt"},
                                         .folder = folder.path(),
                                         .unset = {"CHECKER_LANGUAGE"},
                                         .input_from = test_support::InputFrom::file,
                                         .input = (folder / "data").string(),
                                         .program = test_support::program_path("EXAMPLE_BIG_SUM_INPUT_EXE",
                                                                               EXAMPLE_BIG_SUM_INPUT_PATH)};
        const test_support::RunResult run = test_support::run_checker(options);
        EXPECT_EQ(test_support::exit_status(test.status), run.status()) << test.data;
        EXPECT_PRED_FORMAT2(same_bytes, test.message, run.standard_output) << "standard output";
        EXPECT_PRED_FORMAT2(same_bytes, test.message, run.standard_error) << "standard error";
        EXPECT_EQ(fs::exists(folder / "constraints.txt"), test.status == 42) << "the constraints file";
    }
}

}  // namespace
