// The guess package's wrong solutions, and one that writes on at once after
// the rejection, judged many times while every processor is kept busy by
// loops that the test starts and ends: by run-interaction with the package
// interactor (with and without the record of the interaction), with the
// ejudge interactor, and by the CMS manager on FIFOs. Which program ends
// first is decided by cause, so each solution gets the same verdict on a
// test every time, whatever the scheduler does; a solution's own end may
// differ (a broken pipe or the end of its input after the rejection), and so
// may the order of two ends that did not cause each other. POSIX
// only: the FIFOs and the order of ends by cause are POSIX's.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/folder.h"
#include "support/launcher.h"

namespace {

using test_support::Folder;

std::string runner() { return test_support::program_path("RUN_INTERACTION_EXE", RUN_INTERACTION_PATH); }
std::string guess() { return test_support::program_path("EXAMPLE_GUESS_INTERACTOR_EXE", EXAMPLE_GUESS_INTERACTOR_PATH); }
std::string guess_ejudge() {
    return test_support::program_path("EXAMPLE_GUESS_EJUDGE_INTERACTOR_EXE", EXAMPLE_GUESS_EJUDGE_INTERACTOR_PATH);
}
std::string guess_cms() {
    return test_support::program_path("EXAMPLE_GUESS_CMS_INTERACTOR_EXE", EXAMPLE_GUESS_CMS_INTERACTOR_PATH);
}
std::string examples() {
    const char* folder = std::getenv("EXAMPLES_DIR");
    return folder != nullptr && *folder != 0 ? folder : EXAMPLES_PATH;
}

// Loops on every processor until the test ends them, and for a minute at
// most in any case.
class BusyProcessors {
public:
    BusyProcessors() {
        const unsigned count = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i) {
            loops_.emplace_back([this] {
                const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
                std::atomic<unsigned long> spins{0};
                while (busy_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < end) spins.fetch_add(1, std::memory_order_relaxed);
            });
        }
    }
    ~BusyProcessors() {
        busy_ = false;
        for (std::thread& loop : loops_) loop.join();
    }

private:
    std::atomic<bool> busy_{true};
    std::vector<std::thread> loops_;
};

struct Solution {
    const char* name;
    std::string path;
    // The verdicts on at least one test under the package judges, ejudge
    // and CMS; on the others OK.
    std::string package;
    std::string ejudge;
    std::string cms;
};

// The runner's verdict, its first line. Who ended first may differ where
// the two ends did not cause each other (a solution that writes its last
// line and exits at once, as the interactor reads it and rejects).
std::string deciding_lines(const std::string& report) { return report.substr(0, report.find('\n') + 1); }

std::string judged_by_package(const Folder& folder, const Solution& solution, const std::string& input, bool recorded) {
    std::filesystem::remove_all(folder / "feedback");
    std::filesystem::create_directory(folder / "feedback");
    test_support::RunOptions options{.folder = folder.path(), .program = runner()};
    options.arguments = {"--time-limit", "20"};
    if (recorded) options.arguments.insert(options.arguments.end(), {"--interaction", "record"});
    options.arguments.insert(options.arguments.end(), {guess(), input, input, "feedback/", "--", solution.path});
    return deciding_lines(test_support::run_checker(options).standard_output);
}

std::string judged_by_ejudge(const Folder& folder, const Solution& solution, const std::string& input) {
    test_support::RunOptions options{.folder = folder.path(), .program = runner()};
    options.arguments = {"--time-limit", "20", "--exit-codes", "ejudge", guess_ejudge(), input, "output", input,
                         "--", solution.path};
    return deciding_lines(test_support::run_checker(options).standard_output);
}

std::string judged_by_cms(const Folder& folder, const Solution& solution, const std::string& input) {
    test_support::RunOptions options{.folder = folder.path(), .program = "/bin/sh"};
    options.arguments = {"-c", "rm -f to_user from_user && mkfifo to_user from_user && { '" + solution.path +
                                   "' <to_user >from_user 2>/dev/null & } && '" + guess_cms() +
                                   "' from_user to_user <'" + input + "' 2>/dev/null; status=$?; wait; exit $status"};
    return test_support::run_checker(options).standard_output;
}

