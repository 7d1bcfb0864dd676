// What an accepting interactor leaves behind: the message gathered last,
// sent to the solution as the interaction ends, and the checker's file
// (ejudge's output file), with what tell_checker gathered or "ok". Each row
// is a death test of the runtime's interaction on two files of the test's,
// the solution's input and the checker's file, whose bytes it then reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/pipes.h"
#include "platform/platform.h"
#include "runtime/interaction.h"
#include "support/folder.h"
#include "support/test_folder.h"

namespace {

struct Row {
    const char* name;
    std::function<void()> interact;
    std::string to_solution;
    std::string for_checker;
};

class InteractionEnd : public test_support::FolderTest {};

TEST_F(InteractionEnd, SendsTheLastPiecesAndWritesTheCheckersFile) {
#ifdef _WIN32
    GTEST_SKIP() << "the files are named by arguments, and Windows reads a process's own command line";
#endif
    const std::vector<Row> rows = {
        {"last_pieces_sent_at_the_end", [] { put("7 ", -2, ' ', 'c'); }, "7 -2 c", "ok\n"},
        {"a_message_sent_then_pieces", [] { send_line("a"); put("b"); }, "a\nb", "ok\n"},
        {"told_checker_kept", [] { tell_checker("x = ", 5, '\n'); }, "", "x = 5\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string words[] = {"interactor", fixture(""), folder + "/" + row.name};
        char* arguments[] = {words[0].data(), words[1].data(), words[2].data()};
        auto interact = [&] {
            platform::keep_command_line(3, arguments);
            const platform::OpenedFile to_solution = platform::open_pipe(platform::JudgeName{1}, platform::PipeEnd::writing);
            if (to_solution.status != platform::OpenStatus::opened) std::abort();
            const platform::JudgeName checker_file{2};
            runtime_detail::start_interaction(to_solution.file, ShortText{}, &checker_file);
            row.interact();
            runtime_detail::end_interaction();
            std::exit(0);
        };
        EXPECT_EXIT(interact(), ::testing::ExitedWithCode(0), "^$");
        EXPECT_EQ(test_support::read_file(words[1]).value_or("<none>"), row.to_solution);
        EXPECT_EQ(test_support::read_file(words[2]).value_or("<none>"), row.for_checker);
    }
}

}  // namespace

// A wait of any length is kept as one whose deadline, in nanoseconds of the
// platform's clock, still fits: past it the interactor would give up at
// once. The rows of tests/e2e/interaction_runs.cpp show a wait that ends.
TEST(SolutionWait, AnyLengthLeavesADeadlineThatFits) {
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t asked : {most, std::int64_t{1} << 62, std::int64_t{1} << 50}) {
        SCOPED_TRACE(asked);
        set_solution_wait(asked);
        EXPECT_GT(runtime_detail::solution_wait_milliseconds, std::int64_t{1} << 40);
        EXPECT_LE(runtime_detail::solution_wait_milliseconds, (most - platform::clock_nanoseconds()) / 1000000);
    }
    set_solution_wait(60000);
    EXPECT_EQ(runtime_detail::solution_wait_milliseconds, 60000);
    set_solution_wait(-5);
    EXPECT_EQ(runtime_detail::solution_wait_milliseconds, 0);
    set_solution_wait(default_solution_wait);
}
