/*
 * Starts the checker as a child process in a given folder and returns how it ended with the bytes
 * it wrote. The command line is built from an optional change of user, an optional prefix taken
 * from the environment, and the checker's path. Both output streams go to temporary files, which
 * are read back only after the child has ended or been killed. Helpers prepare what a run needs: a
 * scratch folder, an environment with settings put over it, and locales for the code pages.
 */
#include "e2e/run_checker.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// Longer than any honest run, Wine's start-up included.
constexpr auto run_time_limit = std::chrono::seconds(30);

// Splits at spaces and tabs, with no quoting, so a word cannot contain a blank. A null text, as
// getenv gives for an unset variable, yields no words.
std::vector<std::string> words(const char* text) {
    std::vector<std::string> found;
    std::string word;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        if (*c == ' ' || *c == '\t') {
            // Blanks in a row, or at the start, must not produce empty words.
            if (!word.empty()) found.push_back(word);
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) found.push_back(word);
    return found;
}

// An unnamed temporary file that takes one of the checker's standard streams.
class Capture {
public:
    Capture() : file_(std::tmpfile()) {
        if (file_ == nullptr) throw std::runtime_error("tmpfile failed");
    }
    ~Capture() { std::fclose(file_); }
    // A copy would close the same stream a second time.
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    int descriptor() const { return fileno(file_); }
    // The child writes through a duplicate of this descriptor and so moves the shared file
    // position. Without the rewind, reading would start behind the output and find nothing.
    std::string bytes() const {
        std::string all;
        std::rewind(file_);
        char block[4096];
        std::size_t got;
        while ((got = std::fread(block, 1, sizeof block, file_)) > 0) all.append(block, got);
        return all;
    }

private:
    std::FILE* file_;
};

std::string ending(int wait_status) {
    if (WIFEXITED(wait_status)) return exit_status(WEXITSTATUS(wait_status));
    if (WIFSIGNALED(wait_status)) return "killed by signal " + std::to_string(WTERMSIG(wait_status));
    return "ended with wait status " + std::to_string(wait_status);
}