std::string verdict_of(const std::string& lines) { return lines.substr(0, 2); }

TEST(BusyMachine, EachSolutionGetsOneVerdictPerTest) {
    if (test_support::has_prefix()) GTEST_SKIP() << "POSIX only";
    const Solution solutions[] = {
        {"guesses_wrong", test_support::program_path("GUESSES_WRONG_EXE", EXAMPLE_GUESS_GUESSES_WRONG_PATH), "WA", "WA",
         "0."},
        {"asks_31_times", test_support::program_path("ASKS_31_TIMES_EXE", EXAMPLE_GUESS_ASKS_31_TIMES_PATH), "WA", "WA",
         "0."},
        {"writes_garbage", test_support::program_path("WRITES_GARBAGE_EXE", EXAMPLE_GUESS_WRITES_GARBAGE_PATH), "WA",
         "PE", "0."},
        {"keeps_writing_after_answer",
         test_support::program_path("KEEPS_WRITING_EXE", EXAMPLE_GUESS_KEEPS_WRITING_AFTER_ANSWER_PATH), "WA", "PE",
         "0."},
        {"ends_before_the_answer",
         test_support::program_path("ENDS_BEFORE_EXE", EXAMPLE_GUESS_ENDS_BEFORE_THE_ANSWER_PATH), "RE", "RE", "0."},
        {"writes_again_after_rejection",
         test_support::program_path("WRITES_AGAIN_EXE", EXAMPLE_GUESS_WRITES_AGAIN_AFTER_REJECTION_PATH), "WA", "WA",
         "0."},
    };
    std::vector<std::string> inputs;
    for (const char* set : {"sample", "secret"}) {
        for (const auto& entry : std::filesystem::directory_iterator(examples() + "/guess/package/data/" + set)) {
            if (entry.path().extension() == ".in") inputs.push_back(entry.path().string());
        }
    }
    ASSERT_FALSE(inputs.empty());
    const BusyProcessors busy;
    constexpr int repeats = 4;
    for (const Solution& solution : solutions) {
        std::map<std::string, std::string> package_seen, ejudge_seen, cms_seen;
        for (int round = 0; round < repeats; ++round) {
            for (const std::string& input : inputs) {
                Folder folder;
                const auto check = [&](std::map<std::string, std::string>& seen, const std::string& how,
                                       const std::string& got) {
                    const auto [kept, first] = seen.emplace(input, got);
                    EXPECT_EQ(kept->second, got) << solution.name << " on " << input << " " << how << ", run " << round;
                };
                check(package_seen, "by the package interactor", judged_by_package(folder, solution, input, false));
                check(package_seen, "by the package interactor, recorded",
                      judged_by_package(folder, solution, input, true));
                check(ejudge_seen, "by the ejudge interactor", judged_by_ejudge(folder, solution, input));
                check(cms_seen, "by the CMS manager", judged_by_cms(folder, solution, input));
            }
        }
        const auto has = [](const std::map<std::string, std::string>& seen, const std::string& kind) {
            for (const auto& [input, lines] : seen) {
                if (lines.compare(0, kind.size(), kind) == 0) return true;
            }
            return false;
        };
        EXPECT_TRUE(has(package_seen, solution.package)) << solution.name;
        EXPECT_TRUE(has(ejudge_seen, solution.ejudge)) << solution.name;
        EXPECT_TRUE(has(cms_seen, solution.cms)) << solution.name;
        for (const auto& [input, lines] : package_seen) {
            const std::string verdict = verdict_of(lines);
            EXPECT_TRUE(verdict == "OK" || verdict == solution.package) << solution.name << " on " << input << ": " << lines;
        }
    }
}

}  // namespace
