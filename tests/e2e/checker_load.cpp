// The checker under load, as a judge runs it: many at once, and in a loop
// for hours. Runs at once must not meet, and a run must leave no file behind
// and hold no descriptor at its end but those it was started with (and, after
// a checker error, the test files that the process end releases).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "e2e/run_checker.h"
#include "support/same_bytes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using test_support::same_bytes;

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string all;
    for (const auto& name : names) all += name + " ";
    return all;
}

// One test of the load runs: its files, its arguments and what it must give.
struct LoadCase {
    std::string name;
    std::string output;
    std::string answer;
    bool result_file;
    int status;  // exit status
    std::string result = "";  // the result file's bytes, with a result file
};

const std::string ok_result = ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n";

// The kinds of run a judge sees, the checker error included.
const std::vector<LoadCase> kinds = {
    {"accepted", "  0042\r\n", "42\n", false, 0},
    {"wrong_answer", "41\n", "42\n", false, 1},
    {"extra_output", "7\n8\n", "7\n", false, 2},
    {"accepted_with_result_file", "7\n", "7\n", true, 0, ok_result},
    {"accepted_through_windows", "7\n" + std::string(3 << 20, ' '), "7\n", false, 0},  // mapped, not read
    {"answer_line_too_long", "7\n", std::string(300, '7'), true, 5},
};

std::vector<std::string> arguments_of(const LoadCase& test) {
    std::vector<std::string> arguments = {"input.txt", test.name + ".out", test.name + ".ans"};
    if (test.result_file) arguments.push_back(test.name + ".res");
    return arguments;
}

void put_test(const fs::path& folder, const LoadCase& test) {
    put(folder / "input.txt", "");
    put(folder / (test.name + ".out"), test.output);
    put(folder / (test.name + ".ans"), test.answer);
}