// Polls every 2 milliseconds, since waitpid has no time limit of its own. Failures are returned as
// text too, so a test sees them in the status it compares.
std::string wait_for(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + run_time_limit;
    for (;;) {
        int wait_status = 0;
        const pid_t done = waitpid(child, &wait_status, WNOHANG);
        if (done == child) return ending(wait_status);
        if (done < 0) return std::string("waitpid failed: ") + std::strerror(errno);
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child still has to be reaped, or it would stay as a zombie; this wait may
            // block because SIGKILL cannot be ignored.
            waitpid(child, &wait_status, 0);
            return "still running after the time limit";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// This process's environment with `settings` put over it.
std::vector<std::string> environment_with(const std::vector<std::string>& settings) {
    std::vector<std::string> all;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string old = *entry;
        bool replaced = false;
        // The comparison takes in the '=', so a setting for PATH compares the five characters
        // "PATH=" and leaves PATHEXT alone. Settings must therefore have the form name=value.
        for (const auto& setting : settings)
            replaced = replaced || old.compare(0, setting.find('=') + 1, setting, 0, setting.find('=') + 1) == 0;
        if (!replaced) all.push_back(old);
    }
    all.insert(all.end(), settings.begin(), settings.end());
    return all;
}

// The pointers lead into the strings of `words`, which must outlive them and stay unchanged until
// the spawn. The closing null is the end mark that argv and envp need.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs a helper command quietly to its end; true if it ended with status 0.
bool run_quietly(std::vector<std::string> command) {
    std::vector<char*> argv = pointers_to(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int wait_status = 0;
    // The order matters: `child` is a valid process id only if the spawn succeeded, and
    // wait_status is filled only by a successful wait.
    return failed == 0 && waitpid(child, &wait_status, 0) == child && WIFEXITED(wait_status) &&
           WEXITSTATUS(wait_status) == 0;
}

// The locales behind the code pages, made on first use and kept for the
// process; glibc then finds them through LOCPATH.
const std::filesystem::path& locale_folder() {
    static const Folder folder;
    static bool made = false;
    if (!made) {
        // Set before the attempt, so a failing localedef is not tried again; the caller finds out
        // by looking for the files.
        made = true;
        for (const char* locale : {"en_US", "ru_RU"})
            run_quietly({"localedef", "-i", locale, "-f", "UTF-8", (folder.path() / locale).string() + ".UTF-8"});
    }
    return folder.path();
}

}  // namespace

std::vector<std::string> code_page_environment(unsigned code_page) {
    const std::string locale = code_page == 1251 ? "ru_RU.UTF-8" : code_page == 1252 ? "en_US.UTF-8" : "";
    // The empty name is tested first, so other code pages never cause the locales to be built. An
    // empty result means that no locale is available for this code page.
    if (locale.empty() || !std::filesystem::exists(locale_folder() / locale / "LC_CTYPE")) return {};
    return {"LOCPATH=" + locale_folder().string(), "LC_ALL=" + locale};
}

std::string checker_path() {
    // CHECKER_EXE goes before the path built in; set but empty, it counts as unset.
    const char* chosen = std::getenv("CHECKER_EXE");
    const std::string path = chosen != nullptr && *chosen != '\0' ? chosen : CHECKER_PATH;
    // The checker starts in the test folder, so a relative path would miss it.
    return std::filesystem::absolute(path).string();
}

bool has_prefix() { return !words(std::getenv("CHECKER_PREFIX")).empty(); }

// ending() uses this text as well, so an expected status built here matches that of a real run.
std::string exit_status(int status) { return "exit status " + std::to_string(status); }

Run run_checker(const std::filesystem::path& folder,
                const std::vector<std::string>& arguments,
                const std::string& argument0, bool unprivileged,
                const std::vector<std::string>& environment) {
    std::vector<std::string> command;
    // Only root has rights to give up. setpriv goes before the prefix, so the prefix runs as the
    // other user too.
    if (unprivileged && geteuid() == 0)
        command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    for (const auto& word : words(std::getenv("CHECKER_PREFIX"))) command.push_back(word);

    const std::string checker = checker_path();
    std::vector<std::string> argv = command;
    // argument0 takes effect only when the checker is started directly. Behind a prefix this word
    // is what the prefix command is given to run, so it has to be the real path.
    if (command.empty())
        argv.push_back(argument0.empty() ? checker : argument0);
    else
        argv.push_back(checker);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers = pointers_to(argv);
    std::vector<std::string> settings = environment_with(environment);
    std::vector<char*> envp = pointers_to(settings);

    Capture standard_output, standard_error;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, standard_output.descriptor(), 1);
    posix_spawn_file_actions_adddup2(&actions, standard_error.descriptor(), 2);
    // The change of folder happens in the child, so this process keeps its own working folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    pid_t child = 0;
    // The direct start passes the checker's path apart from argv[0], which may hold a chosen name.
    // A command in front is looked up in PATH instead.
    const int failed =
        command.empty()
            ? posix_spawn(&child, checker.c_str(), &actions, nullptr, pointers.data(), envp.data())
            : posix_spawnp(&child, command[0].c_str(), &actions, nullptr, pointers.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, which is why strerror gets `failed` and not
    // errno.
    if (failed != 0)
        return {"could not start " + (command.empty() ? checker : command[0]) + ": " +
                    std::strerror(failed),
                "", ""};

    Run run;
    run.status = wait_for(child);
    run.standard_output = standard_output.bytes();
    run.standard_error = standard_error.bytes();
    return run;
}

Folder::Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "checker-e2e-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a string it can change.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error(std::string("mkdtemp failed: ") + std::strerror(errno));
    path_ = pattern;
    // mkdtemp leaves the folder to its owner alone; a checker running as user 65534 must get in
    // and write there as well.
    std::filesystem::permissions(path_, std::filesystem::perms::all);
}

Folder::~Folder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace e2e
