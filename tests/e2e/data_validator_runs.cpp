// The validators of the examples' test data: the input validators of
// examples/big_sum, examples/reals and examples/shortest_path and the answer
// validator of examples/reals, built in this tree, called as a
// problem-package judge calls them,
//     <input validator> [<flags>...] < <input>
//     <answer validator> <input> [<flags>...] < <answer>
// on the packages' tests (each valid), on each file of the examples'
// invalid_input/ (beside each package), and on perturbations of a valid test, each of which
// must be rejected with the line, column and value. It compares byte for
// byte the exit status, standard output and standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/folder.h"
#include "support/language.h"
#include "support/launcher.h"
#include "support/same_bytes.h"

namespace {

using test_support::same_bytes;
namespace fs = std::filesystem;

// A validator built for one example's package.
struct Validator {
    // Doubles as the example's folder name under the examples folder and as the start of each
    // row's name, so it must fit both a path and a GoogleTest name.
    std::string example;
    // This and `built` go together to program_path, which picks the program to run.
    const char* variable;
    const char* built;
    // Changes three things: the reports start with `invalid_answer`, perturbed rows get "_answer_"
    // in their names, and the test puts the input file's name first among the arguments.
    bool judges_answer = false;
};

// Rows keep pointers to these four validators, so they must outlive every row; as namespace-scope
// constants they do.
const Validator big_sum = {"big_sum", "EXAMPLE_BIG_SUM_INPUT_EXE", EXAMPLE_BIG_SUM_INPUT_PATH};
const Validator reals = {"reals", "EXAMPLE_REALS_INPUT_EXE", EXAMPLE_REALS_INPUT_PATH};
const Validator shortest_path = {"shortest_path", "EXAMPLE_SHORTEST_PATH_INPUT_EXE",
                                 EXAMPLE_SHORTEST_PATH_INPUT_PATH};
// Shares the example name "reals" with the input validator above, so the rows of the two stay
// apart only by the "_answer" that the row builders put into the names.
const Validator reals_answer = {"reals", "EXAMPLE_REALS_ANSWER_EXE", EXAMPLE_REALS_ANSWER_PATH, true};

// EXAMPLES_DIR replaces the built-in path only when it is set and not empty. With EXAMPLES_DIR=/x,
// "big_sum" gives /x/big_sum/package.
fs::path package_folder(const std::string& example) {
    const char* given = std::getenv("EXAMPLES_DIR");
    fs::path examples = given != nullptr && *given != '\0' ? fs::path(given) : fs::path(EXAMPLES_PATH);
    return examples / example / "package";
}

// Rows are built before any test body runs, where an assertion has no test to fail. A file that
// cannot be read therefore becomes a text that names it, such as "<tab.in is missing>", and
// travels on as the row's data.
std::string example_file(const fs::path& path, const std::string& file) {
    std::optional<std::string> bytes = test_support::read_file(path);
    return bytes ? *bytes : "<" + file + " is missing>";
}
std::string package_file(const std::string& example, const std::string& file) {
    return example_file(package_folder(example) / file, file);
}
// The inputs that a validator must reject, kept beside the package (a
// package in its format has only the groups sample and secret).
fs::path invalid_input_folder(const std::string& example) { return package_folder(example).parent_path() / "invalid_input"; }

// The test turns these into the exit statuses 42, 43 and 1. A jury_fault row is one where the
// judged data is not to blame: the input file is missing or malformed, the arguments are wrong, or
// the constraints file cannot be written.
enum class Expect { valid, invalid, jury_fault };

// An aggregate that the builders below fill by position, often as far as `pipe`, and elsewhere by
// designated initializers, which must follow the order of declaration. Moving a field, or putting
// a new one in the middle, shifts the values of the positional rows; new fields belong at the end,
// with a default.
struct Row {
    const Validator* validator;
    std::string name;
    // What the validator reads on standard input, and for an answer
    // validator the input file, a test of the package ("data/secret/1.in");
    // an empty one names no file.
    std::string data;
    // Has no default on purpose of use: each builder states it, since together with an empty
    // `message` it decides which of the test's comparisons apply.
    Expect expect;
    // The message without its line end, in UTF-8, as on both streams.
    std::string message = "";
    // Relative to the package of "reals". The test copies the file into its folder and passes only
    // the last part of the path, so "data/secret/1.in" becomes the argument "1.in". When
    // `own_input` is set, this field is not read.
    std::string input_file = "";
    // Placed after the input file and before the "--constraints_file" pair.
    std::vector<std::string> flags = {};
    // Standard input a pipe rather than the file.
    bool pipe = false;
    // With the flags "--constraints_file constraints.txt" after the others:
    // the file's bytes.
    std::optional<std::string> constraints = std::nullopt;
    // For an answer validator, an input of the row's own in place of the
    // package's, as "own.in".
    std::optional<std::string> own_input = std::nullopt;
    // The messages of this table are written in Russian; the test passes them through
    // in_table_language before it compares them.
    test_support::Language language = test_support::Language::russian;  // set by in_language
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it, a
// failure would show a dump of the object's bytes instead of the row's name.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Both prefixes end in a space because the place and the message are appended directly. Messages
// about the jury's faults take neither and carry their own "ОШИБКА ".
const std::string invalid_input = "Неверные входные данные ";
const std::string invalid_answer = "Неверный файл ответа ";

// Problem-package checks perturb a valid test; each perturbation must be
// rejected.
using Perturbation = std::function<std::string(std::string)>;
// `inserted` put at `at` (appended, which GCC 12 does not misjudge as an
// overlapping copy, as it does an insert).
std::string inserted_at(const std::string& bytes, std::size_t at, const std::string& inserted) {
    // `at` must not be beyond the end: substr throws std::out_of_range for a larger value, and so
    // for the npos of a search that found nothing. An `at` equal to the size appends. Example:
    // "2\n" with " " at 1 gives "2 \n".
    std::string result = bytes.substr(0, at);
    result.append(inserted);
    result.append(bytes, at, std::string::npos);
    return result;
}
// The blank ends the first number, so the inserted byte sticks to that number: NUL put into "3 1 1
// 3\n" gives the token "3\0". The line feed counts as a blank because a first line may hold one
// number only, as "2\n" does. `bytes` must contain one of the two.
std::string insert_at_first_blank(const std::string& bytes, const std::string& inserted) {
    return inserted_at(bytes, bytes.find_first_of(" \n"), inserted);
}
std::string replace_all(std::string bytes, const std::string& from, const std::string& to) {
    // The search goes on behind the text just written. With "\n" to "\r\n", a search from `at`
    // would find the line feed of the replacement itself and never end. `from` must not be empty,
    // as an empty string is found at every position.
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

// `name` ends the name of the row, and `change` gets the bytes of the valid test as its own copy.
struct Perturbed {
    std::string name;
    Perturbation change;
};
// The order is part of the contract: perturbed_rows pairs entry i with message i, and rows() holds
// one list of messages per validator. An entry added, removed or moved here needs the same change
// in all four lists.
const std::vector<Perturbed>& perturbations() {
    // The changes assume a test that is not empty, has a line feed and ends with one:
    // "line_feed_removed" drops the last byte whatever it is, and "space_at_line_end" inserts at
    // the first line feed. The NUL is built as std::string(1, '\0') because the literal "\0" would
    // convert to an empty string.
    static const std::vector<Perturbed> all = {
        {"space_at_start", [](std::string s) { return inserted_at(s, 0, " "); }},
        {"space_at_line_end", [](std::string s) { return inserted_at(s, s.find('\n'), " "); }},
        {"line_feed_added", [](std::string s) { return s + "\n"; }},
        {"line_feed_removed", [](std::string s) { return s.substr(0, s.size() - 1); }},
        {"leading_zero", [](std::string s) { return inserted_at(s, 0, "0"); }},
        {"junk_after_end", [](std::string s) { return s + "junk\n"; }},
        {"crlf", [](std::string s) { return replace_all(s, "\n", "\r\n"); }},
        {"byte_26_at_end", [](std::string s) { return s + "\x1A"; }},
        {"byte_26_then_junk", [](std::string s) { return s + "\x1Ajunk"; }},
        {"nul", [](std::string s) { return insert_at_first_blank(s, std::string(1, '\0')); }},
        {"empty", [](std::string) { return std::string(); }},
        {"latin1_byte", [](std::string s) { return insert_at_first_blank(s, "\xE9"); }},
    };
    return all;
}

// Each perturbation of `test` with the message it gets, in the order of
// perturbations().
std::vector<Row> perturbed_rows(const Validator& validator, const std::string& test, const std::string& input_file,
                                const std::vector<std::string>& messages) {
    std::vector<Row> rows;
    // The prefix depends on what the validator judges, so the lists in rows() leave it out.
    const std::string& kind = validator.judges_answer ? invalid_answer : invalid_input;
    // messages.at(i) throws when a list is shorter than perturbations(), so a forgotten message
    // stops the table from being built rather than leaving a row with an empty expectation.
    for (std::size_t i = 0; i < perturbations().size(); ++i) {
        const Perturbed& p = perturbations()[i];
        // Gives for instance "reals_nul" for the input validator and "reals_answer_nul" for the
        // answer validator. Only `data` is perturbed; the input file of an answer validator stays
        // the package's own.
        rows.push_back({&validator, validator.example + (validator.judges_answer ? "_answer_" : "_") + p.name,
                        p.change(package_file(validator.example, test)), Expect::invalid, kind + messages.at(i),
                        input_file});
    }
    return rows;
}

// Valid rows have an empty message, by which the test demands that both streams stay empty. The
// tests are those of the group secret, numbered 1 to 3 in each example.
std::vector<Row> valid_rows() {
    std::vector<Row> rows;
    for (const Validator* validator : {&big_sum, &reals, &shortest_path}) {
        for (const char* test : {"1", "2", "3"}) {
            const std::string file = std::string("data/secret/") + test + ".in";
            rows.push_back({validator, validator->example + "_valid_" + test, package_file(validator->example, file),
                            Expect::valid});
        }
    }
    for (const char* test : {"1", "2", "3"}) {
        const std::string file = std::string("data/secret/") + test;
        // The answer and the input of a test share a stem: "1.ans" is fed to standard input while
        // "1.in" is named as the argument.
        rows.push_back({&reals_answer, std::string("reals_answer_valid_") + test,
                        package_file("reals", file + ".ans"), Expect::valid, "", file + ".in"});
    }
    // The flags that judges pass to every validator are ignored.
    rows.push_back({&big_sum, "big_sum_judges_flags", package_file("big_sum", "data/secret/2.in"), Expect::valid, "",
                    "", {"case_sensitive", "space_change_sensitive"}});
    // For an answer validator the flags follow the input file, so the arguments are "1.in",
    // "case_sensitive" and "space_change_sensitive"; the first one must still be taken as the
    // file.
    rows.push_back({&reals_answer, "reals_answer_judges_flags", package_file("reals", "data/secret/1.ans"),
                    Expect::valid, "", "data/secret/1.in", {"case_sensitive", "space_change_sensitive"}});
    return rows;
}

// Each file of the examples' invalid_input/, by name, with its message.
struct InvalidInput {
    const Validator* validator;
    // Without ".in": invalid_input_rows adds the extension to find the file, and
    // HasEveryInvalidInput compares this name with the stem of the file found.
    std::string file;
    // Without the prefix `invalid_input`, which invalid_input_rows puts before it.
    std::string message;
};
// Serves both the rows and HasEveryInvalidInput, so a new file in an invalid_input/ needs an entry
// here. In the messages a bad number is quoted alone, as "2.0", while a wrong separator is quoted
// with what follows it, as " 3\x0A". Control bytes are written as \x and two hexadecimal digits,
// four characters of the message itself, hence the doubled backslashes.
const std::vector<InvalidInput>& invalid_inputs() {
    static const std::vector<InvalidInput> all = {
        {&big_sum, "above_bound", "строка 2, столбец 1: a[1]: \"1000000000000000001\" вне диапазона [-1000000000000000000, 1000000000000000000]"},
        {&big_sum, "count_above_bound", "строка 1, столбец 1: N: \"100001\" вне диапазона [1, 100000]"},
        {&big_sum, "empty_line", "строка 3, столбец 1: a[2]: ожидалось целое число вместо \"\\x0A2\\x0A\""},
        {&big_sum, "no_integers", "строка 1, столбец 1: N: \"0\" вне диапазона [1, 100000]"},
        {&big_sum, "tab", "строка 2, столбец 2: ожидался пробел вместо \"\\x092\\x0A\""},
        {&big_sum, "too_few", "в конце файла: a[3]: ожидалось целое число вместо конца файла"},
        {&big_sum, "too_many", "строка 2, столбец 4: ожидался конец строки вместо \" 3\\x0A\""},
        {&reals, "above_bound", "строка 1, столбец 1: N: \"1001\" вне диапазона [1, 1000]"},
        {&reals, "real", "строка 1, столбец 1: N: ожидалось целое число вместо \"2.0\""},
        {&reals, "two_numbers", "строка 1, столбец 2: ожидался конец строки вместо \" 3\\x0A\""},
        {&reals, "zero", "строка 1, столбец 1: N: \"0\" вне диапазона [1, 1000]"},
        {&shortest_path, "edges_missing", "в конце файла: u[2]: ожидалось целое число вместо конца файла"},
        {&shortest_path, "endpoint_outside", "строка 2, столбец 3: v[1]: \"4\" вне диапазона [1, 3]"},
        {&shortest_path, "loop", "строка 2, столбец 3: петля: u = v = 2"},
        {&shortest_path, "no_vertices", "строка 1, столбец 1: n: \"0\" вне диапазона [1, 200000]"},
        {&shortest_path, "target_missing", "строка 1, столбец 6: ожидался пробел вместо \"\\x0A1 2 7\\x0A\""},
        {&shortest_path, "target_outside", "строка 1, столбец 7: t: \"4\" вне диапазона [1, 3]"},
        {&shortest_path, "weight_above_bound", "строка 2, столбец 5: w[1]: \"1000000001\" вне диапазона [1, 1000000000]"},
        {&shortest_path, "weight_zero", "строка 2, столбец 5: w[1]: \"0\" вне диапазона [1, 1000000000]"},
    };
    return all;
}

std::vector<Row> invalid_input_rows() {
    std::vector<Row> rows;
    for (const InvalidInput& invalid : invalid_inputs()) {
        const std::string file = invalid.file + ".in";
        // Builds names such as "big_sum_invalid_tab", whose data is big_sum/invalid_input/tab.in;
        // the "_invalid_" keeps them apart from the perturbed and valid rows of the same example.
        rows.push_back({invalid.validator, invalid.validator->example + "_invalid_" + invalid.file,
                        example_file(invalid_input_folder(invalid.validator->example) / file, file), Expect::invalid,
                        invalid_input + invalid.message});
    }
    return rows;
}

std::vector<Row> answer_rows() {
    // The input calls for three numbers, x[1] to x[3], so each answer below except "too_few" has
    // three and is wrong in one place only.
    const std::string one = "data/secret/1.in";
    // Fills in what the rejected answers have in common; the rows about the jury's faults are
    // written out in full, as they expect another verdict and take no prefix.
    auto row = [&](std::string name, std::string answer, std::string message) {
        return Row{&reals_answer, "reals_answer_" + name, std::move(answer), Expect::invalid, invalid_answer + message,
                   one};
    };
    // The rejected spellings are numbers that a lenient parser would read: each value has one
    // accepted form, without plus, bare point, negative zero, trailing zero or "e+". Columns count
    // from 1: in "0.1 100 -0" the third number starts at 9, and "0.1 100" lacks a space at 8. The
    // row without an input argument has no message, which sends the test to its check of the usage
    // text.
    return {
        row("too_few", "0.1 100\n", "строка 1, столбец 8: ожидался пробел вместо \"\\x0A\""),
        row("plus", "+0.1 100 0\n", "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"+0.1\""),
        row("bare_point_first", ".1 100 0\n", "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \".1\""),
        row("bare_point_last", "0.1 100. 0\n", "строка 1, столбец 5: x[2]: ожидалось вещественное число вместо \"100.\""),
        row("minus_zero", "0.1 100 -0\n", "строка 1, столбец 9: x[3]: ожидалось вещественное число вместо \"-0\""),
        row("trailing_zero", "0.10 100 0\n", "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"0.10\""),
        row("exponent_plus", "0.1 1e+2 0\n", "строка 1, столбец 5: x[2]: ожидалось вещественное число вместо \"1e+2\""),
        row("above_bound", "0.1 1e301 0\n", "строка 1, столбец 5: x[2]: \"1e301\" вне диапазона [-1e300, 1e300]"),
        {&reals_answer, "reals_answer_input_missing", "0.1 100 0\n", Expect::jury_fault,
         "ОШИБКА Отсутствует файл 9.in", "data/secret/9.in"},
        {&reals_answer, "reals_answer_no_input_argument", "0.1 100 0\n", Expect::jury_fault, "", ""},
        // The input is read strictly too, and its fault is the jury's.
        {.validator = &reals_answer, .name = "reals_answer_input_malformed", .data = "0.1\n",
         .expect = Expect::jury_fault, .message = "ОШИБКА N: ожидалось целое число вместо \"3.0\" (own.in)",
         .own_input = "3.0\n"},
    };
}

// 100,000 integers of 19 bytes, five to a line of 99: 2 MB, read through several
// windows of a file or many blocks of a pipe, for the lines and columns
// counted across them.
std::string big_sum_input() {
    // The first line takes 7 bytes and each of the 20,000 others 5 * 19 + 4 + 1 = 100 with its
    // line feed, 2,000,007 bytes in all. tab_at_end_of and the places expected in big_rows rest on
    // these sizes.
    std::string input = "100000\n";
    for (int i = 1; i <= 100000; ++i) {
        input += "-999999999999999999";
        // Since 100,000 is a multiple of 5, the last integer is followed by a line feed and the
        // input ends as a valid one must.
        input += i % 5 == 0 ? '\n' : ' ';
    }
    return input;
}

// A tab put before the line feed of line `line`: its line starts in one
// span and the tab lies in the next where the line crosses a span's end.
std::string tab_at_end_of(const std::string& input, int line) {
    return inserted_at(input, 7 + (line - 1) * 100 - 1, "\t");
}

std::vector<Row> big_rows() {
    const std::string valid = big_sum_input();
    const std::string no_line_feed = valid.substr(0, valid.size() - 1);
    const std::string last = invalid_input + "строка 20001, столбец 100: ожидался конец строки вместо конца файла";
    // Line 42 crosses the end of a pipe's first read (4096 bytes), line
    // 10487 the end of a file's first window (1 MiB).
    auto tab = [](int line) {
        // The quoted data is cut after 32 bytes and marked with "...": a tab, a line feed, 19
        // bytes of one integer, a space and 10 bytes of the next. The tab stands behind 99 bytes,
        // hence column 100 in whichever line it is.
        return invalid_input + "строка " + std::to_string(line) + ", столбец 100: ожидался пробел вместо \"\\x09\\x0A-999999999999999999 -999999999...\"";
    };
    std::vector<Row> rows;
    // The same four inputs go both ways with the same messages, since how the bytes arrive must
    // not show in the report. Each tab line crosses the boundary of one way and serves as an
    // ordinary place for the other.
    for (bool pipe : {false, true}) {
        const std::string way = pipe ? "_pipe" : "_file";
        rows.push_back({&big_sum, "big_sum_megabytes" + way, valid, Expect::valid, "", "", {}, pipe});
        rows.push_back({&big_sum, "big_sum_megabytes_last_line_feed_removed" + way, no_line_feed, Expect::invalid, last, "", {}, pipe});
        for (int line : {42, 10487}) {
            rows.push_back({&big_sum, "big_sum_megabytes_tab_on_line_" + std::to_string(line) + way,
                            tab_at_end_of(valid, line), Expect::invalid, tab(line), "", {}, pipe});
        }
    }
    return rows;
}

// The constraints file: per name, whether the tests reach each bound, the
// smallest and largest value seen and the bounds.
std::vector<Row> constraints_rows() {
    // The bound of a[i], used with and without a minus in the line of `a`.
    const std::string big = "1000000000000000000";
    Row big_sum_row{&big_sum, "big_sum_constraints", package_file("big_sum", "data/secret/1.in"), Expect::valid};
    // Reads as: N was 10 throughout and reached neither 1 nor 100000; every `a` seen was the upper
    // bound, so only the second mark is 1.
    big_sum_row.constraints = "N N 0 0 10 10 1 100000\na a 0 1 " + big + " " + big + " -" + big + " " + big + "\n";
    Row graph{&shortest_path, "shortest_path_constraints", package_file("shortest_path", "data/secret/1.in"),
              Expect::valid};
    // A flag ahead of the pair, so that "--constraints_file" is not the first argument here.
    graph.flags = {"case_sensitive"};
    // The bounds of s, t, u and v end at 4, the n of this test, not at the 200000 that bounds n
    // itself. That is why t, seen only as 4, counts as having reached its upper bound. The weights
    // reach both ends, 1 and 1000000000.
    graph.constraints =
        "n n 0 0 4 4 1 200000\nm m 0 0 5 5 0 200000\ns s 1 0 1 1 1 4\nt t 0 1 4 4 1 4\n"
        "u u 1 0 1 3 1 4\nv v 0 1 2 4 1 4\nw w 1 1 1 1000000000 1 1000000000\n";
    Row answer{&reals_answer, "reals_answer_constraints", package_file("reals", "data/secret/1.ans"), Expect::valid,
               "", "data/secret/1.in"};
    // The answer is "0.1 100 0", so the smallest value seen is 0 and the largest 100, far from
    // either bound.
    answer.constraints = "N N 0 0 3 3 1 1000\nx x 0 0 0 100 -1e300 1e300\n";
    // Reals written exactly: positional within a few zeros, else scientific;
    // a bound reached exactly.
    Row wide{.validator = &reals_answer, .name = "reals_answer_constraints_wide", .data = "-0.25 0.000001 1e300\n",
             .expect = Expect::valid, .input_file = "own.in",
             .constraints = "N N 0 0 3 3 1 1000\nx x 0 1 -0.25 1e300 -1e300 1e300\n", .own_input = "3\n"};
    // The smallest value is the second one, 3e-12, kept in scientific form; the largest,
    // 1234567.125, is written out with all its digits. 0.0000025 lies between them and leaves no
    // trace in the file.
    Row tiny{.validator = &reals_answer, .name = "reals_answer_constraints_tiny",
             .data = "0.0000025 3e-12 1234567.125\n", .expect = Expect::valid, .input_file = "own.in",
             .constraints = "N N 0 0 3 3 1 1000\nx x 0 0 3e-12 1234567.125 -1e300 1e300\n", .own_input = "3\n"};
    // Invalid data writes none.
    Row invalid{&big_sum, "big_sum_constraints_of_invalid_data", "0\n", Expect::invalid,
                invalid_input + "строка 1, столбец 1: N: \"0\" вне диапазона [1, 100000]"};
    // The text that the test puts in place of a file it cannot read, so the row passes only if
    // constraints.txt is absent. Leaving `constraints` unset would not do: the flag would not be
    // passed and nothing compared.
    invalid.constraints = "<none>";
    // The flag goes in through `flags`, with `constraints` left unset, because the test would
    // otherwise add a complete pair after it. The next row does the same to choose a path of its
    // own.
    Row no_path{&big_sum, "big_sum_constraints_flag_without_path", "1\n5\n", Expect::jury_fault,
                "ОШИБКА У флага --constraints_file нет пути", "", {"--constraints_file"}};
    // A file that cannot be written is no valid verdict.
    Row unwritable{&big_sum, "big_sum_constraints_file_in_no_folder", "1\n5\n", Expect::jury_fault,
                   "ОШИБКА Невозможно создать файл с результатом проверки --constraints_file", "",
                   {"--constraints_file", "no_such_folder/constraints.txt"}};
    return {big_sum_row, graph, answer, wide, tiny, invalid, no_path, unwritable};
}

// The whole table, which is instantiated once per language. The four lists of messages below
// follow the order of perturbations(), from "space_at_start" to "latin1_byte".
std::vector<Row> rows() {
    std::vector<Row> all = valid_rows();
    for (std::vector<Row> more : {invalid_input_rows(), answer_rows(), big_rows(), constraints_rows()}) {
        all.insert(all.end(), more.begin(), more.end());
    }
    auto add = [&](std::vector<Row> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(perturbed_rows(big_sum, "data/secret/2.in", "",
                       {
                           "строка 1, столбец 1: N: ожидалось целое число вместо \" 2\\x0A-1000000000000000000 10000000...\"",
                           "строка 1, столбец 2: ожидался конец строки вместо \" \\x0A-1000000000000000000 100000000...\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"\\x0A\"",
                           "строка 2, столбец 41: ожидался конец строки вместо конца файла",
                           "строка 1, столбец 1: N: ожидалось целое число вместо \"02\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"junk\\x0A\"",
                           "строка 1, столбец 2: ожидался конец строки вместо \"\\x0D\\x0A-1000000000000000000 100000000...\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"\\x1A\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"\\x1Ajunk\"",
                           "строка 1, столбец 1: N: ожидалось целое число вместо \"2\\x00\"",
                           "строка 1, столбец 1: N: ожидалось целое число вместо конца файла",
                           "строка 1, столбец 1: N: ожидалось целое число вместо \"2\\xE9\"",
                       }));
    add(perturbed_rows(reals, "data/secret/3.in", "",
                       {
                           "строка 1, столбец 1: N: ожидалось целое число вместо \" 2\\x0A\"",
                           "строка 1, столбец 2: ожидался конец строки вместо \" \\x0A\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"\\x0A\"",
                           "строка 1, столбец 2: ожидался конец строки вместо конца файла",
                           "строка 1, столбец 1: N: ожидалось целое число вместо \"02\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"junk\\x0A\"",
                           "строка 1, столбец 2: ожидался конец строки вместо \"\\x0D\\x0A\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"\\x1A\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"\\x1Ajunk\"",
                           "строка 1, столбец 1: N: ожидалось целое число вместо \"2\\x00\"",
                           "строка 1, столбец 1: N: ожидалось целое число вместо конца файла",
                           "строка 1, столбец 1: N: ожидалось целое число вместо \"2\\xE9\"",
                       }));
    // The first line, "3 1 1 3", has 7 bytes, so a wrong line end is at column 8, while NUL and
    // the Latin-1 byte land after the first number, at its blank. "crlf" changes both line ends,
    // and the quote shows both.
    add(perturbed_rows(shortest_path, "data/secret/2.in", "",
                       {
                           "строка 1, столбец 1: n: ожидалось целое число вместо \" 3 1 1 3\\x0A1 2 7\\x0A\"",
                           "строка 1, столбец 8: ожидался конец строки вместо \" \\x0A1 2 7\\x0A\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"\\x0A\"",
                           "строка 2, столбец 6: ожидался конец строки вместо конца файла",
                           "строка 1, столбец 1: n: ожидалось целое число вместо \"03\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"junk\\x0A\"",
                           "строка 1, столбец 8: ожидался конец строки вместо \"\\x0D\\x0A1 2 7\\x0D\\x0A\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"\\x1A\"",
                           "строка 3, столбец 1: ожидался конец файла вместо \"\\x1Ajunk\"",
                           "строка 1, столбец 1: n: ожидалось целое число вместо \"3\\x00\"",
                           "строка 1, столбец 1: n: ожидалось целое число вместо конца файла",
                           "строка 1, столбец 1: n: ожидалось целое число вместо \"3\\xE9\"",
                       }));
    // The answer is "0.1 100 0", 9 bytes, which puts its line end at column 10. The leading zero
    // makes "00.1", refused as a whole token.
    add(perturbed_rows(reals_answer, "data/secret/1.ans", "data/secret/1.in",
                       {
                           "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \" 0.1 100 0\\x0A\"",
                           "строка 1, столбец 10: ожидался конец строки вместо \" \\x0A\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"\\x0A\"",
                           "строка 1, столбец 10: ожидался конец строки вместо конца файла",
                           "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"00.1\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"junk\\x0A\"",
                           "строка 1, столбец 10: ожидался конец строки вместо \"\\x0D\\x0A\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"\\x1A\"",
                           "строка 2, столбец 1: ожидался конец файла вместо \"\\x1Ajunk\"",
                           "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"0.1\\x00\"",
                           "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо конца файла",
                           "строка 1, столбец 1: x[1]: ожидалось вещественное число вместо \"0.1\\xE9\"",
                       }));
    return all;
}

// GoogleTest accepts only letters, digits and underscores in these names and requires each to be
// unique, which binds every `name` in the table.
std::string row_name(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

class DataValidatorRun : public ::testing::TestWithParam<Row> {};

// Each row runs in a folder of its own, which holds the data, the input file if there is one, and
// the constraints file that the validator writes. The files must be in place before run_checker;
// the verdict is checked first, then both streams, then the constraints file.
TEST_P(DataValidatorRun, GivesExactReport) {
    const Row& row = GetParam();
    test_support::Folder folder;
    const fs::path data = folder.path() / "data";
    ASSERT_TRUE(test_support::write_file(data, row.data));
    // Sets the mode to exactly 0604 whatever the umask was. The run is unprivileged, so a
    // validator under another user than the owner reads by the permission for others.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    std::vector<std::string> arguments;
    // Comes first, so an input of the row's own wins even where `input_file` is filled in too, as
    // in the rows "wide" and "tiny".
    if (row.own_input) {
        ASSERT_TRUE(test_support::write_file(folder.path() / "own.in", *row.own_input));
        // The validator opens this file itself, by name, so it needs the same permission for
        // others.
        fs::permissions(folder.path() / "own.in", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        arguments.push_back("own.in");
    } else if (row.validator->judges_answer && !row.input_file.empty()) {
        // The validator is given the bare name, which is also how its messages name the file:
        // "data/secret/9.in" is reported as "9.in".
        const std::string leaf = fs::path(row.input_file).filename().string();
        std::optional<std::string> input = test_support::read_file(package_folder("reals") / row.input_file);
        // A file that the package lacks is not copied, yet its name is still passed below. The row
        // "reals_answer_input_missing" needs just that.
        if (input) {
            ASSERT_TRUE(test_support::write_file(folder.path() / leaf, *input));
            fs::permissions(folder.path() / leaf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        }
        arguments.push_back(leaf);
    }
    arguments.insert(arguments.end(), row.flags.begin(), row.flags.end());
    // A relative path, found again below in the test's folder.
    if (row.constraints) arguments.insert(arguments.end(), {"--constraints_file", "constraints.txt"});
    test_support::RunOptions options{.arguments = arguments, .folder = folder.path()};
    options.program = test_support::program_path(row.validator->variable, row.validator->built);
    options.unprivileged = true;
    options.input_from = row.pipe ? test_support::InputFrom::pipe : test_support::InputFrom::file;
    // `input` has two meanings: the bytes themselves for a pipe, the path of the file that holds
    // them otherwise. It must change together with `input_from`.
    options.input = row.pipe ? row.data : data.string();
    // A named object, so that it lives to the end of the test and still covers in_table_language
    // below; a temporary would be gone at the semicolon.
    const test_support::InLanguage language_of_row(row.language);
    // Fills in the environment of the run, so it has to come before run_checker.
    test_support::ask_for_language(row.language, options.environment, options.unset);
    const test_support::RunResult run = test_support::run_checker(options);

    // 42 and 43 are the problem-package format's statuses for accepted and rejected.
    const int status = row.expect == Expect::valid ? 42 : row.expect == Expect::invalid ? 43 : 1;
    // An expectation and not an assertion, so that a wrong status still lets the streams be
    // compared, which usually tell why.
    EXPECT_EQ(test_support::exit_status(status), run.status()) << "exit status";
    if (row.expect == Expect::jury_fault && row.message.empty()) {
        // The usage, whose text names the program's path: only that it says so.
        EXPECT_NE(run.standard_error.find("<input file> [<flags>...] < <answer file>"), std::string::npos)
            << run.standard_error;
        // The text itself varies with the path, but both streams must still carry the same one, so
        // each is checked against the other.
        EXPECT_PRED_FORMAT2(same_bytes, run.standard_error, run.standard_output) << "standard output";
        return;
    }
    // No message means no output at all, not an empty line; otherwise exactly one line feed
    // follows the text.
    const std::string line = row.message.empty() ? "" : test_support::in_table_language(row.message) + "\n";
    EXPECT_PRED_FORMAT2(same_bytes, line, run.standard_output) << "standard output";
    EXPECT_PRED_FORMAT2(same_bytes, line, run.standard_error) << "standard error";
    if (row.constraints) {
        EXPECT_PRED_FORMAT2(same_bytes, *row.constraints,
                            test_support::read_file(folder.path() / "constraints.txt").value_or("<none>"))
            << "the constraints file";
    }
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, DataValidatorRun, rows, row_name);

// Every file of an example's invalid_input/ is a row of the table, so
// that none goes unchecked.
TEST(DataValidatorTable, HasEveryInvalidInput) {
    // Keyed by example and file, as "reals/zero", because different examples use the same names:
    // "above_bound" is in two of them.
    std::set<std::string> listed;
    for (const InvalidInput& invalid : invalid_inputs()) listed.insert(invalid.validator->example + "/" + invalid.file);
    for (const char* example : {"big_sum", "reals", "shortest_path"}) {
        // The iterator throws if the folder is missing, so a wrong path fails the test instead of
        // passing with nothing to check.
        for (const fs::directory_entry& entry : fs::directory_iterator(invalid_input_folder(example))) {
            // The stem drops the extension, as the names in invalid_inputs() have none.
            const std::string file = std::string(example) + "/" + entry.path().stem().string();
            EXPECT_TRUE(listed.count(file) == 1) << file << " has no row";
        }
    }
}

}  // namespace
