// A test with a fresh folder of its own, removed at its end, and small
// fixture files in it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#ifdef _WIN32
#include <process.h>
#endif

#include "support/folder.h"

namespace test_support {

#ifdef _WIN32
// The process that runs the tests: this one, or for a Windows death test,
// which reruns its test in a new process, the one that started it, whose id
// GoogleTest's flag for the rerun holds ("file|line|index|parent id|...").
inline std::string test_process_id() {
    const std::string flag = GTEST_FLAG_GET(internal_run_death_test);
    std::size_t start = 0;
    for (int field = 0; field < 3 && start != std::string::npos; ++field) {
        start = flag.find('|', start);
        if (start != std::string::npos) ++start;
    }
    if (flag.empty() || start == std::string::npos) return std::to_string(_getpid());
    return flag.substr(start, flag.find('|', start) - start);
}
#endif

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        // Named for the test and the process, which a rerun finds again:
        // by the test's name alone, two runs at once (the table and its
        // English rerun, or a retry beside a rerun the first try left
        // behind) would write, read and remove the same files.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        owned = std::make_unique<Folder>(std::string("checker_test_") + test->test_suite_name() + "_" + test->name() +
                                         "_" + test_process_id());
#else
        owned = std::make_unique<Folder>();
#endif
        folder = owned->path().string();
    }
    void TearDown() override { owned.reset(); }

    // A new file in the folder holding `bytes`; returns its path. A file
    // that could not be written fails the test here, not as a wrong reading.
    std::string fixture(const std::string& bytes) {
        std::string path = folder + "/f" + std::to_string(count++);
        EXPECT_TRUE(write_file(path, bytes)) << "the fixture " << path << " could not be written";
        return path;
    }

    std::unique_ptr<Folder> owned;
    std::string folder;
    int count = 0;
};

}  // namespace test_support
