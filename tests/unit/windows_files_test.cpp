// What the Windows file calls' answers mean, where Wine cannot give them: a
// pipe that Wine ends without ERROR_BROKEN_PIPE, a process without standard
// input.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/windows/files.h"

namespace {

TEST(WindowsFilesTest, OnlyABrokenPipeEndsAFailedRead) {
    struct Row { const char* name; unsigned long error; bool end; };
    const Row rows[] = {
        {"broken_pipe_is_the_end_of_a_pipe", 109, true},
        {"access_denied_is_a_read_error", 5, false},
        {"handle_eof_is_a_read_error", 38, false},
        {"no_data_is_a_read_error", 232, false},
        {"lock_violation_is_a_read_error", 33, false},
    };
    for (const Row& row : rows) EXPECT_EQ(platform::failed_read_is_end(row.error), row.end) << row.name;
}

TEST(WindowsFilesTest, NullAndInvalidHandlesAreNoFiles) {
    EXPECT_FALSE(platform::is_open_handle(nullptr)) << "started without standard input";
    EXPECT_FALSE(platform::is_open_handle(reinterpret_cast<void*>(static_cast<std::intptr_t>(-1))))
        << "INVALID_HANDLE_VALUE";
    EXPECT_TRUE(platform::is_open_handle(reinterpret_cast<void*>(static_cast<std::intptr_t>(0x54))))
        << "a handle";
}

}  // namespace
