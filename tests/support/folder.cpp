/*
 * Creates and deletes the temporary folders that tests work in, and moves whole files in and out
 * as bytes. Both constructors go through made, which reports true only for a folder it has just
 * created: the random-name constructor answers false with another name, the named one accepts a
 * folder already there. Both forms of folder_contents end in the map one, so expected and actual
 * text share one format.
 */
#include "support/folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

namespace {

// A folder that this call made; an existing one is never taken over.
bool made(const fs::path& path) {
    std::error_code failed;
    if (!fs::create_directory(path, failed)) return false;
    // Set after creation, since the umask may have cut the mode that create_directory asked for.
    fs::permissions(path, fs::perms::all, failed);
    return true;
}

}  // namespace

Folder::Folder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const fs::path chosen = fs::temp_directory_path() / ("checker-test-" + std::to_string(random()));
        if (made(chosen)) path_ = chosen;
    }
    if (path_.empty()) throw std::runtime_error("no test folder could be made");
}

Folder::Folder(const std::string& name) {
    path_ = fs::temp_directory_path() / name;
    std::error_code failed;
    // A folder found here keeps its contents and mode, yet the destructor still removes it.
    if (!made(path_) && !fs::is_directory(path_, failed))
        throw std::runtime_error("the test folder " + path_.string() + " could not be made");
}

Folder::~Folder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of a destructor.
    fs::remove_all(path_, ignored);
}

std::vector<std::string> Folder::listing() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(path_))
        paths.push_back(entry.path().lexically_relative(path_).string());
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed last write shows in fail() below.
    file.close();
    return !file.fail();
}

bool write_judge_file(const fs::path& path, std::string_view bytes) {
    if (!write_file(path, bytes)) return false;
    std::error_code failed;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read, failed);
    return !failed;
}

std::optional<std::string> read_file(const fs::path& path) {
    // Without this test a missing file would read as empty bytes.
    if (!fs::is_regular_file(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string folder_contents(const std::map<std::string, std::string>& files) {
    std::string all;
    // The map iterates by name: b=2 and a=1 give "a = 1", then "b = 2".
    for (const auto& [name, bytes] : files) all += name + " = " + bytes + "\n";
    return all;
}

std::string folder_contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Links are tested first because read_file would follow them.
        files[entry.path().filename().string()] =
            entry.is_symlink() ? "-> " + std::filesystem::read_symlink(entry.path()).string()
                               : read_file(entry.path()).value_or("(not a file)");
    }
    return folder_contents(files);
}

}  // namespace test_support
