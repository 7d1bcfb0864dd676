// The generators' table. The tests' generator (tests/programs/
// generator_writes.cpp) writes every kind of value from typed arguments, a
// test past its buffer, and fails as a jury's generator may: a malformed
// argument, an impossible request after some output, a full disk. Then
// every example package's generators make each test that its
// generators/tests lists, which must be the committed file byte for byte
// (on Linux with each compiler and under Wine with mingw's build: the same
// bytes on every system) and pass the package's input validator.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/cp866.h"
#include "support/folder.h"
#include "support/language.h"
#include "support/launcher.h"
#include "support/same_bytes.h"

namespace {

using test_support::same_bytes;
namespace fs = std::filesystem;

std::string writes() { return test_support::program_path("GENERATOR_WRITES_EXE", GENERATOR_WRITES_PATH); }

// Every program of this table goes through run_checker here. Russian and a working output are the
// defaults, so a caller names a language or a full output only when the case is about them. The
// language reaches the program by the environment: ask_for_language fills both the variables to
// set and those to unset, so it must come before the run.
test_support::RunResult run(const std::string& program, const std::vector<std::string>& arguments,
                            test_support::Language language = test_support::Language::russian, bool full = false) {
    test_support::RunOptions options{.arguments = arguments};
    options.program = program;
    options.output_full = full;
    test_support::ask_for_language(language, options.environment, options.unset);
    return test_support::run_checker(options);
}

// The last two fields have defaults, so a row that is in Russian and writes to a working output
// leaves them out; a new field without a default has to go before them, and then every row
// changes.
struct Row {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string output;
    // The test turns this into CP866 for a Russian row and compares it as it stands for an English
    // one.
    std::string error;  // in UTF-8
    test_support::Language language = test_support::Language::russian;
    bool output_full = false;
};

// GoogleTest finds this by the argument's type and prints the row's name in its reports instead of
// the object's bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Arguments are counted from 1 with the mode word as the first, so in {"values", "4x", "1"} the
// bad one is argument(2), and {"values", "1"} lacks argument(3). The two oversized integers fail
// differently: 3000000000 is a number but above 2147483647, so the message gives the range, while
// 99999999999999999999 does not fit in 64 bits and is reported as no integer at all.
const Row rows[] = {
    // 2.0005 is a double a little above it, which rounds up.
    {"every_kind_of_value", {"values", "-42", "2.0005"}, 0,
     "-42   18446744073709551615 1\n2.001 -0.005 12.0 -7 text string\n3 1 2\n1 2\n2 3\n-1 0\n", ""},
    {"a_real_argument_of_the_readers_grammar", {"values", "7", "+.5e1"}, 0,
     "7   18446744073709551615 1\n5.000 -0.005 12.0 -7 text string\n3 1 2\n1 2\n2 3\n-1 0\n", ""},
    {"an_integer_argument_malformed", {"values", "4x", "1"}, 1, "", "argument(2) \"4x\": не целое число\n"},
    {"an_integer_argument_beyond_its_type", {"values", "3000000000", "1"}, 1, "",
     "argument(2) \"3000000000\": значений просят больше, чем их есть [-2147483648, 2147483647]\n"},
    {"an_integer_beyond_64_bits", {"values", "99999999999999999999", "1"}, 1, "",
     "argument(2) \"99999999999999999999\": не целое число\n"},
    {"a_real_argument_malformed", {"values", "1", "1.2.3"}, 1, "", "argument(3) \"1.2.3\": не вещественное число\n"},
    {"a_missing_argument", {"values", "1"}, 1, "", "argument(3): нет такого аргумента\n"},
    {"a_missing_argument_in_english", {"values", "1"}, 1, "", "argument(3): no such argument\n",
     test_support::Language::english},
    {"an_unsigned_argument_below_zero", {"small", "-1"}, 1, "",
     "argument(2) \"-1\": значений просят больше, чем их есть [0, 255]\n"},
    {"a_refusal_leaves_no_test", {"refuse", "1000"}, 1, "",
     "random.integer(1, 0): нижняя граница больше верхней\n"},
    {"a_full_disk_is_a_failure", {"many", "10"}, 1, "", "Невозможно записать тест в стандартный вывод\n",
     test_support::Language::russian, true},
    {"a_full_disk_in_english", {"many", "10"}, 1, "", "Cannot write the test to standard output\n",
     test_support::Language::english, true},
};

class GeneratorTable : public ::testing::TestWithParam<Row> {};

TEST_P(GeneratorTable, WritesOrFailsAsTheRowSays) {
    const Row& row = GetParam();
    const test_support::RunResult result = run(writes(), row.arguments, row.language, row.output_full);
    EXPECT_EQ(result.status(), test_support::exit_status(row.status));
    // In the failing rows the expected output is empty, so this also checks that nothing written
    // before the failure got out.
    EXPECT_PRED_FORMAT2(same_bytes, row.output, result.standard_output);
    const std::string error =
        row.language == test_support::Language::english ? row.error : test_support::cp866(row.error);
    EXPECT_PRED_FORMAT2(same_bytes, error, result.standard_error);
}

// GoogleTest takes only letters, digits and underscores in a test's name, and no name twice, so
// the rows' names must keep to that.
INSTANTIATE_TEST_SUITE_P(Rows, GeneratorTable, ::testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

// A test far past the buffer: every line is there, and a refusal after the
// buffer was written once still ends with the failure's status.
TEST(GeneratorWriter, ALongTestIsWhole) {
    const test_support::RunResult many = run(writes(), {"many", "200000"});
    EXPECT_EQ(many.status(), test_support::exit_status(0));
    // Line feeds are counted, so the last line must end with one too.
    EXPECT_EQ(std::count(many.standard_output.begin(), many.standard_output.end(), '\n'), 200000);
    const test_support::RunResult refused = run(writes(), {"refuse", "200000"});
    EXPECT_EQ(refused.status(), test_support::exit_status(1));
    // Part of the test may already be out by the time of this refusal, unlike the row with 1000,
    // so only the size is bounded and the status alone tells of the failure.
    EXPECT_LT(refused.standard_output.size(), many.standard_output.size());
}

// ---- The packages' generators ----

struct Program {
    // For a generator this is the word that generators/tests calls it by; for a validator it
    // becomes the name of the package's test.
    const char* name;
    const char* variable;
    const char* built;
};

// A generator that a package's list names needs a row here, or that package's test stops at the
// first line using it.
const Program generators[] = {
    {"many_integers", "GENERATOR_MANY_INTEGERS_EXE", GENERATOR_MANY_INTEGERS_PATH},
    {"connected", "GENERATOR_CONNECTED_EXE", GENERATOR_CONNECTED_PATH},
    {"count", "GENERATOR_COUNT_EXE", GENERATOR_COUNT_PATH},
    {"factors", "GENERATOR_FACTORS_EXE", GENERATOR_FACTORS_PATH},
    {"values", "GENERATOR_VALUES_EXE", GENERATOR_VALUES_PATH},
    {"secret", "GENERATOR_SECRET_EXE", GENERATOR_SECRET_PATH},
    {"number", "GENERATOR_NUMBER_EXE", GENERATOR_NUMBER_PATH},
};

struct Package {
    const char* folder;  // under examples/
    Program validator;
};

// The validator's name stands for the package in the test's name, since a folder such as
// big_sum/package holds a slash, which GoogleTest does not accept there.
const Package packages[] = {
    {"big_sum/package", {"big_sum", "EXAMPLE_BIG_SUM_INPUT_EXE", EXAMPLE_BIG_SUM_INPUT_PATH}},
    {"shortest_path/package", {"shortest_path", "EXAMPLE_SHORTEST_PATH_INPUT_EXE", EXAMPLE_SHORTEST_PATH_INPUT_PATH}},
    {"reals/package", {"reals", "EXAMPLE_REALS_INPUT_EXE", EXAMPLE_REALS_INPUT_PATH}},
    {"problem_package", {"product", "EXAMPLE_PRODUCT_INPUT_EXE", EXAMPLE_PRODUCT_INPUT_PATH}},
    {"tokens_package", {"tokens", "EXAMPLE_TOKENS_INPUT_EXE", EXAMPLE_TOKENS_INPUT_PATH}},
    {"guess/package", {"guess", "EXAMPLE_GUESS_INPUT_EXE", EXAMPLE_GUESS_INPUT_PATH}},
    {"remember/package", {"remember", "EXAMPLE_REMEMBER_INPUT_EXE", EXAMPLE_REMEMBER_INPUT_PATH}},
};

// An EXAMPLES_DIR that is set but empty counts as unset, and the built-in path is used.
fs::path examples_folder() {
    const char* given = std::getenv("EXAMPLES_DIR");
    return given != nullptr && *given != '\0' ? fs::path(given) : fs::path(EXAMPLES_PATH);
}

std::string program(const Program& program) { return test_support::program_path(program.variable, program.built); }

void PrintTo(const Package& package, std::ostream* out) { *out << package.folder; }

class PackageGenerators : public ::testing::TestWithParam<Package> {};

TEST_P(PackageGenerators, MakeTheCommittedTestsWhichTheValidatorAccepts) {
    const Package& package = GetParam();
    const fs::path folder = examples_folder() / package.folder;
    std::ifstream list(folder / "generators" / "tests");
    ASSERT_TRUE(list) << "no generators/tests in " << package.folder;
    int listed = 0;
    for (std::string line; std::getline(list, line);) {
        // Only a # in the first column makes a comment, and only a line with no characters is
        // skipped: one of spaces alone goes on and fails for want of a generator.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string test;
        std::string name;
        // Words are split at white space with no quoting, so an argument cannot hold a space. For
        // example, "01 number 5 9" runs number with 5 and 9 and compares its output with
        // data/secret/01.in.
        words >> test >> name;
        std::vector<std::string> arguments;
        for (std::string word; words >> word;) arguments.push_back(word);
        const Program* generator = nullptr;
        for (const Program& known : generators) {
            if (name == known.name) generator = &known;
        }
        // This has to be an ASSERT, as the pointer is dereferenced next; the checks below are
        // EXPECTs, so one bad test does not hide those after it.
        ASSERT_NE(generator, nullptr) << "no generator " << name << " is built for " << package.folder;
        const test_support::RunResult made = run(program(*generator), arguments);
        EXPECT_EQ(made.status(), test_support::exit_status(0)) << line;
        const fs::path committed = folder / "data" / "secret" / (test + ".in");
        // A committed file that cannot be read shows up as "<missing>" in the comparison instead
        // of ending the loop.
        EXPECT_PRED_FORMAT2(same_bytes, test_support::read_file(committed).value_or("<missing>"), made.standard_output)
            << line;
        // The validator is given the committed file, not the output just made, so its verdict
        // holds for that file even when the two differ.
        test_support::RunOptions validation{.input_from = test_support::InputFrom::file, .input = committed.string()};
        validation.program = program(package.validator);
        const test_support::RunResult judged = test_support::run_checker(validation);
        // 42 is the status by which a problem package's input validator accepts; 0 would be a
        // failure here.
        EXPECT_EQ(judged.status(), test_support::exit_status(42)) << "the input validator on " << line;
        ++listed;
    }
    // Without this, a list of nothing but comments would pass with no generator run.
    EXPECT_GT(listed, 0);
}

INSTANTIATE_TEST_SUITE_P(Packages, PackageGenerators, ::testing::ValuesIn(packages), [](const auto& info) {
    return std::string(info.param.validator.name);
});

}  // namespace
