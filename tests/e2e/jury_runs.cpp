// The jury checkers' table: five checkers that juries once wrote by hand
// (tests/jury/), each built for every protocol, judge the same rows as a
// judge of each protocol calls them:
//     <checker> input.txt output.txt answer.txt result.txt
//     <checker>-validator input.txt answer.txt feedback/ < output.txt
//     <checker>-ejudge input.txt output.txt answer.txt
//     <checker>-cms input.txt answer.txt output.txt
// as an unprivileged user where the table runs as root. It compares byte for
// byte the exit status, both standard streams and every file the run leaves:
// the result file or the feedback directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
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
using test_support::output_name;
using test_support::result_name;
using test_support::same_bytes;
using namespace test_support::texts;
namespace fs = std::filesystem;

// The order is shared: a protocol's number indexes protocol_names here and both arrays of Checker,
// so a protocol added or moved must change in all of them and in JURY_CHECKER.
enum class Protocol { classic, validator, ejudge, cms };
// The protocols that rows() goes through: one left out of this list would simply not run, with no
// test failing.
const Protocol protocols[] = {Protocol::classic, Protocol::validator, Protocol::ejudge, Protocol::cms};
const char* const protocol_names[] = {"checker", "validator", "ejudge", "cms"};

// A checker's programs, by protocol: the environment variable that names one
// and the one this build made.
struct Checker {
    // Becomes the first part of the test names, so it may hold only letters, digits and
    // underscores, as GoogleTest requires.
    std::string name;
    // Indexed by Protocol, as is the array below; the test hands the two entries of one index to
    // program_path together.
    const char* variables[4];
    const char* built[4];
};

// Takes the name twice because the preprocessor cannot change its case: the lower one is turned
// into a string, the upper one is pasted into the variables and the paths. With YES_NO the cms
// entries are "JURY_YES_NO_CMS_EXE" and JURY_YES_NO_CMS_PATH. The four path names must exist for
// each checker, or the table does not compile.
#define JURY_CHECKER(name, NAME)                                                                    \
    Checker {                                                                                       \
        #name, {"JURY_" #NAME "_EXE", "JURY_" #NAME "_VALIDATOR_EXE", "JURY_" #NAME "_EJUDGE_EXE",  \
                "JURY_" #NAME "_CMS_EXE"},                                                          \
        {                                                                                           \
            JURY_##NAME##_PATH, JURY_##NAME##_VALIDATOR_PATH, JURY_##NAME##_EJUDGE_PATH,            \
                JURY_##NAME##_CMS_PATH                                                              \
        }                                                                                           \
    }
// Cases point to these objects instead of copying them, so they stay at namespace scope, where
// they outlive the rows.
const Checker yes_no = JURY_CHECKER(yes_no, YES_NO);
const Checker derangement = JURY_CHECKER(derangement, DERANGEMENT);
const Checker polygon_area = JURY_CHECKER(polygon_area, POLYGON_AREA);
const Checker tour = JURY_CHECKER(tour, TOUR);
const Checker smallest_string = JURY_CHECKER(smallest_string, SMALLEST_STRING);
#undef JURY_CHECKER

// The order carries meaning: classic_report writes the number of the first three as the result
// code, and ejudge_report looks its exit status up by it.
enum class Verdict { ok, wrong_answer, presentation_error, checker_error };

// Filled by position in cases(), so a row with a message to the team but no score must still write
// -1 for the points.
struct Case {
    const Checker* checker;
    std::string name;
    std::string input;
    std::string output;
    std::string answer;
    // A case with a score stays ok here even when it earns only a part; the report functions
    // derive the rest from the points.
    Verdict verdict;
    // In code page 866, as the console has it.
    std::string comment = "";
    // A score of 100 points: -1 for none.
    int points = -1;
    // The message to the team, in code page 866: none when empty.
    std::string team = "";
};

