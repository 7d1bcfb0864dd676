// The interactors' table: the guess interactor of examples/guess and the
// tests' interactor of pieces (tests/programs/interaction_pieces.cpp), built for the
// problem-package judges, each run by run-interaction against a party
// (tests/programs/party.cpp) that plays the solution step by step, as a judge
// runs an interactor:
//     <interactor> <input> <answer> <feedback>/ [<flags>...] < <solution's output> > <solution's input>
// A row compares the runner's verdict and both ends, the feedback files and
// both standard streams. The party waits only on what the interactor does,
// so an interactor that looks ahead, or reads the solution's output to its
// end with the solution's input still open, deadlocks, and the row ends at
// the limit with a verdict that is not its own. Every row runs in both
// languages, chosen by CHECKER_LANGUAGE, which the runner passes on to the
// interactor; the reports are written in Russian and put into the row's
// language, but for the jury's own words (kept). EXAMPLES_DIR overrides the
// folder of the examples.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/folder.h"
#include "support/language.h"
#include "support/launcher.h"
#include "support/same_bytes.h"

namespace {

using test_support::Folder;
using test_support::in_table_language;
using test_support::kept;
using test_support::Language;
using test_support::same_bytes;
using test_support::same_file;

std::string runner() { return test_support::program_path("RUN_INTERACTION_EXE", RUN_INTERACTION_PATH); }
std::string party() { return test_support::program_path("RUNNER_PARTY_EXE", RUNNER_PARTY_PATH); }
std::string guess() { return test_support::program_path("EXAMPLE_GUESS_INTERACTOR_EXE", EXAMPLE_GUESS_INTERACTOR_PATH); }
std::string pieces() { return test_support::program_path("INTERACTION_PIECES_EXE", INTERACTION_PIECES_PATH); }
std::string passes() { return test_support::program_path("INTERACTION_PASSES_EXE", INTERACTION_PASSES_PATH); }
std::string guess_ejudge() {
    return test_support::program_path("EXAMPLE_GUESS_EJUDGE_INTERACTOR_EXE", EXAMPLE_GUESS_EJUDGE_INTERACTOR_PATH);
}
std::string guess_cms() {
    return test_support::program_path("EXAMPLE_GUESS_CMS_INTERACTOR_EXE", EXAMPLE_GUESS_CMS_INTERACTOR_PATH);
}
std::string accepted() { return test_support::program_path("EXAMPLE_GUESS_ACCEPTED_EXE", EXAMPLE_GUESS_ACCEPTED_PATH); }
std::string examples() {
    const char* folder = std::getenv("EXAMPLES_DIR");
    return folder != nullptr && *folder != 0 ? folder : EXAMPLES_PATH;
}

enum class Interactor { guess, pieces, passes };

struct Row {
    const char* name;
    Interactor interactor;
    std::string input;
    std::vector<std::string> flags;
    std::vector<std::string> solution;  // the party's steps
    // The runner's verdict line and the two ends.
    std::string verdict;
    std::string interactor_end;
    std::string solution_end;
    // Every file of the feedback folder and what it holds.
    std::map<std::string, std::string> feedback;
    std::string error = "";
    // The feedback folder's files before the run: an earlier pass's.
    std::map<std::string, std::string> earlier = {};
    // A party's step holds UTF-8, which a Windows program does not get as
    // such from its command line.
    bool utf8_step = false;
    // The interactor's flags choose the other language than the row's: its
    // files and its console are in that one, the runner's report in the
    // row's.
    bool other_language = false;
    Language language = Language::russian;  // set by in_language
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string ok = "OK Принято";
const std::string wa = "WA Неверный ответ";
const std::string je = "JE Ошибка проверки";
std::string code(int status) { return "код " + std::to_string(status); }

// "hear:100", then queries 1 to 30, each answered ">".
std::vector<std::string> thirty_queries() {
    std::vector<std::string> steps = {"hear:100"};
    for (int query = 1; query <= 30; ++query) {
        steps.push_back("say:" + std::to_string(query));
        steps.push_back("hear:>");
    }
    steps.push_back("drain");
    return steps;
}

Language other(Language language) {
    return language == Language::english ? Language::russian : Language::english;
}

std::vector<Row> rows() {
    const std::string judge_message = "judgemessage.txt";
    // The language that the flag chooses: not the row's.
    const std::string other_name = test_support::say("en", "ru");
    const std::string queries = "ok " + kept("Запросов: 1");
    return {
        // The interactor speaks first: opening the solution's output reads
        // nothing.
        {"interactor_speaks_first", Interactor::guess, "10 7\n", {}, {"hear:10", "say:7", "hear:="}, ok, code(42),
         code(0), {{judge_message, queries}}},
        // Accepting closes the solution's input before its output is read to
        // the end.
        {"accepts_a_solution_reading_its_input_to_the_end", Interactor::guess, "10 7\n", {},
         {"hear:10", "say:7", "hear:=", "drain"}, ok, code(42), code(0), {{judge_message, queries}}},
        // The message quotes only what came, and no byte is waited for past
        // the query's line.
        {"a_failure_quotes_only_what_came", Interactor::guess, "10 7\n", {}, {"hear:10", "say:7 5", "drain"}, wa,
         code(43), code(0), {{judge_message, "PE Неверный формат вывода ожидался конец строки вместо \" 5\\x0A\""}}},
        {"binary_search", Interactor::guess, "10 7\n", {},
         {"hear:10", "say:5", "hear:>", "say:8", "hear:<", "say:6", "hear:>", "say:7", "hear:="}, ok, code(42),
         code(0), {{judge_message, "ok " + kept("Запросов: 4")}}},
        // A query that comes a byte at a time is read whole: its end is the
        // line feed, not the end of what has come.
        {"query_written_a_byte_at_a_time", Interactor::guess, "100 10\n", {},
         {"hear:100", "put:1", "put:0", "put:\n", "hear:="}, ok, code(42), code(0), {{judge_message, queries}}},
        // The queries are read by lines: an empty line where a query is due
        // fails at once, and is not passed over to wait for the next line.
        {"empty_query_line", Interactor::guess, "10 7\n", {}, {"hear:10", "say:", "drain"}, wa, code(43), code(0),
         {{judge_message, "PE Неверный формат вывода query[1]: ожидалось целое число вместо конца строки"}}},
        // A slow solution, well within the wait of 60 seconds, is waited for,
        // on every system.
        {"solution_slow_to_answer", Interactor::guess, "10 7\n", {}, {"hear:10", "pause:300", "say:7", "hear:="}, ok,
         code(42), code(0), {{judge_message, queries}}},
        {"query_outside_1_to_n", Interactor::guess, "10 7\n", {}, {"hear:10", "say:11", "drain"}, wa, code(43), code(0),
         {{judge_message, "WA Неверный ответ query[1]: \"11\" вне диапазона [1, 10]"}}},
        {"garbage", Interactor::guess, "10 7\n", {}, {"hear:10", "say:guess", "drain"}, wa, code(43), code(0),
         {{judge_message, "PE Неверный формат вывода query[1]: ожидалось целое число вместо \"guess\""}}},
        {"thirty_queries_without_the_number", Interactor::guess, "100 31\n", {}, thirty_queries(), wa, code(43),
         code(0), {{judge_message, "WA Неверный ответ " + kept("Число 31 не угадано за 30 запросов")}}},
        {"solution_ends_before_the_answer", Interactor::guess, "10 7\n", {}, {"hear:10", "say:5"}, wa, code(43),
         code(0),
         {{judge_message,
           "WA Неверный ответ Вывод решения кончился до конца взаимодействия: query[2]: ожидалось целое число"}}},
        // The answers to a solution that has closed its input go nowhere,
        // and its output decides.
        {"solution_closes_its_input", Interactor::guess, "10 7\n", {}, {"hear:10", "close-in", "say:5", "say:6"}, wa,
         code(43), code(0),
         {{judge_message,
           "WA Неверный ответ Вывод решения кончился до конца взаимодействия: query[3]: ожидалось целое число"}}},
        {"solution_writes_on_after_the_answer", Interactor::guess, "10 7\n", {}, {"hear:10", "say:7", "hear:=", "say:8"},
         wa, code(43), code(0), {{judge_message, "PE Неверный формат вывода Лишняя информация в выходном файле"}}},
        // Passes: the next one's input only beside an accepting verdict,
        // and each pass's message after the earlier ones'.
        {"pass_asks_for_the_next", Interactor::passes, "1\n", {}, {"hear:1", "say:5"}, ok, code(42), code(0),
         {{judge_message, "ok " + kept("Проход 1")}, {"nextpass.in", "2 5\n"}}},
        // The next pass's input may be 64 KiB, not a byte more.
        {"next_pass_of_the_most_bytes", Interactor::passes, "1\n", {"next_pass_bytes", "65536"}, {"hear:1", "say:5"},
         ok, code(42), code(0),
         {{judge_message, "ok " + kept("Проход 1")}, {"nextpass.in", "2 5\n" + std::string(65532, ' ')}}},
        {"next_pass_too_long", Interactor::passes, "1\n", {"next_pass_bytes", "65537"}, {"hear:1", "say:5"}, je,
         code(1), code(0), {{"judgeerror.txt", "ОШИБКА Вход следующего прохода длиннее 65536 байт"}},
         test_support::cp866("ОШИБКА Вход следующего прохода длиннее 65536 байт \r\n")},
        // The next pass is asked for, but extra output rejects this one.
        {"rejected_pass_asks_for_none", Interactor::passes, "1\n", {}, {"hear:1", "say:5", "say:6"}, wa, code(43),
         code(0), {{judge_message, "PE Неверный формат вывода Лишняя информация в выходном файле"}}},
        {"last_pass_appends_its_message", Interactor::passes, "2 5\n", {}, {"hear:5", "say:5"}, ok, code(42), code(0),
         {{judge_message, "ok " + kept("Проход 1\nok Проход 2")}}, "", {{judge_message, "ok Проход 1"}}},
        {"every_kind_of_piece_in_one_message", Interactor::pieces, "", {}, {"hear:pieces -12 2.5 c ё", "say:ok"}, ok,
         code(42), code(0), {{judge_message, "ok"}}, "", {}, true},
        // A wait of any length is a wait, however far off its end.
        {"the_longest_wait", Interactor::pieces, "", {"wait", "9223372036854775807"},
         {"hear:pieces -12 2.5 c ё", "say:ok"}, ok, code(42), code(0), {{judge_message, "ok"}}, "", {}, true},
        // A silent solution: the interactor ends by itself, saying what it
        // waited for.
        {"silent_solution", Interactor::pieces, "", {"wait", "50"}, {"drain"}, je, code(1), code(0),
         {{"judgeerror.txt", "ОШИБКА Решение ничего не пишет дольше 50 мс, ожидался первый байт его вывода"}},
         "\x8E\x98\x88\x81\x8A\x80 \x90\xA5\xE8\xA5\xAD\xA8\xA5 \xAD\xA8\xE7\xA5\xA3\xAE \xAD\xA5 \xAF\xA8\xE8\xA5\xE2 "
         "\xA4\xAE\xAB\xEC\xE8\xA5 50 \xAC\xE1, \xAE\xA6\xA8\xA4\xA0\xAB\xE1\xEF \xAF\xA5\xE0\xA2\xEB\xA9 \xA1\xA0\xA9\xE2 "
         "\xA5\xA3\xAE \xA2\xEB\xA2\xAE\xA4\xA0 \r\n"},
        // Its first byte comes well within the wait, on a busy machine too;
        // the next never does.
        {"solution_silent_within_a_token", Interactor::pieces, "", {"wait", "2000"}, {"put:o", "drain"}, je, code(1),
         code(0), {{"judgeerror.txt", "ОШИБКА Решение ничего не пишет дольше 2000 мс, ожидался вывод после \"o\""}},
         "\x8E\x98\x88\x81\x8A\x80 \x90\xA5\xE8\xA5\xAD\xA8\xA5 \xAD\xA8\xE7\xA5\xA3\xAE \xAD\xA5 \xAF\xA8\xE8\xA5\xE2 "
         "\xA4\xAE\xAB\xEC\xE8\xA5 2000 \xAC\xE1, \xAE\xA6\xA8\xA4\xA0\xAB\xE1\xEF \xA2\xEB\xA2\xAE\xA4 \xAF\xAE\xE1\xAB\xA5 "
         "\"o\" \r\n"},
        // The flag pair among the interactor's flags beats the environment,
        // and the flags after it are the main body's.
        {"language_flag_beats_the_environment", Interactor::pieces, "", {"language", other_name, "wait", "50"},
         {"drain"}, je, code(1), code(0),
         {{"judgeerror.txt", "ОШИБКА Решение ничего не пишет дольше 50 мс, ожидался первый байт его вывода"}},
         test_support::cp866("ОШИБКА Решение ничего не пишет дольше 50 мс, ожидался первый байт его вывода \r\n"), {},
         false, true},
        {"unknown_language_in_the_flag", Interactor::guess, "10 7\n", {"language", "xx"}, {"drain"}, je, code(1),
         code(0), {{"judgeerror.txt", "ОШИБКА Неизвестный язык xx"}},
         test_support::cp866("ОШИБКА Неизвестный язык xx \r\n")},
    };
}

class InteractionTable : public ::testing::TestWithParam<Row> {};

TEST_P(InteractionTable, JudgesThroughTheRunner) {
    const Row& row = GetParam();
    if (row.utf8_step && test_support::has_prefix()) GTEST_SKIP() << "a party's step in UTF-8";
    Folder folder;
    ASSERT_TRUE(test_support::write_file(folder / "input", row.input));
    ASSERT_TRUE(test_support::write_file(folder / "answer", ""));
    std::filesystem::create_directory(folder / "feedback");
    for (const auto& [name, bytes] : row.earlier) ASSERT_TRUE(test_support::write_file(folder / "feedback" / name, bytes));
    test_support::RunOptions options{.folder = folder.path(), .program = runner()};
    const std::string interactor = row.interactor == Interactor::guess    ? guess()
                                   : row.interactor == Interactor::pieces ? pieces()
                                                                          : passes();
    options.arguments = {"--time-limit", "20", interactor, "input", "answer", "feedback/"};
    options.arguments.insert(options.arguments.end(), row.flags.begin(), row.flags.end());
    options.arguments.push_back("--");
    options.arguments.push_back(party());
    options.arguments.insert(options.arguments.end(), row.solution.begin(), row.solution.end());
    test_support::ask_for_language(row.language, options.environment, options.unset);
    const test_support::RunResult run = test_support::run_checker(options);
    ASSERT_EQ("exit status 0", run.status());
    // Which ended first is the system's to tell when one ends as the other
    // sees its end: it is not compared.
    const test_support::InLanguage runner_language(row.language);
    const std::string ends = in_table_language(row.verdict + "\nИнтерактор: " + row.interactor_end +
                                               "\nРешение: " + row.solution_end + "\n");
    EXPECT_PRED_FORMAT2(same_bytes, ends, run.standard_output.substr(0, ends.size()));
    const test_support::InLanguage interactor_language(row.other_language ? other(row.language) : row.language);
    EXPECT_PRED_FORMAT2(same_bytes, in_table_language(row.error), run.standard_error);
    std::vector<std::string> expected_files;
    for (const auto& [name, bytes] : row.feedback) {
        expected_files.push_back("feedback/" + name);
        EXPECT_PRED_FORMAT2(same_file, in_table_language(bytes), test_support::read_file(folder / "feedback" / name))
            << name;
    }
    std::vector<std::string> files;
    for (const std::string& path : folder.listing()) {
        if (path.rfind("feedback/", 0) == 0) files.push_back(path);
    }
    EXPECT_EQ(expected_files, files);
}

// Every row in both languages: the same verdicts, ends and files, the texts
// of each language in their place.
INSTANTIATE_IN_BOTH_LANGUAGES(Table, InteractionTable, rows,
                              [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The example's accepted submission on the package's sample: the runner's
// record of the interaction is the sample's .interaction file.
TEST(GuessExample, SampleInteractionIsTheRecord) {
    Folder folder;
    const std::string sample = examples() + "/guess/package/data/sample/1";
    std::filesystem::create_directory(folder / "feedback");
    test_support::RunOptions options{.folder = folder.path(), .program = runner()};
    options.arguments = {"--time-limit", "20", "--interaction", "record", guess(), sample + ".in", sample + ".ans",
                         "feedback/", "--", accepted()};
    const test_support::RunResult run = test_support::run_checker(options);
    ASSERT_EQ("exit status 0", run.status());
    EXPECT_EQ(0u, run.standard_output.rfind("OK Принято\nИнтерактор: код 42\nРешение: код 0\n", 0))
        << run.standard_output;
    // Built for Windows, the submission writes its lines in text mode: each
    // ends with CR LF, which the interactor takes as a line end.
    std::optional<std::string> expected = test_support::read_file(sample + ".interaction");
    if (expected && test_support::has_prefix()) {
        std::string lines;
        for (std::size_t at = 0; at < expected->size();) {
            const std::size_t end = expected->find('\n', at);
            lines += expected->substr(at, end - at) + ((*expected)[at] == '>' ? "\r\n" : "\n");
            at = end + 1;
        }
        expected = lines;
    }
    EXPECT_PRED_FORMAT2(same_file, expected, test_support::read_file(folder / "record"));
}

struct OtherJudgeRow {
    const char* name;
    std::vector<std::string> solution;  // the party's steps
    std::string ejudge_verdict;         // the runner's first line
    std::string ejudge_end;             // the interactor's end
    std::optional<std::string> output_file;
    std::string log;                     // an ejudge interactor's standard error
    std::string outcome;                 // CMS's standard output
    std::string messages;                // and standard error
    Language language = Language::russian;  // set by in_language
};

void PrintTo(const OtherJudgeRow& row, std::ostream* out) { *out << row.name; }

std::vector<OtherJudgeRow> other_judge_rows() {
    const std::string query = "query[1]: ожидалось целое число вместо \"x\"";
    const std::string queries = "ok " + kept("Запросов: 1");
    return {
        {"accepted", {"hear:10", "say:7", "hear:="}, ok, code(0), "ok\n", queries + "\n", "1.0\n",
         "translate:success\nADMIN_MESSAGE: " + queries + "\n"},
        {"garbage", {"hear:10", "say:x", "drain"}, "PE Неверный формат вывода", code(4), std::nullopt,
         "PE Неверный формат вывода " + query + "\n", "0.0\n",
         "translate:wrong\nADMIN_MESSAGE: PE Неверный формат вывода " + query + "\n"},
        {"out_of_range", {"hear:10", "say:0", "drain"}, wa, code(5), std::nullopt,
         "WA Неверный ответ query[1]: \"0\" вне диапазона [1, 10]\n", "0.0\n",
         "translate:wrong\nADMIN_MESSAGE: WA Неверный ответ query[1]: \"0\" вне диапазона [1, 10]\n"},
    };
}

class GuessUnderOtherJudges : public ::testing::TestWithParam<OtherJudgeRow> {};

// The guess interactor as ejudge runs it, through the runner with ejudge's
// exit codes, writing the output file for ejudge's checker on accepting;
// and as CMS runs a manager, the test input on standard input and the
// FIFOs as arguments, the party opening its input's FIFO first as CMS's
// sandbox does. The language is CHECKER_LANGUAGE's, as ejudge sets it with
// checker_env.
TEST_P(GuessUnderOtherJudges, UnderEjudgeAndCms) {
    // CMS's FIFOs are made and opened here by a POSIX shell.
    if (test_support::has_prefix()) GTEST_SKIP() << "POSIX only";
    const OtherJudgeRow& row = GetParam();
    const test_support::InLanguage language_of_row(row.language);
    Folder folder;
    ASSERT_TRUE(test_support::write_file(folder / "input", "10 7\n"));
    ASSERT_TRUE(test_support::write_file(folder / "answer", "ok\n"));
    test_support::RunOptions ejudge{.folder = folder.path(), .program = runner()};
    ejudge.arguments = {"--exit-codes", "ejudge", guess_ejudge(), "input", "output", "answer", "--", party()};
    ejudge.arguments.insert(ejudge.arguments.end(), row.solution.begin(), row.solution.end());
    test_support::ask_for_language(row.language, ejudge.environment, ejudge.unset);
    const test_support::RunResult judged = test_support::run_checker(ejudge);
    const std::string ends =
        in_table_language(row.ejudge_verdict + "\nИнтерактор: " + row.ejudge_end + "\nРешение: " + code(0) + "\n");
    EXPECT_PRED_FORMAT2(same_bytes, ends, judged.standard_output.substr(0, ends.size()));
    EXPECT_PRED_FORMAT2(same_bytes, in_table_language(row.log), judged.standard_error);
    EXPECT_PRED_FORMAT2(same_file, row.output_file, test_support::read_file(folder / "output"));

    std::string steps;
    for (const std::string& step : row.solution) steps += " '" + step + "'";
    test_support::RunOptions cms{.folder = folder.path(), .program = "/bin/sh"};
    cms.arguments = {"-c", "mkfifo to_user from_user && { '" + party() + "'" + steps +
                               " <to_user >from_user & } && '" + guess_cms() +
                               "' from_user to_user <input; status=$?; wait; exit $status"};
    test_support::ask_for_language(row.language, cms.environment, cms.unset);
    const test_support::RunResult managed = test_support::run_checker(cms);
    EXPECT_EQ("exit status 0", managed.status());
    EXPECT_PRED_FORMAT2(same_bytes, row.outcome, managed.standard_output);
    EXPECT_PRED_FORMAT2(same_bytes, in_table_language(row.messages), managed.standard_error);
}

// ejudge gives the answer file with use_corr, the program's process id
// unless in its testlib mode, and the info file with use_info, in that
// order: every form is taken, the third argument read as the answer (a
// folder there fails the check), and a sixth refused with the usage.
TEST(GuessUnderEjudge, TakesEveryFormOfItsArguments) {
    struct Form {
        const char* name;
        std::vector<std::string> arguments;
        std::string verdict;
        std::string end;
    };
    const std::string failed = "JE Ошибка проверки";
    const Form forms[] = {
        {"input_and_output", {"input", "output"}, ok, code(0)},
        {"with_the_answer", {"input", "output", "answer"}, ok, code(0)},
        {"with_the_process_id", {"input", "output", "answer", "12345"}, ok, code(0)},
        {"with_the_info_file", {"input", "output", "answer", "12345", "info"}, ok, code(0)},
        {"a_folder_as_the_answer", {"input", "output", "folder"}, failed, code(6)},
        {"six_arguments", {"input", "output", "answer", "12345", "info", "more"}, failed, code(6)},
    };
    for (const Form& form : forms) {
        Folder folder;
        ASSERT_TRUE(test_support::write_file(folder / "input", "10 7\n"));
        ASSERT_TRUE(test_support::write_file(folder / "answer", "ok\n"));
        ASSERT_TRUE(test_support::write_file(folder / "info", "params\n"));
        std::filesystem::create_directory(folder / "folder");
        test_support::RunOptions ejudge{.folder = folder.path(), .program = runner()};
        ejudge.arguments = {"--exit-codes", "ejudge", guess_ejudge()};
        ejudge.arguments.insert(ejudge.arguments.end(), form.arguments.begin(), form.arguments.end());
        ejudge.arguments.insert(ejudge.arguments.end(), {"--", party(), "hear:10", "say:7", "hear:="});
        const test_support::RunResult judged = test_support::run_checker(ejudge);
        const std::string ends = form.verdict + "\nИнтерактор: " + form.end + "\n";
        EXPECT_PRED_FORMAT2(same_bytes, ends, judged.standard_output.substr(0, ends.size())) << form.name;
    }
}

INSTANTIATE_IN_BOTH_LANGUAGES(GuessExample, GuessUnderOtherJudges, other_judge_rows,
                              [](const ::testing::TestParamInfo<OtherJudgeRow>& info) {
                                  return std::string(info.param.name);
                              });

}  // namespace
