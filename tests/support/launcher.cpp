#include "support/launcher.h"
#include "support/folder.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <utility>

extern char** environ;

namespace test_support {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> words(const char* text) {
    std::vector<std::string> found;
    std::string word;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        if (*c == ' ' || *c == '\t') {
            if (!word.empty()) found.push_back(word);
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) found.push_back(word);
    return found;
}

// A descriptor of the launcher's, closed at the end of its scope. Every one
// is opened close-on-exec, so that a run started at the same time by another
// thread holds none of this run's pipes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int fd() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// An unnamed file in memory: no folder to make it in, and nothing to remove.
Descriptor capture_file() { return Descriptor(::memfd_create("capture", MFD_CLOEXEC)); }

std::string bytes_in(const Descriptor& file) {
    std::string all;
    char block[4096];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(file.fd(), block, sizeof block, at);
        if (got <= 0) return all;
        all.append(block, static_cast<std::size_t>(got));
        at += got;
    }
}

bool make_pipe(Descriptor& read_end, Descriptor& write_end) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    read_end = Descriptor(ends[0]);
    write_end = Descriptor(ends[1]);
    return true;
}

// A pseudo-terminal in raw mode, so that the bytes arrive as they were written.
bool make_terminal(Descriptor& master, Descriptor& slave) {
    master = Descriptor(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    char name[128];
    if (master.fd() < 0 || ::grantpt(master.fd()) != 0 || ::unlockpt(master.fd()) != 0 ||
        ::ptsname_r(master.fd(), name, sizeof name) != 0)
        return false;
    slave = Descriptor(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios raw{};
    if (slave.fd() < 0 || ::tcgetattr(slave.fd(), &raw) != 0) return false;
    ::cfmakeraw(&raw);
    return ::tcsetattr(slave.fd(), TCSANOW, &raw) == 0;
}

// The file that `command` names, looked up in $PATH when it has no slash.
std::string executable(const std::string& command) {
    if (command.find('/') != std::string::npos) return command;
    const char* path = std::getenv("PATH");
    std::string folder;
    for (const char* c = path; c != nullptr; ++c) {
        if (*c != ':' && *c != '\0') {
            folder += *c;
            continue;
        }
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + command;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        folder.clear();
        if (*c == '\0') break;
    }
    return command;
}

std::vector<std::string> environment_of(const RunOptions& options) {
    std::vector<std::string> names = options.unset;
    for (const std::string& variable : options.environment) names.push_back(variable.substr(0, variable.find('=')));
    std::vector<std::string> all;
    for (char** variable = environ; options.inherit_environment && *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (std::find(names.begin(), names.end(), text.substr(0, text.find('='))) == names.end()) all.push_back(text);
    }
    all.insert(all.end(), options.environment.begin(), options.environment.end());
    return all;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Everything the child does before its exec, decided beforehand. It runs as
// posix_spawn's children do, in this process's memory on a stack of its own
// while the calling thread waits (a fork copies the page tables: the load
// tests' runs took 2.5 times as long), so it makes only system calls: no
// allocation, no lock, nothing that another thread could hold.
struct ChildPlan {
    const char* path;
    char** argv;
    char** envp;
    int standard[3];  // what becomes descriptors 0, 1 and 2; -1: closed
    const char* folder;
    bool nonblocking_error;
    sigset_t blocked;
    const Limit* limits;
    std::size_t limit_count;
    bool drop_privileges;
    bool traced;
    int report;  // the child writes {step, errno} here when a step fails
};

enum ChildStep { step_descriptors = 1, step_group, step_folder, step_limits, step_user, step_trace, step_exec };

const char* step_name(int step) {
    switch (step) {
        case step_descriptors: return "set descriptors 0-2";
        case step_group: return "lead a process group";
        case step_folder: return "enter the working folder";
        case step_limits: return "set the resource limits";
        case step_user: return "drop to uid 65534";
        case step_trace: return "be traced";
        default: return "exec";
    }
}

[[noreturn]] void fail_in_child(const ChildPlan& plan, int step) {
    const int what[2] = {step, errno};
    [[maybe_unused]] ssize_t ignored = ::write(plan.report, what, sizeof what);
    ::_exit(127);
}

int start_child(void* argument) {
    const ChildPlan& plan = *static_cast<const ChildPlan*>(argument);
    for (int fd = 0; fd < 3; ++fd) {
        if (plan.standard[fd] < 0) ::close(fd);
        else if (::dup2(plan.standard[fd], fd) < 0) fail_in_child(plan, step_descriptors);
    }
    if (plan.nonblocking_error && ::fcntl(2, F_SETFL, ::fcntl(2, F_GETFL) | O_NONBLOCK) != 0)
        fail_in_child(plan, step_descriptors);
    // Nothing this process inherited itself (ctest's descriptors, say) goes
    // on: the program starts with 0 to 2 alone, and the report pipe until
    // its exec.
    if (plan.report > 3) ::syscall(SYS_close_range, 3, plan.report - 1, 0);
    ::syscall(SYS_close_range, plan.report + 1, ~0U, 0);
    // What the program starts stays in its group, which a time-out ends
    // whole: a shell's background party blocked on a FIFO would outlive it.
    if (::setpgid(0, 0) != 0) fail_in_child(plan, step_group);
    if (plan.folder != nullptr && ::chdir(plan.folder) != 0) fail_in_child(plan, step_folder);
    // Handlers end at exec, but ignored signals would stay ignored.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &default_action, nullptr);
    ::sigprocmask(SIG_SETMASK, &plan.blocked, nullptr);
    for (std::size_t i = 0; i < plan.limit_count; ++i) {
        const rlimit limit{plan.limits[i].value, plan.limits[i].value};
        if (::setrlimit(static_cast<__rlimit_resource_t>(plan.limits[i].resource), &limit) != 0)
            fail_in_child(plan, step_limits);
    }
    // The system calls themselves: glibc's wrappers signal other threads.
    if (plan.drop_privileges &&
        (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setresgid, 65534, 65534, 65534) != 0 ||
         ::syscall(SYS_setresuid, 65534, 65534, 65534) != 0))
        fail_in_child(plan, step_user);
    if (plan.traced && ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) fail_in_child(plan, step_trace);
    ::execve(plan.path, plan.argv, plan.envp);
    fail_in_child(plan, step_exec);
}

// Starts the child as planned; returns its pid, or -1. No signal handler may
// run in the child while it shares this memory: every signal is blocked
// around the start, and the child puts back the defaults first.
pid_t start(ChildPlan& plan) {
    constexpr std::size_t stack_size = 256 * 1024;
    void* stack = ::mmap(nullptr, stack_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) return -1;
    sigset_t all, old;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &old);
    const pid_t child = ::clone(start_child, static_cast<char*>(stack) + stack_size, CLONE_VM | CLONE_VFORK | SIGCHLD, &plan);
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ::munmap(stack, stack_size);
    return child;
}

std::string descriptors_of(pid_t pid) {
    const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
    std::vector<std::string> lines;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
        lines.push_back(entry.path().filename().string() + " -> " +
                        std::filesystem::read_symlink(entry.path(), failed).string());
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// The peak resident memory of a process, in KiB; -1 when it cannot be had.
std::int64_t peak_memory_of(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    }
    return -1;
}

// A traced child stopped: at its exec (the first stop), at its exit, or by a
// signal, which it is given when it goes on.
void go_on_after_stop(pid_t child, int wait_status, RunResult& result, bool& started) {
    int signal = WSTOPSIG(wait_status);
    if (!started) {
        started = true;
        result.descriptors_at_start = descriptors_of(child);
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
        signal = 0;
    } else if (wait_status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
        result.descriptors_at_exit = descriptors_of(child);
        result.peak_memory_kib = peak_memory_of(child);
        signal = 0;
    }
    ::ptrace(PTRACE_CONT, child, nullptr, signal);
}

// What the launcher does while the child runs: feed its standard input, read
// its standard error as it comes, and notice its end.
struct Watch {
    pid_t child;
    bool traced;
    Descriptor process;  // a pidfd, readable once the child has ended
    Descriptor feed;     // the pipe to standard input
    std::string_view to_feed;
    bool feed_held;      // nothing is fed until the child waits in poll
    Descriptor drain;    // the pipe or terminal of standard error
    bool drain_is_terminal;
    bool drain_held;     // nothing is read from `drain` until the child waits in poll
    bool drain_stalled;  // nor then: only once the child has ended
};

// Whether the child waits in poll(2) (for a pipe that the launcher holds
// back), as /proc shows the system call it is blocked in: 1 when it does, 0
// when it does not (yet), -1 when this process may not see it, which needs
// the right to trace the child.
int waits_in_poll(pid_t child, std::string& why) {
    const std::string path = "/proc/" + std::to_string(child) + "/syscall";
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    char text[32] = {};
    const ssize_t got = file.fd() < 0 ? -1 : ::read(file.fd(), text, sizeof text - 1);
    if (got < 0 && (errno == EACCES || errno == EPERM)) {
        why = "cannot see whether the program waits: " + path + ": " + std::strerror(errno);
        return -1;
    }
    // "running", or the number of the call followed by its arguments.
    const long call = got > 0 ? std::strtol(text, nullptr, 10) : -1;
#ifdef SYS_poll
    if (call == SYS_poll) return 1;
#endif
    return call == SYS_ppoll ? 1 : 0;
}

// Fills the pipe's writing end until it would block, and leaves it so;
// returns how many bytes it took.
std::size_t fill(const Descriptor& write_end) {
    ::fcntl(write_end.fd(), F_SETFL, O_NONBLOCK);
    const char block[4096] = {};
    std::size_t filled = 0;
    for (;;) {
        const ssize_t wrote = ::write(write_end.fd(), block, sizeof block);
        if (wrote <= 0) return filled;
        filled += static_cast<std::size_t>(wrote);
    }
}

// Reads what `watch.drain` holds; false once it is at its end. A terminal
// says so by EIO when its last user is gone; a pipe, once the child has
// ended, is read only up to what is there (a process the child started may
// still hold it).
bool read_drain(Watch& watch, std::string& into, bool ended) {
    char block[4096];
    for (;;) {
        const ssize_t got = ::read(watch.drain.fd(), block, sizeof block);
        if (got > 0) {
            into.append(block, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) return !(ended && !watch.drain_is_terminal);
        return false;
    }
}

void feed_some(Watch& watch) {
    const ssize_t wrote = ::write(watch.feed.fd(), watch.to_feed.data(), watch.to_feed.size());
    if (wrote > 0) watch.to_feed.remove_prefix(static_cast<std::size_t>(wrote));
    if ((wrote < 0 && errno != EAGAIN && errno != EINTR) || watch.to_feed.empty()) watch.feed.reset();
}

// Waits for the child to end, within the time limit; fills in how it ended.
void watch_child(Watch& watch, const RunOptions& options, RunResult& result) {
    const auto deadline = Clock::now() + options.time_limit;
    bool ended = false, started = false;
    int wait_status = 0;
    for (;;) {
        if (!ended) {
            const pid_t done = ::waitpid(watch.child, &wait_status, WNOHANG);
            if (done == watch.child && watch.traced && WIFSTOPPED(wait_status)) {
                go_on_after_stop(watch.child, wait_status, result, started);
                continue;
            }
            if (done < 0 && errno != EINTR) {
                result.why = std::string("waitpid failed: ") + std::strerror(errno);
                return;
            }
            ended = done == watch.child;
            if (ended) watch.feed.reset();
        }
        if (!ended && (watch.feed_held || (watch.drain_held && !watch.drain_stalled))) {
            const int waiting = waits_in_poll(watch.child, result.why);
            if (waiting < 0) {
                ::kill(-watch.child, SIGKILL);
                ::waitpid(watch.child, &wait_status, 0);
                return;
            }
            if (waiting > 0) {
                watch.feed_held = false;
                watch.drain_held = watch.drain_stalled;
            }
        }
        const bool may_drain = ended || !watch.drain_held;
        const bool may_feed = !watch.feed_held;
        if (watch.drain.fd() >= 0 && may_drain && !read_drain(watch, result.standard_error, ended))
            watch.drain.reset();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Once the child has ended, a terminal that something else still
        // holds is read no longer than the time limit.
        if (ended && (watch.drain.fd() < 0 || left.count() < 0)) break;
        if (left.count() < 0) {
            ::kill(-watch.child, SIGKILL);
            ::waitpid(watch.child, &wait_status, 0);
            result.ending = Ending::timed_out;
            return;
        }
        pollfd wanted[3] = {{watch.process.fd(), POLLIN, 0}, {watch.feed.fd(), POLLOUT, 0}, {watch.drain.fd(), POLLIN, 0}};
        if (ended || watch.traced) wanted[0].fd = -1;
        if (!may_drain) wanted[2].fd = -1;
        if (!may_feed) wanted[1].fd = -1;
        // Without a pidfd (or while tracing, whose stops it does not show),
        // the end is noticed by asking often; and while a pipe is held back,
        // so is the child's wait in poll.
        const bool ask_often = (!ended && wanted[0].fd < 0) || !may_drain || !may_feed;
        ::poll(wanted, 3, ask_often ? 1 : static_cast<int>(std::min<long long>(left.count() + 1, 1000)));
        if (watch.feed.fd() >= 0 && (wanted[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) feed_some(watch);
    }
    if (WIFEXITED(wait_status)) {
        result.ending = Ending::exited;
        result.code = WEXITSTATUS(wait_status);
    } else {
        result.ending = Ending::killed;
        result.code = WTERMSIG(wait_status);
    }
}

// Copies of the programs that unprivileged runs start, in a folder every
// user may enter: the build folder may lie where only root can (a clone in a
// folder of mode 700), and the unprivileged user could then not start them.
// Made at the first such run, removed when the test program ends.
class ReachableCopies {
public:
    ~ReachableCopies() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    // The copy's path, or `program` itself when no copy can be made.
    std::string of(const std::string& program) {
        auto found = copies_.find(program);
        if (found != copies_.end()) return found->second;
        namespace fs = std::filesystem;
        std::error_code failed;
        if (folder_.empty()) {
            std::string pattern = (fs::temp_directory_path(failed) / "checker-programs-XXXXXX").string();
            if (failed || ::mkdtemp(pattern.data()) == nullptr) return program;
            folder_ = pattern;
            fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec, failed);
        }
        // The same file name, so that a usage text names the program as before.
        const fs::path copy = fs::path(folder_) / std::to_string(copies_.size()) / fs::path(program).filename();
        fs::create_directory(copy.parent_path(), failed);
        fs::permissions(copy.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec, failed);
        if (failed || !fs::copy_file(program, copy, failed) || failed) return program;
        return copies_[program] = copy.string();
    }

private:
    std::string folder_;
    std::map<std::string, std::string> copies_;
};

ReachableCopies reachable_copies;

RunResult not_started(const std::string& why) {
    RunResult result;
    result.why = why;
    return result;
}

// What the child executes: the file, its arguments (a wrapper's words
// first) and its environment.
struct Command {
    std::string path;
    std::vector<std::string> argv;
    std::vector<std::string> environment;
};

Command command_for(const RunOptions& options, bool unprivileged) {
    std::string program = options.program.empty() ? checker_path() : options.program;
    if (unprivileged) program = reachable_copies.of(program);
    const std::vector<std::string> wrapper = options.wrapper.value_or(checker_prefix());
    Command command{wrapper.empty() ? program : executable(wrapper[0]), wrapper, environment_of(options)};
    command.argv.push_back(wrapper.empty() ? options.argument0.value_or(program) : program);
    command.argv.insert(command.argv.end(), options.arguments.begin(), options.arguments.end());
    return command;
}

// The descriptors of one run: the child's ends, which become its 0 to 2, and
// the launcher's, through which it feeds, drains and reads back.
struct Ends {
    Descriptor input;     // the child's standard input
    Descriptor feed;      // the launcher's end of a pipe to it
    Descriptor output;    // the file that captures standard output
    Descriptor captured;  // the file that captures standard error
    Descriptor error;     // the child's end of a terminal or pipe for standard error
    Descriptor drain;     // the launcher's end of it
    std::size_t filled = 0;  // what was put in that pipe before the run
};

// Opens what standard input comes from; false when it cannot be had.
bool open_input(const RunOptions& options, Ends& ends) {
    switch (options.input_from) {
        case InputFrom::null_device: ends.input = Descriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC)); break;
        case InputFrom::file:
            ends.input = Descriptor(::open(options.input.c_str(), O_RDONLY | O_CLOEXEC));
            if (ends.input.fd() >= 0 && ::lseek(ends.input.fd(), static_cast<off_t>(options.input_read), SEEK_SET) < 0)
                ends.input.reset();
            break;
        case InputFrom::pipe:
            if (make_pipe(ends.input, ends.feed)) ::fcntl(ends.feed.fd(), F_SETFL, O_NONBLOCK);
            break;
        case InputFrom::slow_pipe:
            if (make_pipe(ends.input, ends.feed)) {
                ::fcntl(ends.feed.fd(), F_SETFL, O_NONBLOCK);
                ::fcntl(ends.input.fd(), F_SETFL, O_NONBLOCK);
            }
            break;
        case InputFrom::closed: return true;
    }
    return ends.input.fd() >= 0;
}

// Opens what standard error goes to; false when it cannot be had.
bool open_error(const RunOptions& options, Ends& ends) {
    bool made = true;
    switch (options.error_to) {
        case ErrorTo::capture: made = (ends.captured = capture_file()).fd() >= 0; break;
        case ErrorTo::terminal: made = make_terminal(ends.drain, ends.error); break;
        case ErrorTo::pipe: made = make_pipe(ends.drain, ends.error); break;
        case ErrorTo::pipe_reader_gone:
            made = make_pipe(ends.drain, ends.error);
            ends.drain.reset();
            break;
        case ErrorTo::full_pipe:
        case ErrorTo::stalled_pipe:
            made = make_pipe(ends.drain, ends.error);
            ends.filled = made ? fill(ends.error) : 0;
            break;
        case ErrorTo::closed: break;
    }
    if (made && ends.drain.fd() >= 0) ::fcntl(ends.drain.fd(), F_SETFL, O_NONBLOCK);
    return made;
}

// Starts the child as planned and watches it to its end. The child's ends
// and the report pipe's writing end are closed once it has them; the
// launcher's own (feed and drain) go to the watch.
RunResult run_child(ChildPlan& plan, const RunOptions& options, Ends& ends, const Descriptor& report_read,
                    Descriptor& report_write) {
    // A write to the pipe of a child that has stopped reading fails with
    // EPIPE; the signal it raises is held back in this thread and dropped.
    sigset_t pipe_signal, old_mask;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
    const pid_t child = start(plan);
    Watch watch{child,
                options.list_descriptors,
                Descriptor(),
                std::move(ends.feed),
                options.input,
                options.input_from == InputFrom::slow_pipe,
                std::move(ends.drain),
                options.error_to == ErrorTo::terminal,
                options.error_to == ErrorTo::full_pipe || options.error_to == ErrorTo::stalled_pipe,
                options.error_to == ErrorTo::stalled_pipe};
    ends.input.reset();
    ends.error.reset();
    report_write.reset();
    RunResult result;
    int failed[2] = {0, 0};
    if (child < 0) {
        result.why = std::string("clone failed: ") + std::strerror(errno);
    } else if (::read(report_read.fd(), failed, sizeof failed) == sizeof failed) {
        ::waitpid(child, nullptr, 0);
        result.why = std::string(step_name(failed[0])) + " for " + plan.path + ": " + std::strerror(failed[1]);
    } else {
        watch.process = Descriptor(static_cast<int>(::syscall(SYS_pidfd_open, child, 0)));
        watch_child(watch, options, result);
    }
    const timespec no_wait{};
    while (::sigtimedwait(&pipe_signal, nullptr, &no_wait) > 0) {
    }
    ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return result;
}

}  // namespace