// Four cities and their symmetric costs. A tour returns to its start: 1 2 3 4 costs 1 + 1 + 1 + 2
// = 5, and 1 3 2 4 costs 5 + 1 + 5 + 2 = 13. Beside the jury's 5, the second is worth 5/13 of 100,
// about 38.46, which its row expects as 38.
const std::string costs = "4\n0 1 5 2\n1 0 1 5\n5 1 0 1\n2 5 1 0\n";

// Gives an empty string for a count of zero or less.
std::string repeated(const std::string& piece, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += piece;
    return bytes;
}

// A comment past the 4096 bytes that a judge is given: yes_no's of every
// one of 300 cases wrong, as its first 4096 bytes.
std::string every_case_wrong() {
    // Code page 866 has one byte to a letter, so the cut at 4096 cannot split one. Cases 1 to 99
    // take 2563 bytes with their separators and each later one takes 27, so the cut falls inside
    // case 156.
    std::string comment;
    for (int i = 1; i <= 300; ++i) {
        comment += (i == 1 ? "" : "; ") + cp866("случай ") + std::to_string(i) + cp866(": ожидалось ") + "YES";
    }
    // The jury's own words, in no language of the runtime's.
    return test_support::kept(comment.substr(0, 4096));
}

// Within this function the using enum makes wrong_answer and its neighbours mean the verdicts,
// hiding the texts of the same names that the report functions use. Names must differ among the
// cases of one checker, since the test names are built from them.
std::vector<Case> cases() {
    using enum Verdict;
    // The part that the messages about a missing or unknown keyword share; each row puts the
    // place, such as answer[2], before it and what was found after it.
    const std::string yes_or_no = cp866(": ожидалось YES или NO вместо ");
    // A million bytes, matching the length in the input of its rows. Byte 999999 is an "a", so
    // replacing the last byte with another "a" makes the only equal pair end at byte 1000000,
    // which forces a checker to read to the very end.
    const std::string megabyte = repeated("ab", 500000);
    // The polygon_area rows lie on both sides of the tolerance: 0.5000004 is 4e-7 from 0.5 and
    // passes, 0.500002 is 2e-6 away and fails. Against an answer of -1 the tolerance does not
    // help: -1.0 passes, but -1.0000001 fails though it is only 1e-7 away.
    return {
        {&yes_no, "any_letter_case", "3\n", "yes\r\nNo\nYES", "YES\nNO\nyes\n", ok},
        {&yes_no, "another_keyword", "3\n", "YES\nYES\nYES\n", "YES\nNO\nyes\n", wrong_answer,
         test_support::kept(cp866("случай 2: ожидалось NO")), -1, cp866("Неверный ответ в случае 2")},
        {&yes_no, "no_keyword", "3\n", "YES\nMAYBE\nNO\n", "YES\nNO\nyes\n", presentation_error,
         "answer[2]" + yes_or_no + "\"MAYBE\""},
        {&yes_no, "too_few", "3\n", "YES\nNO\n", "YES\nNO\nyes\n", presentation_error,
         "answer[3]" + yes_or_no + cp866("конца файла")},
        {&yes_no, "too_many", "3\n", "YES NO YES NO\n", "YES\nNO\nyes\n", presentation_error, extra_output},
        {&yes_no, "two_wrong_the_first_told_to_the_team", "3\n", "YES NO NO\n", "YES YES YES\n", wrong_answer,
         test_support::kept(cp866("случай 2: ожидалось YES; случай 3: ожидалось YES")), -1, cp866("Неверный ответ в случае 2")},
        // The whole comment where the judge is given it, its first 255 bytes
        // in the classic result file.
        {&yes_no, "every_wrong_case_past_4096_bytes", "300\n", repeated("NO\n", 300), repeated("YES\n", 300),
         wrong_answer, every_case_wrong(), -1, cp866("Неверный ответ в случае 1")},
        {&yes_no, "malformed_after_a_wrong_case", "2\n", "NO MAYBE\n", "YES NO\n", presentation_error,
         "answer[2]" + yes_or_no + "\"MAYBE\"", -1, cp866("Неверный ответ в случае 1")},

        {&derangement, "accepted", "3\n", "3 1 2\n", "2 3 1\n", ok},
        {&derangement, "fixed_point", "3\n", "1 3 2\n", "2 3 1\n", wrong_answer, cp866("На месте: 1")},
        {&derangement, "twice", "3\n", "2 1 2\n", "2 3 1\n", wrong_answer, "p[3] = 2" + cp866(", как ") + "p[1] = 2"},
        {&derangement, "claims_none", "3\n", "-1\n", "2 3 1\n", wrong_answer, cp866("Перестановка есть")},
        {&derangement, "none_accepted", "1\n", "-1\n", "-1\n", ok},
        {&derangement, "none_but_one_given", "1\n", "1\n", "-1\n", wrong_answer, cp866("Перестановки нет")},
        {&derangement, "none_and_more", "1\n", "-1 1\n", "-1\n", presentation_error, extra_output},
        {&derangement, "neither_none_nor_in_range", "3\n", "-2 1 2\n", "2 3 1\n", wrong_answer,
         cp866("p[1]: \"-2\" вне диапазона [1, 3]")},
        {&derangement, "first_outside", "3\n", "0 1 2\n", "2 3 1\n", wrong_answer,
         cp866("p[1]: \"0\" вне диапазона [1, 3]")},
        {&derangement, "later_outside", "3\n", "2 4 1\n", "2 3 1\n", wrong_answer,
         cp866("p[2]: \"4\" вне диапазона [1, 3]")},
        {&derangement, "minus_one_as_a_real", "3\n", "-1.0\n", "2 3 1\n", presentation_error,
         cp866("p[1]: ожидалось целое число вместо \"-1.0\"")},

        {&polygon_area, "within", "", "0.5000004\n", "0.5\n", ok},
        {&polygon_area, "outside", "", "0.500002\n", "0.5\n", wrong_answer, cp866("area: \"0.500002\" вместо \"0.5\", разность 2e-6 больше допуска 1e-6")},
        {&polygon_area, "none_accepted", "", "-1.0\n", "-1\n", ok},
        {&polygon_area, "claims_none", "", "-1\n", "0.5\n", wrong_answer, cp866("area: \"-1\" вместо \"0.5\"")},
        {&polygon_area, "area_for_none", "", "0.5\n", "-1\n", wrong_answer, cp866("area: \"0.5\" вместо \"-1\"")},
        {&polygon_area, "near_minus_one_is_not_none", "", "-1.0000001\n", "-1\n", wrong_answer,
         cp866("area: \"-1.0000001\" вместо \"-1\"")},
        {&polygon_area, "nan", "", "nan\n", "0.5\n", presentation_error,
         cp866("area: ожидалось вещественное число вместо \"nan\"")},

        {&tour, "cheapest", costs, "1 2 3 4\n", "5\n", ok, cp866("стоимость 5"), 100},
        {&tour, "dearer", costs, "1 3 2 4\n", "5\n", ok, cp866("стоимость 13"), 38},
        {&tour, "twice", costs, "1 2 2 4\n", "5\n", wrong_answer, "city[3] = 2" + cp866(", как ") + "city[2] = 2"},
        {&tour, "outside", costs, "1 2 3 5\n", "5\n", wrong_answer, cp866("city[4]: \"5\" вне диапазона [1, 4]")},
        {&tour, "too_few", costs, "1 2 3\n", "5\n", presentation_error,
         cp866("city[4]: ожидалось целое число вместо конца файла")},
        {&tour, "cheaper_than_the_jury", costs, "1 2 3 4\n", "6\n", checker_error, cp866("Тур дешевле ответа: 5")},

        {&smallest_string, "accepted", "5\n", "ababa\n", "ababa\n", ok},
        {&smallest_string, "not_smallest", "5\n", "abacb\n", "ababa\n", wrong_answer, test_support::kept(cp866("Не наименьшая: байт 4"))},
        {&smallest_string, "two_alike", "5\n", "abbab\n", "ababa\n", wrong_answer,
         cp866("s: две буквы подряд в байте 3: \"abbab\"")},
        {&smallest_string, "no_letter", "5\n", "abAba\n", "ababa\n", presentation_error,
         cp866("s: не буква в байте 3: \"abAba\"")},
        {&smallest_string, "short", "5\n", "abab\n", "ababa\n", wrong_answer, test_support::kept(cp866("Длина 4 вместо 5"))},
        {&smallest_string, "long", "5\n", "ababab\n", "ababa\n", wrong_answer, test_support::kept(cp866("Длина 6 вместо 5"))},
        {&smallest_string, "none", "5\n", "\n", "ababa\n", presentation_error,
         cp866("s: ожидалась лексема вместо конца файла")},
        {&smallest_string, "answer_not_smallest", "5\n", "ababa\n", "ababc\n", checker_error,
         test_support::kept(cp866("Ответ не наименьший: байт 5"))},
        {&smallest_string, "a_megabyte", "1000000\n", megabyte + "\n", megabyte + "\n", ok},
        {&smallest_string, "a_megabyte_two_alike_at_its_end", "1000000\n", megabyte.substr(0, 999999) + "a\n",
         megabyte + "\n", wrong_answer,
         cp866("s: две буквы подряд в байте 1000000: \"" + megabyte.substr(0, 32) + "...\"")},
    };
}

