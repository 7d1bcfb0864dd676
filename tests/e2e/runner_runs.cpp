// The interaction runner's table: run-interaction runs two parties
// (tests/programs/party.cpp), each doing one thing a row names, as the judges'
// runners are tried: an end closed early, nothing written, an early exit
// while the other loops, the interactor's verdicts, a crash, a flood past
// what a pipe holds, and deadlocks, which end at the time limit. Each row
// runs twice: with the programs joined directly, and with the runner
// between them recording the interaction, whose record is compared too.
// The parties wait only on each other (a line, an end of input, the other's
// end), never for a while; a row that ends at the limit has a party blocked
// for ever. Every row runs in both languages, chosen by CHECKER_LANGUAGE.
// RUN_INTERACTION_EXE and RUNNER_PARTY_EXE override the programs' paths.
#include <gtest/gtest.h>

#include <csignal>

#include <string>
#include <vector>

#include "support/cp866.h"
#include "support/folder.h"
#include "support/language.h"
#include "support/launcher.h"
#include "support/same_bytes.h"

namespace {

using test_support::exit_status;
using test_support::Folder;
using test_support::in_table_language;
using test_support::Language;
using test_support::same_bytes;
using test_support::same_file;

std::string runner() { return test_support::program_path("RUN_INTERACTION_EXE", RUN_INTERACTION_PATH); }
std::string party() { return test_support::program_path("RUNNER_PARTY_EXE", RUNNER_PARTY_PATH); }
bool on_windows() { return test_support::has_prefix(); }

// The limit of a row that ends at it, and of the others: long enough for
// any honest run, Wine's start included.
const std::string short_limit = "0.5";
const std::string long_limit = "20";

enum class Systems { both, posix, windows };

struct Row {
    const char* name;
    std::vector<std::string> interactor;  // the party's steps
    std::vector<std::string> solution;
    std::string verdict;
    std::string interactor_end;
    std::string solution_end;
    std::string first;
    // The record, each party's "pid" line shown without its number.
    std::string record;
    std::string limit = long_limit;
    std::vector<std::string> options = {};
    std::string error = "";  // both parties' standard error
    Systems systems = Systems::both;
    bool relayed_too = true;  // else only joined directly
    Language language = Language::russian;  // set by in_language
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::string report(const Row& row) {
    return row.verdict + "\nИнтерактор: " + row.interactor_end + "\nРешение: " + row.solution_end +
           "\nПервым завершился: " + row.first + "\n";
}

// The record with the number of each "pid" line taken out.
std::string without_pids(std::string record) {
    for (std::size_t at = record.find("pid "); at != std::string::npos; at = record.find("pid ", at)) {
        const std::size_t end = record.find('\n', at);
        record.erase(at + 3, end - (at + 3));
        at += 3;
    }
    return record;
}

const std::string flood(1000000, 'x');  // many times what a pipe holds

const std::string ok = "OK Принято";
const std::string wa = "WA Неверный ответ";
const std::string pe = "PE Неверный формат вывода";
const std::string re = "RE Ошибка во время выполнения";
const std::string tl = "TL Превышен предел времени";
const std::string je = "JE Ошибка проверки";
const std::string stopped = "остановлен по пределу времени";
std::string code(int status) { return "код " + std::to_string(status); }
std::string signal_number(int number) { return "сигнал " + std::to_string(number); }
const std::string interactor = "интерактор";
const std::string solution = "решение";
const std::string neither = "никто";

std::vector<Row> rows() {
    return {
        {"accepted", {"pid", "say:n 10", "hear:guess 7", "say:=", "err:checked", "exit:42"},
         {"peer", "hear:n 10", "say:guess 7", "hear:=", "await"}, ok, code(42), code(0), interactor,
         "<pid\n<n 10\n>guess 7\n<=\n", long_limit, {}, "checked\n"},
        {"interactor_rejects", {"pid", "say:n 10", "hear:guess 7", "exit:43"},
         {"peer", "hear:n 10", "say:guess 7", "await"}, wa, code(43), code(0), interactor,
         "<pid\n<n 10\n>guess 7\n"},
        // The interactor's rejection comes before the solution's time.
        {"interactor_rejects_while_the_solution_loops", {"pid", "exit:43"}, {"peer", "block"}, wa, code(43), stopped,
         interactor, "<pid\n", short_limit},
        {"interactor_accepts_while_the_solution_loops", {"pid", "exit:42"}, {"peer", "block"}, tl, code(42), stopped,
         interactor, "<pid\n", short_limit},
        // The solution reads to the end of its input, which comes only if
        // no copy of the interactor's output is left open.
        {"interactor_closes_its_output_early", {"peer", "close-out", "hear:bye", "await", "exit:42"},
         {"pid", "drain", "say:bye"}, ok, code(42), code(0), solution, ">pid\n>bye\n"},
        {"solution_closes_its_output_early", {"pid", "drain", "say:bye", "exit:42"},
         {"peer", "close-out", "hear:bye", "await"}, ok, code(42), code(0), interactor, "<pid\n<bye\n"},
        {"interactor_writes_nothing", {"peer", "drain", "await", "exit:42"}, {"pid", "say:hello"}, ok, code(42),
         code(0), solution, ">pid\n>hello\n"},
        {"solution_writes_nothing", {"pid", "say:n 10", "exit:43"}, {"peer", "drain", "await"}, wa, code(43), code(0),
         interactor, "<pid\n<n 10\n"},
        {"interactor_exit_0_is_a_judge_error", {"pid", "exit:0"}, {"peer", "drain", "await"}, je, code(0), code(0),
         interactor, "<pid\n"},
        {"interactor_killed_is_a_judge_error", {"pid", "signal:9"}, {"peer", "drain", "await"}, je,
         signal_number(9), code(0), interactor, "<pid\n", long_limit, {}, "", Systems::posix},
        // The interactor's writes to a solution that has closed its input are
        // dropped, never a broken pipe: the jury's program is not blamed for
        // what the solution did. Windows' relay, which sits between them
        // only to record, learns that a reader has gone only when it next
        // writes to it; joined directly there, the write fails with an error,
        // for which the party exits with status 5.
        {"solution_closes_its_input", {"pid", "hear:closed", "say:more", "exit:42"},
         {"peer", "close-in", "say:closed", "await"}, ok, code(42), code(0), interactor, "<pid\n>closed\n",
         long_limit, {}, "", Systems::posix},
        // The interactor's last bytes and its end, and the solution's end
        // that came of it, all wait while the runner is stopped: the end of
        // the interactor's output is still behind those bytes when the
        // runner sees the solution's.
        {"interactor_ends_behind_its_last_bytes", {"pid", "hear:closed", "freeze-runner", "say:more", "exit:42"},
         {"peer", "close-in", "say:closed", "thaw-runner-at-end", "await"}, ok, code(42), code(0), interactor,
         "<pid\n>closed\n", long_limit, {}, "", Systems::posix},
        {"solution_crashes_behind_its_last_bytes", {"peer", "close-in", "say:closed", "thaw-runner-at-end", "await", "exit:43"},
         {"pid", "hear:closed", "freeze-runner", "say:more", "exit:3"}, re, code(43), code(3), solution,
         ">pid\n<closed\n", long_limit, {}, "", Systems::posix},
        {"solution_closes_its_input_on_windows", {"pid", "hear:closed", "say:more", "exit:42"},
         {"peer", "close-in", "say:closed", "await"}, je, code(5), code(0), interactor, "<pid\n>closed\n",
         long_limit, {}, "", Systems::windows, false},
        {"solution_exits_early", {"peer", "drain", "await", "exit:43"}, {"pid", "exit:0"}, wa, code(43), code(0),
         solution, ">pid\n"},
        // The solution's crash comes before the interactor's acceptance.
        {"solution_crashes", {"peer", "drain", "await", "exit:42"}, {"pid", "exit:3"}, re, code(42), code(3), solution,
         ">pid\n"},
        {"solution_exits_with_1", {"peer", "drain", "await", "exit:42"}, {"pid", "exit:1"}, re, code(42), code(1),
         solution, ">pid\n"},
        // A rejection after the solution's crash judged an output cut short.
        {"solution_crashes_before_the_rejection", {"peer", "drain", "await", "exit:43"}, {"pid", "exit:3"}, re,
         code(43), code(3), solution, ">pid\n"},
        {"solution_killed_by_a_signal", {"peer", "drain", "await", "exit:42"}, {"pid", "signal:11"}, re, code(42),
         signal_number(11), solution, ">pid\n", long_limit, {}, "", Systems::posix},
        {"solution_floods_the_pipe", {"peer", "drain", "await", "exit:42"}, {"pid", "flood:1000000"}, ok, code(42),
         code(0), solution, ">pid\n>" + flood + "\n"},
        {"interactor_floods_the_pipe", {"pid", "flood:1000000", "exit:42"}, {"peer", "drain", "await"}, ok,
         code(42), code(0), interactor, "<pid\n<" + flood + "\n"},
        // The solution's output is closed once the interactor has rejected:
        // writing more than the pipes hold, the solution dies of the broken
        // pipe, after the interactor.
        {"solution_writes_after_the_interactor_rejected", {"pid", "exit:43"}, {"peer", "await", "flood:4000000"}, wa,
         code(43), signal_number(13), interactor, "<pid\n", long_limit, {}, "", Systems::posix},
        // After an acceptance it is read to its end.
        {"solution_writes_after_the_interactor_accepted", {"pid", "exit:42"}, {"peer", "await", "flood:4000000"}, ok,
         code(42), code(0), interactor, "<pid\n", long_limit, {}, "", Systems::posix},
        // The jury's program failing is a judge error before anything the
        // solution did.
        {"interactor_fails_beside_a_looping_solution", {"pid", "exit:1"}, {"peer", "block"}, je, code(1), stopped,
         interactor, "<pid\n", short_limit},
        {"interactor_killed_beside_a_looping_solution", {"pid", "signal:11"}, {"peer", "block"}, je,
         signal_number(11), stopped, interactor, "<pid\n", short_limit, {}, "", Systems::posix},
        {"interactor_fails_beside_a_crashing_solution", {"peer", "drain", "await", "exit:1"}, {"pid", "exit:3"}, je,
         code(1), code(3), solution, ">pid\n"},
        // What the solution leaves behind ends with it, and the interactor
        // then sees the end of its output.
        {"solution_leaves_a_process_holding_its_output", {"peer", "drain", "exit:43"},
         {"pid", "spawn-holder", "exit:0"}, wa, code(43), code(0), solution, ">pid\n", long_limit, {}, "",
         Systems::posix},
        // Both send more than 64 KiB before they read: the pipes hold 1 MiB,
        // as the judges' do. The order of the two long lines is the
        // system's, so the record is not compared.
        {"both_send_200_KiB_before_reading", {"pid", "flood:204800", "say:", "close-out", "drain", "exit:42"},
         {"peer", "flood:204800", "say:", "drain"}, ok, code(42), code(0), solution, "", long_limit, {}, "",
         Systems::posix, false},
        // A last line without a line feed is recorded where it was sent.
        {"last_line_without_a_line_feed_before_an_answer", {"put:tail", "close-out", "peer", "hear:after", "await", "exit:42"},
         {"drain", "pid", "say:after"}, ok, code(42), code(0), solution, "<tail\n>pid\n>after\n"},
        {"last_line_without_a_line_feed", {"pid", "put:tail", "exit:42"}, {"peer", "drain", "await"}, ok, code(42),
         code(0), interactor, "<pid\n<tail\n"},
        {"interactor_loops_after_the_solution_ended", {"peer", "block"}, {"pid", "exit:0"}, je, stopped, code(0),
         solution, ">pid\n", short_limit},
        // Deadlocks: both wait to read first; the interactor reads the
        // solution's output to its end while the solution reads its input
        // to the end. Neither ends before the limit.
        {"both_read_first", {"hear:n 10"}, {"hear:guess 7"}, tl, stopped, stopped, neither, "", short_limit},
        {"accepting_without_closing_the_solution_input", {"pid", "say:=", "drain", "exit:42"},
         {"peer", "hear:=", "drain"}, tl, stopped, stopped, neither, "<pid\n<=\n", short_limit},
        // ejudge's exit codes.
        {"ejudge_accepts", {"pid", "exit:0"}, {"peer", "drain", "await"}, ok, code(0), code(0), interactor, "<pid\n",
         long_limit, {"--exit-codes", "ejudge"}},
        {"ejudge_wrong_answer", {"pid", "exit:5"}, {"peer", "drain", "await"}, wa, code(5), code(0), interactor,
         "<pid\n", long_limit, {"--exit-codes", "ejudge"}},
        {"ejudge_presentation_error", {"pid", "exit:4"}, {"peer", "drain", "await"}, pe, code(4), code(0), interactor,
         "<pid\n", long_limit, {"--exit-codes", "ejudge"}},
        // Under ejudge's codes the solution's time comes before the
        // interactor's verdict; a broken pipe after the rejection does not.
        {"ejudge_rejects_while_the_solution_loops", {"pid", "exit:5"}, {"peer", "block"}, tl, code(5), stopped,
         interactor, "<pid\n", short_limit, {"--exit-codes", "ejudge"}},
        {"ejudge_solution_writes_after_the_rejection", {"pid", "exit:5"}, {"peer", "await", "flood:4000000"}, wa,
         code(5), signal_number(13), interactor, "<pid\n", long_limit, {"--exit-codes", "ejudge"}, "",
         Systems::posix},
        {"ejudge_solution_crashes_before_the_rejection", {"peer", "drain", "await", "exit:5"}, {"pid", "exit:3"}, re,
         code(5), code(3), solution, ">pid\n", long_limit, {"--exit-codes", "ejudge"}},
        {"ejudge_42_is_a_judge_error", {"pid", "exit:42"}, {"peer", "drain", "await"}, je, code(42), code(0),
         interactor, "<pid\n", long_limit, {"--exit-codes", "ejudge"}},
    };
}

class RunnerTable : public ::testing::TestWithParam<Row> {};

TEST_P(RunnerTable, ReportsAndRecords) {
    const Row& row = GetParam();
    if ((row.systems == Systems::posix && on_windows()) || (row.systems == Systems::windows && !on_windows())) {
        GTEST_SKIP() << "not on this system";
    }
    for (const bool recorded : {false, true}) {
        if (recorded && !row.relayed_too) continue;
        Folder folder;
        test_support::RunOptions options{.folder = folder.path(), .program = runner()};
        options.arguments = {"--time-limit", row.limit};
        options.arguments.insert(options.arguments.end(), row.options.begin(), row.options.end());
        if (recorded) options.arguments.insert(options.arguments.end(), {"--interaction", "record.interaction"});
        options.arguments.push_back(party());
        options.arguments.insert(options.arguments.end(), row.interactor.begin(), row.interactor.end());
        options.arguments.push_back("--");
        options.arguments.push_back(party());
        options.arguments.insert(options.arguments.end(), row.solution.begin(), row.solution.end());
        test_support::ask_for_language(row.language, options.environment, options.unset);
        const test_support::RunResult run = test_support::run_checker(options);
        const char* how = recorded ? "through the relay" : "joined directly";
        EXPECT_EQ(exit_status(0), run.status()) << how;
        const test_support::InLanguage language_of_row(row.language);
        EXPECT_PRED_FORMAT2(same_bytes, in_table_language(report(row)), run.standard_output) << how;
        EXPECT_PRED_FORMAT2(same_bytes, row.error, run.standard_error) << how;
        const auto record = test_support::read_file(folder / "record.interaction");
        if (recorded) {
            EXPECT_PRED_FORMAT2(same_bytes, row.record, without_pids(record.value_or("(none)"))) << how;
        } else {
            EXPECT_FALSE(record.has_value()) << how;
        }
    }
}

// Every row in both languages: the same verdicts, ends and records, the
// report's words in each language.
INSTANTIATE_IN_BOTH_LANGUAGES(Rows, RunnerTable, rows,
                              [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A runner started with the signals it waits for blocked judges as soon as
// both programs have ended, not at its limit of a thousand seconds, which
// the launcher would not wait for.
TEST(Runner, JudgesWithItsSignalsBlockedAtStart) {
    if (on_windows()) GTEST_SKIP() << "no signals on Windows";
    Folder folder;
    const test_support::RunResult run = test_support::run_checker(
        {.arguments = {"--time-limit", "1000", party(), "pid", "exit:42", "--", party(), "peer", "drain", "await"},
         .folder = folder.path(),
         .blocked_signals = {SIGCHLD, SIGTERM},
         .program = runner()});
    EXPECT_EQ(exit_status(0), run.status());
    EXPECT_PRED_FORMAT2(same_bytes,
                        "OK Принято\nИнтерактор: код 42\nРешение: код 0\nПервым завершился: интерактор\n",
                        run.standard_output);
}

// A descriptor that the runner's caller left open reaches neither program:
// each has its standard three alone.
TEST(Runner, PassesNoDescriptorOfItsCallerOn) {
    if (on_windows()) GTEST_SKIP() << "descriptors are POSIX's";
    Folder folder;
    const test_support::RunResult run = test_support::run_checker(
        {.arguments = {party(), "pid", "fds", "exit:42", "--", party(), "peer", "await", "fds"},
         .folder = folder.path(),
         .wrapper = std::vector<std::string>{"sh", "-c", "exec 7</dev/null; exec \"$@\"", "sh"},
         .program = runner()});
    EXPECT_EQ(exit_status(0), run.status());
    EXPECT_PRED_FORMAT2(same_bytes,
                        "OK Принято\nИнтерактор: код 42\nРешение: код 0\nПервым завершился: интерактор\n",
                        run.standard_output);
    EXPECT_PRED_FORMAT2(same_bytes, "fds 0\nfds 0\n", run.standard_error);
}

// The runner's own failures: a wrong command line (status 1, the usage or
// what is wrong on standard error), and a run it cannot make or a record
// it cannot write or a stop request (status 2), in each language. The
// messages are in code page 866, as the console of the C locale has them.
struct FailureRow {
    const char* name;
    std::vector<std::string> arguments;  // "party" for the party's path
    std::string status;
    std::string output;
    std::string error;
    bool posix_only = false;
};

TEST(Runner, FailuresAreSaid) {
    using test_support::cp866;
    const std::string usage = cp866("Программа должна вызываться со следующими параметрами:\n") +
                              (on_windows() ? "run-interaction.exe" : "run-interaction") +
                              " [--time-limit <seconds>] [--interaction <file>] [--exit-codes package|ejudge]"
                              " <interactor> [<argument>...] -- <solution> [<argument>...]\n";
    const FailureRow rows[] = {
        {"no_arguments", {}, exit_status(1), "", usage},
        {"no_separator", {"party", "exit:42"}, exit_status(1), "", usage},
        {"no_solution", {"party", "exit:42", "--"}, exit_status(1), "", usage},
        {"no_interactor", {"--", "party"}, exit_status(1), "", usage},
        {"time_limit_zero", {"--time-limit", "0", "party", "--", "party"}, exit_status(1), "",
         cp866("Неверный предел времени: 0\n")},
        {"time_limit_of_four_decimals", {"--time-limit", "1.0005", "party", "--", "party"}, exit_status(1), "",
         cp866("Неверный предел времени: 1.0005\n")},
        {"unknown_exit_codes", {"--exit-codes", "cms", "party", "--", "party"}, exit_status(1), "",
         cp866("Неизвестные коды завершения: cms\n")},
        {"solution_that_cannot_start", {"party", "block", "--", "no-such-solution"}, exit_status(2), "",
         cp866("Невозможно запустить программу no-such-solution\n")},
        {"interactor_that_cannot_start", {"no-such-interactor", "--", "party"}, exit_status(2), "",
         cp866("Невозможно запустить программу no-such-interactor\n")},
        {"record_that_cannot_be_written",
         {"--interaction", "no-such-folder/record", "party", "pid", "exit:42", "--", "party", "peer", "await"},
         exit_status(2), "OK Принято\nИнтерактор: код 42\nРешение: код 0\nПервым завершился: интерактор\n",
         cp866("Невозможно записать файл no-such-folder/record\n")},
        // Both programs are killed first: the run ends long before its limit.
        {"stopped_by_sigterm", {"--time-limit", long_limit, "party", "stop-runner", "block", "--", "party", "block"},
         exit_status(2), "", cp866("Прервано\n"), true},
    };
    for (const FailureRow& row : rows) {
        if (row.posix_only && on_windows()) continue;
        for (const Language language : {Language::russian, Language::english}) {
            Folder folder;
            test_support::RunOptions options{.folder = folder.path(), .program = runner()};
            for (const std::string& argument : row.arguments) options.arguments.push_back(argument == "party" ? party() : argument);
            test_support::ask_for_language(language, options.environment, options.unset);
            const test_support::RunResult run = test_support::run_checker(options);
            const test_support::InLanguage in_it(language);
            const std::string in = std::string(row.name) + " in " + test_support::language_name(language);
            EXPECT_EQ(row.status, run.status()) << in;
            EXPECT_PRED_FORMAT2(same_bytes, in_table_language(row.output), run.standard_output) << in;
            EXPECT_PRED_FORMAT2(same_bytes, in_table_language(row.error), run.standard_error) << in;
        }
    }
}

// A language that the runner has no texts for is refused before either
// program is started, as a wrong command line, in the default language.
TEST(Runner, RefusesAnUnknownLanguage) {
    Folder folder;
    test_support::RunOptions options{.folder = folder.path(), .program = runner()};
    options.arguments = {party(), "pid", "exit:42", "--", party(), "peer", "drain", "await"};
    options.environment = {"CHECKER_LANGUAGE=EN"};
    const test_support::RunResult run = test_support::run_checker(options);
    EXPECT_EQ(exit_status(1), run.status());
    EXPECT_PRED_FORMAT2(same_bytes, "", run.standard_output);
    EXPECT_PRED_FORMAT2(same_bytes, test_support::cp866("Неизвестный язык EN\n"), run.standard_error);
}

}  // namespace
