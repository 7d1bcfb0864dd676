// A fresh folder for one test under the system's temporary folder, open to
// every user (so that an unprivileged run can read and create files in it),
// removed with everything in it when the object goes; and the small file
// helpers that tests write their fixtures with.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class Folder {
public:
    // A folder of a name no other holds.
    Folder();
    // The folder `name`, made if it is not there: a Windows death test reruns
    // its test in a new process, which must find the same folder and names.
    explicit Folder(const std::string& name);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // `relative` under the folder.
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }
    // Every path below the folder, relative to it and sorted; links are not
    // followed.
    std::vector<std::string> listing() const;

private:
    std::filesystem::path path_;
};

// Puts `bytes` in the file `path`, replacing what it held; false when that failed.
bool write_file(const std::filesystem::path& path, std::string_view bytes);

// The same for a file the judge owns, that every user may read.
bool write_judge_file(const std::filesystem::path& path, std::string_view bytes);

// The bytes of the regular file `path`; none when there is no such file.
std::optional<std::string> read_file(const std::filesystem::path& path);

// A folder's files as one text, to compare with the files a test expects:
// "name = bytes" a line, in the names' order; a link as "-> " and its
// target, what is no regular file as "(not a file)".
std::string folder_contents(const std::filesystem::path& folder);
// The same text for files given by name with their bytes.
std::string folder_contents(const std::map<std::string, std::string>& files);

}  // namespace test_support