struct Row {
    Case test;
    Protocol protocol;
    test_support::Language language = test_support::Language::russian;  // set by in_language
};

// GoogleTest finds this by its name and argument types when it prints a parameter; without it a
// failure would show the row as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.test.checker->name << "_" << row.test.name << "_" << protocol_names[static_cast<int>(row.protocol)];
}

// Pairs each case with each protocol, so one new case adds four rows. The language keeps its
// default here.
std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Case& test : cases()) {
        for (Protocol protocol : protocols) all.push_back({test, protocol});
    }
    return all;
}

// Gives names such as yes_no_any_letter_case_checker. GoogleTest requires them to be unique, which
// the protocol at the end ensures for the rows of one case.
std::string row_name(const ::testing::TestParamInfo<Row>& info) {
    return info.param.test.checker->name + "_" + info.param.test.name + "_" +
           protocol_names[static_cast<int>(info.param.protocol)];
}

// What a run must leave: its exit status, standard output and error, and
// the files of the folder it writes in (the result file or the feedback
// directory).
struct Report {
    int status = 0;
    std::string standard_output;
    std::string standard_error;
    // Contents by file name. Left empty, it demands that the run write no file at all, since the
    // whole folder is compared.
    test_support::FeedbackFiles files;
};

// There is no default label, so a compiler that warns about switches can point out a verdict added
// later; checker_error leaves the switch for the return that ends the function.
std::string verdict_text(Verdict verdict) {
    switch (verdict) {
        case Verdict::ok: return accepted;
        case Verdict::wrong_answer: return wrong_answer;
        case Verdict::presentation_error: return presentation_error;
        case Verdict::checker_error: break;
    }
    return checker_error;
}

