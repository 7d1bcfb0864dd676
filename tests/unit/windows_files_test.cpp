// What the Windows file calls' answers mean, where Wine cannot give them: a
// pipe that Wine ends without ERROR_BROKEN_PIPE, a process without standard
// input; and the writes to standard output, whose every byte counts.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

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

// Standard output set to `handle` for one test, then put back.
class StandardOutputSet {
public:
    explicit StandardOutputSet(HANDLE handle) : kept_(GetStdHandle(STD_OUTPUT_HANDLE)) {
        SetStdHandle(STD_OUTPUT_HANDLE, handle);
    }
    ~StandardOutputSet() { SetStdHandle(STD_OUTPUT_HANDLE, kept_); }

private:
    HANDLE kept_;
};

// A judge's outcome is written whole or the write fails: no handle writes
// nothing, and a pipe that takes no byte is a failure.
TEST(WindowsFilesTest, StandardWritesCountEveryByte) {
    const unsigned char outcome[] = {'1', '.', '0', '\n'};
    {
        StandardOutputSet none(nullptr);
        EXPECT_FALSE(platform::write_standard(platform::StandardStream::output, outcome, 4)) << "no handle";
        EXPECT_TRUE(platform::write_standard(platform::StandardStream::output, outcome, 0)) << "nothing to write";
    }
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
    {
        StandardOutputSet pipe(writer);
        EXPECT_TRUE(platform::write_standard(platform::StandardStream::output, outcome, 4)) << "a pipe";
        char got[4] = {};
        DWORD count = 0;
        ASSERT_TRUE(ReadFile(reader, got, 4, &count, nullptr));
        EXPECT_EQ(std::string(got, count), "1.0\n");
        CloseHandle(reader);
        EXPECT_FALSE(platform::write_standard(platform::StandardStream::output, outcome, 4)) << "reader gone";
    }
    CloseHandle(writer);
}

}  // namespace
