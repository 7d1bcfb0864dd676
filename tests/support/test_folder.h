// A test with a fresh folder of its own, removed at its end, and small
// fixture files in it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/folder.h"

namespace test_support {

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        owned = std::make_unique<Folder>(std::string("checker_test_") + test->test_suite_name() + "_" + test->name());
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