// Points of 100 below 100 as the decimals of their fraction: 38 as "38", 5 as
// "05", 50 as "5".
std::string hundredths(int points) {
    // Adding 100 and dropping the leading 1 keeps the zero in front: 5 becomes "105", then "05".
    // Meant for points from 0 to 99: 100 would give "0", so callers handle full points first.
    std::string digits = std::to_string(100 + points).substr(1);
    if (digits.back() == '0') digits.pop_back();
    return digits;
}

// Fewer than full points, and more than none.
bool partial(const Case& test) { return test.points > 0 && test.points < 100; }
// What a report says of them beside the protocol's own place for points:
// partial credit with the points given, not "ok".
std::string scored(const Case& test) {
    // The comment of the case is not included: callers pass it separately. For 38 points the
    // ending is " (38 из 100)".
    return test_support::partial_credit("") + cp866(" (" + std::to_string(test.points) + " из 100)");
}

// A score is "ok" with its points, none of them a wrong answer; full points
// are plain "ok" wherever partial credit has a verdict of its own.
Report classic_report(const Case& test) {
    // The one verdict told by the exit status and standard error; it leaves no result file.
    if (test.verdict == Verdict::checker_error) return {5, "", test_support::console_line(checker_error, test.comment), {}};
    int code = static_cast<int>(test.verdict);
    std::string description = verdict_text(test.verdict);
    // Zero points turn an ok into a wrong answer, in both the code and the text.
    if (test.points == 0) code = 1, description = wrong_answer;
    if (test.points > 0 && test.points < 100) {
        // Partial credit has codes of its own, shifted by 6 past the plain verdicts: 38 points
        // give 44.
        code = test.points + 6;
        description = test_support::partial_credit(std::to_string(test.points));
    }
    // The exit status is 0 even for a wrong answer, because here the verdict is in the file.
    return {0, "", "", {{result_name, test_support::result_file(code, description, test.comment)}}};
}

