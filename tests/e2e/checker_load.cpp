// The checker under load, as a judge runs it: many at once, and in a loop
// for hours. Runs at once must not meet, and a run must leave no file behind
// and hold no descriptor at its end but those it was started with (and, after
// a checker error, the test files that the process end releases).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "support/folder.h"
#include "support/launcher.h"
#include "support/report.h"
#include "support/same_bytes.h"
#include "support/vocabulary.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;

// One test of the load runs: its files, its arguments and what it must give.
struct LoadCase {
    std::string name;
    std::string output;
    std::string answer;
    bool result_file;
    int status;  // exit status
    std::string result = "";  // the result file's bytes, with a result file
};

// The kinds of run a judge sees, the checker error included.
const std::vector<LoadCase> kinds = {
    {"accepted", "  0042\r\n", "42\n", false, 0},
    {"wrong_answer", "41\n", "42\n", false, 1},
    {"extra_output", "7\n8\n", "7\n", false, 2},
    {"accepted_with_result_file", "7\n", "7\n", true, 0, result_file(0, texts::accepted, "")},
    {"accepted_through_windows", "7\n" + std::string(3 << 20, ' '), "7\n", false, 0},  // mapped, not read
    {"answer_line_too_long", "7\n", std::string(300, '7'), true, 5},
};

std::vector<std::string> arguments_of(const LoadCase& test) {
    std::vector<std::string> arguments = {input_name, test.name + ".out", test.name + ".ans"};
    if (test.result_file) arguments.push_back(test.name + ".res");
    return arguments;
}

void put_test(const Folder& folder, const LoadCase& test) {
    write_file(folder / input_name, "");
    write_file(folder / (test.name + ".out"), test.output);
    write_file(folder / (test.name + ".ans"), test.answer);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// The descriptors that a run may hold at its end: those it was started with,
// and after a checker error the test files, which the process end releases.
// Returns the others, one a line.
std::string unexpected_descriptors(const Folder& folder, const LoadCase& test, const RunResult& run) {
    std::vector<std::string> allowed = lines_of(run.descriptors_at_start);
    std::vector<std::string> test_files;
    if (test.status == 5) {
        const std::vector<std::string> arguments = arguments_of(test);
        for (int i = 0; i < 3; ++i) test_files.push_back(" -> " + fs::canonical(folder / arguments[i]).string());
    }
    std::string unexpected;
    for (const std::string& line : lines_of(run.descriptors_at_exit)) {
        auto standard = std::find(allowed.begin(), allowed.end(), line);
        auto test_file = std::find_if(test_files.begin(), test_files.end(), [&](const std::string& target) {
            return line.size() > target.size() && line.compare(line.size() - target.size(), target.size(), target) == 0;
        });
        if (standard != allowed.end()) {
            allowed.erase(standard);
        } else if (test_file != test_files.end()) {
            test_files.erase(test_file);  // each test file at most once
        } else {
            unexpected += line + "\n";
        }
    }
    return unexpected;
}

TEST(Load, DescriptorsAtTheEndOfARun) {
    if (has_prefix()) GTEST_SKIP() << "the checker runs inside $CHECKER_PREFIX";
    Folder folder;
    for (const LoadCase& test : kinds) {
        put_test(folder, test);
        const RunResult run =
            run_checker({.arguments = arguments_of(test), .folder = folder.path(), .list_descriptors = true});
        if (run.why.find("be traced") != std::string::npos) GTEST_SKIP() << "ptrace is not permitted here";
        EXPECT_EQ(exit_status(test.status), run.status()) << test.name;
        EXPECT_NE("", run.descriptors_at_exit) << test.name << ": no stop at the exit";
        EXPECT_PRED_FORMAT2(same_bytes, "", unexpected_descriptors(folder, test, run))
            << test.name << ", all descriptors at the exit:\n" << run.descriptors_at_exit;
    }
}

// Runs every kind of test `runs` times in turn in `folder`; returns what went
// wrong, one a line, and stops after five.
std::string run_in_a_row(const Folder& folder, int runs) {
    std::string wrong;
    int failures = 0;
    for (int run = 0; run < runs && failures < 5; ++run) {
        const LoadCase& test = kinds[run % kinds.size()];
        const RunResult ran = run_checker({.arguments = arguments_of(test), .folder = folder.path()});
        const bool right_status = ran.status() == exit_status(test.status);
        const bool right_result = test.result.empty() || read_file(folder / (test.name + ".res")) == test.result;
        if (!right_status || !right_result) {
            ++failures;
            wrong += "run " + std::to_string(run) + " (" + test.name + "): " + ran.status() +
                     (right_result ? "" : ", wrong result file") + "\n";
        }
    }
    return wrong;
}

// Every kind of run, one after the other, in four folders at once (process
// start is slow on some machines): the same verdict each time, and each folder
// then holds its test files and result files, nothing more. A sanitizer build
// starts each run ten times as slowly, and makes a tenth of the runs.
TEST(Load, TenThousandRunsInARowLeaveNothingBehind) {
    if (has_prefix()) GTEST_SKIP() << "the checker runs inside $CHECKER_PREFIX";
#if defined(__SANITIZE_ADDRESS__)
    constexpr int runs = 1000;
#else
    constexpr int runs = 10000;
#endif
    constexpr int lanes = 4;
    std::vector<Folder> folders(lanes);
    std::vector<std::vector<std::string>> files_before;
    std::vector<std::string> wrong(lanes);
    for (const Folder& folder : folders) {
        for (const LoadCase& test : kinds) {
            put_test(folder, test);
            if (!test.result.empty()) write_file(folder / (test.name + ".res"), "old");
        }
        files_before.push_back(folder.listing());
    }
    std::vector<std::thread> threads;
    for (int lane = 0; lane < lanes; ++lane)
        threads.emplace_back([&, lane] { wrong[lane] = run_in_a_row(folders[lane], runs / lanes); });
    for (auto& thread : threads) thread.join();
    for (int lane = 0; lane < lanes; ++lane) {
        EXPECT_EQ("", wrong[lane]) << "lane " << lane;
        EXPECT_EQ(files_before[lane], folders[lane].listing()) << "files in the folder of lane " << lane;
    }
}

// 64 tests, each in a folder of its own: one at a time, then all at once.
TEST(Load, SixtyFourAtOnceGiveTheVerdictsOfOneAtATime) {
    constexpr int count = 64;
    std::vector<Folder> folders(count);
    std::vector<LoadCase> tests;
    for (int i = 0; i < count; ++i) {
        const std::string value = std::to_string(i * 7919);
        // Accepted, extra output or a wrong answer; half with a result file.
        const LoadCase test{"t", value + (i % 3 == 0 ? "\n" : "\r\n") + (i % 4 == 0 ? "x" : ""),
                            i % 5 == 0 ? value + "1" : value, i % 2 == 0, 0};
        put_test(folders[i], test);
        tests.push_back(test);
    }
    auto run_one = [&](int i) {
        fs::remove(folders[i] / "t.res");
        const RunResult run = run_checker({.arguments = arguments_of(tests[i]), .folder = folders[i].path()});
        return run.status() + "\n" + run.standard_error + "\n" + run.standard_output + "\n" +
               read_file(folders[i] / "t.res").value_or("no result file");
    };
    std::vector<std::string> alone(count), together(count);
    for (int i = 0; i < count; ++i) alone[i] = run_one(i);

    std::latch start(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            together[i] = run_one(i);
        });
    }
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < count; ++i) EXPECT_PRED_FORMAT2(same_bytes, alone[i], together[i]) << "test " << i;
}

}  // namespace