std::vector<char*> argv_of(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// What a run of the checker holds open when it starts and when it ends, seen
// by stopping it at its exec and at its exit under ptrace: "fd -> what it
// names", one a line.
struct Audit {
    std::string status;
    std::string at_start;
    std::string at_exit;
};

std::string descriptors_of(pid_t pid) {
    const fs::path folder = "/proc/" + std::to_string(pid) + "/fd";
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(folder))
        lines.push_back(entry.path().filename().string() + " -> " + fs::read_symlink(entry.path()).string());
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

Audit run_audited(const fs::path& folder, const LoadCase& test) {
    std::vector<std::string> words = arguments_of(test);
    words.insert(words.begin(), e2e::checker_path());
    std::vector<char*> argv = argv_of(words);
    const std::string path = words[0];
    const pid_t child = fork();
    if (child == 0) {  // only async-signal-safe calls until exec
        const int null = open("/dev/null", O_RDWR);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || null < 0 || chdir(folder.c_str()) != 0)
            _exit(126);
        dup2(null, 0), dup2(null, 1), dup2(null, 2), close(null);
        execve(path.c_str(), argv.data(), environ);
        _exit(127);
    }
    Audit audit;
    int wait_status = 0;
    waitpid(child, &wait_status, 0);  // stopped at its exec
    if (!WIFSTOPPED(wait_status)) return {"did not start under ptrace", "", ""};
    audit.at_start = descriptors_of(child);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    ptrace(PTRACE_CONT, child, nullptr, nullptr);
    for (;;) {
        waitpid(child, &wait_status, 0);
        if (WIFEXITED(wait_status)) {
            audit.status = e2e::exit_status(WEXITSTATUS(wait_status));
            return audit;
        }
        if (WIFSIGNALED(wait_status)) return {"killed by signal " + std::to_string(WTERMSIG(wait_status)), "", ""};
        int signal = WSTOPSIG(wait_status);
        if (wait_status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            audit.at_exit = descriptors_of(child);
            signal = 0;
        }
        ptrace(PTRACE_CONT, child, nullptr, signal);
    }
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
std::string unexpected_descriptors(const fs::path& folder, const LoadCase& test, const Audit& audit) {
    std::vector<std::string> allowed = lines_of(audit.at_start);
    std::vector<std::string> test_files;
    if (test.status == 5) {
        const std::vector<std::string> arguments = arguments_of(test);
        for (int i = 0; i < 3; ++i) test_files.push_back(" -> " + fs::canonical(folder / arguments[i]).string());
    }
    std::string unexpected;
    for (const std::string& line : lines_of(audit.at_exit)) {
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

TEST(Load, descriptors_at_the_end_of_a_run) {
    if (e2e::has_prefix()) GTEST_SKIP() << "the checker runs inside $CHECKER_PREFIX";
    e2e::Folder folder;
    for (const LoadCase& test : kinds) {
        put_test(folder.path(), test);
        const Audit audit = run_audited(folder.path(), test);
        if (audit.status == "did not start under ptrace") GTEST_SKIP() << "ptrace is not permitted here";
        EXPECT_EQ(e2e::exit_status(test.status), audit.status) << test.name;
        EXPECT_NE("", audit.at_exit) << test.name << ": no stop at the exit";
        EXPECT_PRED_FORMAT2(same_bytes, "", unexpected_descriptors(folder.path(), test, audit))
            << test.name << ", all descriptors at the exit:\n" << audit.at_exit;
    }
}

// Runs every kind of test `runs` times in turn in `folder`; returns what went
// wrong, one a line, and stops after five.
std::string run_in_a_row(const fs::path& folder, int runs) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd < 3; ++fd) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const std::string checker = e2e::checker_path();
    std::string wrong;
    int failures = 0;
    for (int run = 0; run < runs && failures < 5; ++run) {
        const LoadCase& test = kinds[run % kinds.size()];
        std::vector<std::string> words = arguments_of(test);
        words.insert(words.begin(), checker);
        std::vector<char*> argv = argv_of(words);
        pid_t child = 0;
        int wait_status = -1;
        if (posix_spawn(&child, checker.c_str(), &actions, nullptr, argv.data(), environ) == 0)
            waitpid(child, &wait_status, 0);
        const bool right_status = WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == test.status;
        const bool right_result = test.result.empty() || bytes_of(folder / (test.name + ".res")) == test.result;
        if (!right_status || !right_result) {
            ++failures;
            wrong += "run " + std::to_string(run) + " (" + test.name + "): wait status " +
                     std::to_string(wait_status) + (right_result ? "" : ", wrong result file") + "\n";
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return wrong;
}

// Every kind of run, one after the other, in four folders at once (process
// start is slow on some machines): the same verdict each time, and each folder
// then holds its test files and result files, nothing more. A sanitizer build
// starts each run ten times as slowly, and makes a tenth of the runs.
TEST(Load, ten_thousand_runs_in_a_row_leave_nothing_behind) {
    if (e2e::has_prefix()) GTEST_SKIP() << "the checker runs inside $CHECKER_PREFIX";
#if defined(__SANITIZE_ADDRESS__)
    constexpr int runs = 1000;
#else
    constexpr int runs = 10000;
#endif
    constexpr int lanes = 4;
    std::vector<e2e::Folder> folders(lanes);
    std::vector<std::string> files_before, wrong(lanes);
    for (const e2e::Folder& folder : folders) {
        for (const LoadCase& test : kinds) {
            put_test(folder.path(), test);
            if (!test.result.empty()) put(folder.path() / (test.name + ".res"), "old");
        }
        files_before.push_back(listing(folder.path()));
    }
    std::vector<std::thread> threads;
    for (int lane = 0; lane < lanes; ++lane)
        threads.emplace_back([&, lane] { wrong[lane] = run_in_a_row(folders[lane].path(), runs / lanes); });
    for (auto& thread : threads) thread.join();
    for (int lane = 0; lane < lanes; ++lane) {
        EXPECT_EQ("", wrong[lane]) << "lane " << lane;
        EXPECT_EQ(files_before[lane], listing(folders[lane].path())) << "files in the folder of lane " << lane;
    }
}

// 64 tests, each in a folder of its own: one at a time, then all at once.
TEST(Load, sixty_four_at_once_give_the_verdicts_of_one_at_a_time) {
    constexpr int count = 64;
    std::vector<e2e::Folder> folders(count);
    std::vector<LoadCase> tests;
    for (int i = 0; i < count; ++i) {
        const std::string value = std::to_string(i * 7919);
        // Accepted, extra output or a wrong answer; half with a result file.
        const LoadCase test{"t", value + (i % 3 == 0 ? "\n" : "\r\n") + (i % 4 == 0 ? "x" : ""),
                            i % 5 == 0 ? value + "1" : value, i % 2 == 0, 0};
        put_test(folders[i].path(), test);
        tests.push_back(test);
    }
    auto run_one = [&](int i) {
        fs::remove(folders[i].path() / "t.res");
        e2e::Run run = e2e::run_checker(folders[i].path(), arguments_of(tests[i]), "", false);
        return run.status + "\n" + run.standard_error + "\n" + run.standard_output + "\n" +
               (fs::exists(folders[i].path() / "t.res") ? bytes_of(folders[i].path() / "t.res") : "no result file");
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