Report validator_report(const Case& test) {
    // Returns before the score and the team's message are looked at, so neither file is expected
    // after a checker error.
    if (test.verdict == Verdict::checker_error) {
        return {1, "", test_support::console_line(checker_error, test.comment), test_support::judge_error(test.comment)};
    }
    // Having no score is -1, which differs from 0, so a plain ok is accepted too.
    const bool accepting = test.verdict == Verdict::ok && test.points != 0;
    const std::string said = accepting ? (partial(test) ? scored(test) : std::string(accepted)) : verdict_text(test.verdict);
    // 42 accepts and 43 rejects; partial credit is an acceptance, told apart by its text and its
    // score file.
    Report report{accepting ? 42 : 43, "", "", test_support::judge_message(said, test.comment)};
    // The score a fraction of the test's maximum, alone in its file.
    if (test.points == 100) report.files["score_multiplier.txt"] = "1";
    // 38 points are written as 0.38. Without a score the file must not exist, as an extra file
    // fails the comparison as much as a missing one.
    if (test.points > 0 && test.points < 100) report.files["score_multiplier.txt"] = "0." + hundredths(test.points);
    // The table keeps the message in code page 866, but the file is expected in UTF-8.
    if (!test.team.empty()) report.files["teammessage.txt"] = test_support::utf8(test.team);
    return report;
}

Report ejudge_report(const Case& test) {
    // In the order of Verdict: ok, wrong answer, presentation error, checker error.
    const int statuses[] = {0, 5, 4, 6};
    Report report{statuses[static_cast<int>(test.verdict)], "",
                  test_support::log_line(verdict_text(test.verdict), test.comment), {}};
    // Without a score nothing goes to standard output, and the status from the table stands.
    if (test.points < 0) return report;
    report.standard_output = std::to_string(test.points) + "\n";
    // Anything short of full points replaces the status 0 of an ok. A case of 38 points thus
    // prints 38, exits with 5 and has its log line rewritten below as partial credit.
    if (test.points < 100) report.status = 5;
    if (partial(test)) report.standard_error = test_support::log_line(scored(test), test.comment);
    return report;
}

