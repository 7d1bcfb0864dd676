// Runs the built checker as a judge would: in a folder of its own, with
// standard output and standard error captured, and reports what came out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// What one run of the checker left behind, besides the files.
struct Run {
    std::string status;  // "exit status N", or how the run ended otherwise
    std::string standard_output;
    std::string standard_error;
};

// The checker under test: $CHECKER_EXE, or the one this build made; absolute.
std::string checker_path();

// True when $CHECKER_PREFIX (for instance "wine") is put before the checker.
// Argument 0 then belongs to the prefix and cannot be chosen.
bool has_prefix();

// "exit status N", in the form that Run::status uses.
std::string exit_status(int status);

// Runs the checker with `arguments` and the working folder `folder`.
// `argument0` empty means the checker's own path. With `unprivileged`, a run
// as root drops to uid and gid 65534 first, since root ignores file modes.
// `environment` holds "NAME=value" settings that replace or add to the
// environment of this process.
Run run_checker(const std::filesystem::path& folder,
                const std::vector<std::string>& arguments,
                const std::string& argument0, bool unprivileged,
                const std::vector<std::string>& environment = {});

// The settings under which a Windows checker runs in Wine with the ANSI code
// page `code_page`, 1251 or 1252: Wine takes it from the locale, and names
// reach it from UTF-8. The locales are made once, in a folder of their own;
// empty when they cannot be made (glibc's localedef and Debian's locales
// package make them).
std::vector<std::string> code_page_environment(unsigned code_page);

// A fresh folder under the system's temporary folder, open to every user so
// that an unprivileged run can read and create files in it; removed at the end.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace e2e