std::string program_path(const char* variable, const char* built) {
    const char* chosen = std::getenv(variable);
    return std::filesystem::absolute(chosen != nullptr && *chosen != '\0' ? chosen : built).string();
}

std::string checker_path() { return program_path("CHECKER_EXE", CHECKER_PATH); }

std::vector<std::string> checker_prefix() { return words(std::getenv("CHECKER_PREFIX")); }

bool has_prefix() { return !checker_prefix().empty(); }

std::string exit_status(int status) { return "exit status " + std::to_string(status); }

std::string RunResult::status() const {
    switch (ending) {
        case Ending::exited: return exit_status(code);
        case Ending::killed: return "killed by signal " + std::to_string(code);
        case Ending::timed_out: return "still running after the time limit";
        default: return "could not start: " + why;
    }
}

RunResult run_checker(const RunOptions& options) {
    const bool unprivileged = options.unprivileged && ::geteuid() == 0;
    Command command = command_for(options, unprivileged);
    std::vector<char*> argv = pointers_to(command.argv), envp = pointers_to(command.environment);
    Ends ends;
    if (!open_input(options, ends)) return not_started("no standard input");
    if (options.output_full) {
        if ((ends.output = Descriptor(::open("/dev/full", O_WRONLY | O_CLOEXEC))).fd() < 0)
            return not_started("no /dev/full");
    } else if (!options.output_closed && (ends.output = capture_file()).fd() < 0) {
        return not_started("no capture file");
    }
    Descriptor report_read, report_write;
    if (!open_error(options, ends) || !make_pipe(report_read, report_write)) return not_started("no standard error");

    ChildPlan plan{command.path.c_str(),
                   argv.data(),
                   envp.data(),
                   {ends.input.fd(), ends.output.fd(),
                    options.error_to == ErrorTo::capture ? ends.captured.fd() : ends.error.fd()},
                   options.folder.empty() ? nullptr : options.folder.c_str(),
                   options.nonblocking_error,
                   {},
                   options.limits.data(),
                   options.limits.size(),
                   unprivileged,
                   options.list_descriptors,
                   report_write.fd()};
    sigemptyset(&plan.blocked);
    for (int signal : options.blocked_signals) sigaddset(&plan.blocked, signal);
    RunResult result = run_child(plan, options, ends, report_read, report_write);
    if (ends.output.fd() >= 0 && !options.output_full) result.standard_output = bytes_in(ends.output);
    if (ends.captured.fd() >= 0) result.standard_error = bytes_in(ends.captured);
    result.standard_error.erase(0, std::min(ends.filled, result.standard_error.size()));
    return result;
}