Report cms_report(const Case& test) {
    // Standard output stays empty here, so no score can be read from a failed check.
    if (test.verdict == Verdict::checker_error) return {1, "", test_support::log_line(checker_error, test.comment), {}};
    // An ok without a score counts as full, just like 100 points.
    const bool full = test.verdict == Verdict::ok && (test.points < 0 || test.points == 100);
    if (full) return {0, "1.0\n", test_support::cms_message("success", test_support::log_line(accepted, test.comment)), {}};
    // Wrong answers and presentation errors both score 0.0 under the message "wrong"; only the log
    // line tells them apart. The exit status is still 0, since the checker did its work.
    if (test.verdict != Verdict::ok) {
        return {0, "0.0\n",
                test_support::cms_message("wrong", test_support::log_line(verdict_text(test.verdict), test.comment)),
                {}};
    }
    // Only an ok with fewer than 100 points gets this far, which is the range hundredths needs: 38
    // gives 0.38.
    return {0, "0." + hundredths(test.points) + "\n",
            test_support::cms_message("partial", test_support::log_line(scored(test), test.comment)), {}};
}

class JuryCheckerRun : public ::testing::TestWithParam<Row> {};

// Lays out the judge's files, builds the arguments and the expected report for the protocol, runs
// the program once and compares what it left. The comparisons do not stop at the first difference,
// so one failure shows all that differ.
TEST_P(JuryCheckerRun, GivesExactReport) {
    const Case& test = GetParam().test;
    const Protocol protocol = GetParam().protocol;
    const int index = static_cast<int>(protocol);
    test_support::RunOptions options{};
    // Lives to the end of the test, so the expected report below is built in the row's language;
    // the next line asks the started program for the same one through its environment.
    const test_support::InLanguage language_of_row(GetParam().language);
    test_support::ask_for_language(GetParam().language, options.environment, options.unset);
    test_support::Folder folder;
    // A folder apart from the judge's files, so that its contents are just what the program wrote.
    const fs::path written = folder / "written";
    fs::create_directory(written);
    // The program may run as another user than the one who made the folder, and must still be able
    // to create files in it.
    fs::permissions(written, fs::perms::all);
    for (const auto& [name, bytes] : {std::pair{input_name, test.input}, {output_name, test.output},
                                      {answer_name, test.answer}}) {
        // A missing file would make the checker fail for a reason unrelated to the row, so the
        // test stops here.
        ASSERT_TRUE(test_support::write_judge_file(folder / name, bytes)) << name;
    }

    options.folder = folder.path();
    options.program = test_support::program_path(test.checker->variables[index], test.checker->built[index]);
    options.unprivileged = true;
    // Relative, like the other arguments, to the folder that the options name for the run.
    const std::string result = "written/" + result_name;
    Report expected;
    // The order of the arguments differs by protocol: the answer comes before the output for cms,
    // and after it for classic and ejudge.
    switch (protocol) {
        case Protocol::classic:
            options.arguments = {input_name, output_name, answer_name, result};
            expected = classic_report(test);
            break;
        case Protocol::validator:
            options.arguments = {input_name, answer_name, "written/"};
            // The validator gets the team's output on standard input, so it is absent from the
            // arguments.
            options.input_from = test_support::InputFrom::file;
            options.input = (folder / output_name).string();
            expected = validator_report(test);
            break;
        case Protocol::ejudge:
            options.arguments = {input_name, output_name, answer_name};
            expected = ejudge_report(test);
            break;
        case Protocol::cms:
            options.arguments = {input_name, answer_name, output_name};
            expected = cms_report(test);
            break;
    }
    const test_support::RunResult run = test_support::run_checker(options);
    // Compared as text, so that a run killed by a signal or stopped by the time limit shows up in
    // words instead of as a number.
    EXPECT_EQ(test_support::exit_status(expected.status), run.status()) << "exit status";
    EXPECT_PRED_FORMAT2(same_bytes, test_support::folder_contents(expected.files), test_support::folder_contents(written))
        << "the files written";
    EXPECT_PRED_FORMAT2(same_bytes, expected.standard_error, run.standard_error) << "standard error";
    EXPECT_PRED_FORMAT2(same_bytes, expected.standard_output, run.standard_output) << "standard output";
}

// Every row in both languages: the same verdict, exit status and files, the
// texts of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, JuryCheckerRun, rows, row_name);

}  // namespace
