// A fresh folder for one test, under the system's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace test_support {

// Creates the folder and returns its path; empty if it could not be made.
// On Windows a death test reruns its test in a new process, which must find
// the same names, so there the folder is named for the test.
inline std::string make_test_folder(const std::string& prefix) {
#ifdef _WIN32
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = (std::filesystem::temp_directory_path() / prefix).string() + test->test_suite_name() + "_" + test->name();
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    return failed ? std::string() : folder;
#else
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "XXXXXX");
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
#endif
}

// A test with a fresh folder of its own, removed at its end, and small
// fixture files in it.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = make_test_folder("checker_test_");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A new file in the folder holding `bytes`; returns its path.
    std::string fixture(const std::string& bytes) {
        std::string path = folder + "/f" + std::to_string(count++);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string folder;
    int count = 0;
};

}  // namespace test_support
