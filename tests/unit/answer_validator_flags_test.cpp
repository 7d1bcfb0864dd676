// An answer validator's flags: the arguments after its input file, so that
// the main body's first flag is the judge's first flag and never the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/readers.h"

namespace {

TEST(AnswerValidatorFlags, BeginAfterTheInputFile) {
#ifdef _WIN32
    GTEST_SKIP() << "the flags are arguments, and Windows reads a process's own command line";
#endif
    struct Row { const char* name; std::vector<std::string> words; std::vector<std::string> flags; };
    const Row rows[] = {
        {"none", {"validator", "1.in"}, {}},
        {"two", {"validator", "1.in", "verbose", "points"}, {"verbose", "points"}},
        {"language_left_out", {"validator", "1.in", "language", "en", "verbose"}, {"verbose"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> words = row.words;
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        platform::keep_command_line(static_cast<int>(arguments.size()), arguments.data());
        const JudgeFlags flags = judge_flags();
        std::vector<std::string> found;
        for (int i = 0; i < flags.count; ++i) found.push_back(judge_flag(flags, i));
        EXPECT_EQ(found, row.flags);
    }
}

}  // namespace
