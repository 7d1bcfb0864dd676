// The programs of a pair on POSIX systems (programs.h): started
// with fork and execvp, each in a process group of its own so that what it
// starts is stopped with it, and told of through a pipe that the signal
// handlers write to.
#include "platform/posix/programs.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace platform::programs {

// A standard signal
// that arrives while one is pending is dropped, and the one kept is the
// earlier: the pid read first is of the program that ended first, even
// when this process learns of both ends at once.
int wake_reader = -1;
volatile sig_atomic_t stop_requested = 0;

namespace {

int wake_writer = -1;

void on_child(int, siginfo_t* info, void*) {
    const int saved = errno;
    const pid_t pid = info->si_pid;
    [[maybe_unused]] const ssize_t written = ::write(wake_writer, &pid, sizeof pid);
    errno = saved;
}

void on_stop_request(int) {
    const int saved = errno;
    stop_requested = 1;
    const pid_t none = 0;
    [[maybe_unused]] const ssize_t written = ::write(wake_writer, &none, sizeof none);
    errno = saved;
}

}  // namespace

bool set_handlers() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    wake_reader = ends[0];
    wake_writer = ends[1];
    struct sigaction child {};
    child.sa_sigaction = on_child;
    child.sa_flags = SA_SIGINFO | SA_NOCLDSTOP | SA_RESTART;
    sigemptyset(&child.sa_mask);
    struct sigaction stop {};
    stop.sa_handler = on_stop_request;
    stop.sa_flags = SA_RESTART;
    sigemptyset(&stop.sa_mask);
    // A write to a program that has gone fails, and the relay sees it.
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    // Whatever started this process may have blocked them: a SIGCHLD held
    // back would leave the wait asleep until the limit.
    sigset_t wanted;
    sigemptyset(&wanted);
    for (int number : {SIGCHLD, SIGINT, SIGTERM, SIGHUP}) sigaddset(&wanted, number);
    return ::sigaction(SIGCHLD, &child, nullptr) == 0 && ::sigaction(SIGINT, &stop, nullptr) == 0 &&
           ::sigaction(SIGTERM, &stop, nullptr) == 0 && ::sigaction(SIGHUP, &stop, nullptr) == 0 &&
           ::sigaction(SIGPIPE, &ignored, nullptr) == 0 && ::sigprocmask(SIG_UNBLOCK, &wanted, nullptr) == 0;
}

void close_end(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

ssize_t read_retrying(int fd, void* into, std::size_t count) {
    ssize_t got;
    while ((got = ::read(fd, into, count)) < 0 && errno == EINTR) {
    }
    return got;
}

namespace {

// Every descriptor but the standard three is closed by the exec, whatever
// this process's caller left open: a program gets only its own ends.
void close_the_rest_on_exec() {
#ifdef CLOSE_RANGE_CLOEXEC
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    rlimit limit{};
    int most = 1 << 16;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < 1u << 16) {
        most = static_cast<int>(limit.rlim_cur);
    }
    for (int fd = 3; fd < most; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// In the child, between fork and exec: its own process group, its ends as
// standard input and output, every signal at its default and none blocked,
// as a judge starts a program; then it waits at the gate until this process
// has closed its copies of those ends, so that the program never runs
// while another reader or writer of them is left. An exec that fails says
// why on `report`.
[[noreturn]] void become(char* const* arguments, int input, int output, int gate, int report) {
    ::setpgid(0, 0);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    for (int number = 1; number < NSIG; ++number) ::sigaction(number, &default_action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int failure = 0;
    if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0) failure = errno;
    char byte;
    read_retrying(gate, &byte, 1);
    close_the_rest_on_exec();
    if (failure == 0) {
        ::execvp(arguments[0], arguments);
        failure = errno;
    }
    [[maybe_unused]] const ssize_t written = ::write(report, &failure, sizeof failure);
    ::_exit(127);
}

}  // namespace

pid_t start(Command command, int& input, int& output) {
    std::vector<char*> arguments;
    for (int i = 0; i < command.count; ++i) arguments.push_back(const_cast<char*>(argument(command.first + i)));
    arguments.push_back(nullptr);
    int gate[2], report[2];
    if (::pipe2(gate, O_CLOEXEC) != 0) return -1;
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(gate[0]);
        ::close(gate[1]);
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(gate[1]);
        become(arguments.data(), input, output, gate[0], report[1]);
    }
    ::close(gate[0]);
    ::close(report[1]);
    // Set here too, so that the group is there whichever runs first.
    if (pid > 0) ::setpgid(pid, pid);
    close_end(input);
    close_end(output);
    ::close(gate[1]);
    int failure = 0;
    const ssize_t got = read_retrying(report[0], &failure, sizeof failure);
    ::close(report[0]);
    if (pid < 0) return -1;
    if (got == static_cast<ssize_t>(sizeof failure)) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    return pid;
}

// Whether the program is on its way out. The system marks a process as
// exiting before it closes its descriptors: an output that came to its end
// by the program's exit shows the mark once its end is seen, and one that
// the program closed while it runs on does not. Where the mark cannot be
// read, only the program's collection tells of its end.
bool exiting(pid_t pid) {
    char path[32];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[1024];
    const ssize_t got = read_retrying(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0) return false;
    text[got] = 0;
    // After the name in parentheses, which may hold anything: the state,
    // five numbers, then the flags.
    const char* at = std::strrchr(text, ')');
    if (at == nullptr) return false;
    char state = 0;
    unsigned long flags = 0;
    if (std::sscanf(at + 1, " %c %*d %*d %*d %*d %*d %lu", &state, &flags) != 2) return false;
    constexpr unsigned long process_exiting = 0x4;
    return state == 'Z' || state == 'X' || (flags & process_exiting) != 0;
}

void stop_group(const Party& party) {
    if (party.pid <= 0) return;
    ::kill(-party.pid, SIGKILL);
    if (!party.ended) ::kill(party.pid, SIGKILL);
}

bool collect(Party& party) {
    if (party.ended || party.pid <= 0) return true;
    int status = 0;
    pid_t got = ::waitpid(party.pid, &status, WNOHANG);
    while (got < 0 && errno == EINTR) got = ::waitpid(party.pid, &status, WNOHANG);
    if (got != party.pid) return false;
    party.ended = true;
    party.status = status;
    return true;
}

void collect_for_sure(Party& party) {
    if (party.ended || party.pid <= 0) return;
    int status = 0;
    while (::waitpid(party.pid, &status, 0) < 0 && errno == EINTR) {
    }
    party.ended = true;
    party.status = status;
}

ProcessEnd end_of(const Party& party) {
    if (party.stopped) return {Ending::stopped_at_limit, 0};
    if (WIFSIGNALED(party.status)) return {Ending::signalled, WTERMSIG(party.status)};
    return {Ending::exited, WEXITSTATUS(party.status)};
}

}  // namespace platform::programs