// The settings under which Wine runs a Windows checker with the ANSI code
// page `code_page`, 1251, 1252 or 932: Wine takes it from the locale, and the
// names reach it from UTF-8. The locales are made on first use by glibc's
// localedef from Debian's locales package, in a folder kept for the
// process; none when they cannot be made.
std::vector<std::string> code_page_environment(unsigned code_page) {
    static const Folder locales;
    static const bool made = [] {
        bool all = true;
        for (const char* locale : {"en_US", "ru_RU", "ja_JP"}) {
            const std::string made_as = (locales / locale).string() + ".UTF-8";
            const RunResult run = run_checker(
                {.arguments = {"-i", locale, "-f", "UTF-8", made_as}, .wrapper = std::vector<std::string>{"env"},
                 .program = "localedef"});
            all = all && run.ending == Ending::exited && std::filesystem::exists(std::filesystem::path(made_as) / "LC_CTYPE");
        }
        return all;
    }();
    const std::string locale = code_page == 1251   ? "ru_RU.UTF-8"
                               : code_page == 1252 ? "en_US.UTF-8"
                               : code_page == 932  ? "ja_JP.UTF-8"
                                                   : "";
    if (!made || locale.empty()) return {};
    return {"LOCPATH=" + locales.path().string(), "LC_ALL=" + locale};
}

}  // namespace test_support
