// A fresh folder for one test, under the system's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

// Creates the folder and returns its path; empty if it could not be made.
// On Windows a death test reruns its test in a new process, which must find
// the same names, so there the folder is named for the test.
inline std::string make_test_folder(const std::string& prefix) {
#ifdef _WIN32
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = (std::filesystem::temp_directory_path() / prefix).string() + test->name();
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    return failed ? std::string() : folder;
#else
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "XXXXXX");
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
#endif
}

}  // namespace test_support
