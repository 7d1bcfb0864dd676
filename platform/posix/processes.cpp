// The programs of an interaction on POSIX systems: started with fork and
// execvp, each in a process group of its own so that what it starts is
// stopped with it; joined by pipes; waited for with poll over a pipe that
// the signal handlers write to.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

// The handlers' pipe: SIGCHLD writes the pid that its information names,
// and a signal that asks the runner to stop writes 0. A standard signal
// that arrives while one is pending is dropped, and the one kept is the
// earlier: the pid read first is of the program that ended first, even
// when this process learns of both ends at once.
int wake_reader = -1;
int wake_writer = -1;

void on_child(int, siginfo_t* info, void*) {
    const int saved = errno;
    const pid_t pid = info->si_pid;
    [[maybe_unused]] const ssize_t written = ::write(wake_writer, &pid, sizeof pid);
    errno = saved;
}

void on_stop_request(int) {
    const int saved = errno;
    const pid_t none = 0;
    [[maybe_unused]] const ssize_t written = ::write(wake_writer, &none, sizeof none);
    errno = saved;
}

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
    // Whatever started the runner may have blocked them: a SIGCHLD held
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

// In the child, between fork and exec: its own process group, its ends as
// standard input and output, every signal at its default and none blocked,
// as a judge starts a program; then it waits at the gate until the runner
// has closed its copies of those ends, so that the program never runs
// while another reader or writer of them is left (a program that closes
// its input would otherwise not be seen to until the runner got round to
// its own close). An exec that fails says why on `report`.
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
    if (failure == 0) {
        ::execvp(arguments[0], arguments);
        failure = errno;
    }
    [[maybe_unused]] const ssize_t written = ::write(report, &failure, sizeof failure);
    ::_exit(127);
}

// Starts `command` with `input` and `output` as its standard input and
// output, and closes them here; -1 when it cannot start.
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

// One program of the interaction and what became of it.
struct Party {
    pid_t pid = -1;
    bool ended = false;
    bool stopped = false;  // killed at the limit or on a stop request
    int status = 0;
};

void stop_group(const Party& party) {
    if (party.pid <= 0) return;
    ::kill(-party.pid, SIGKILL);
    ::kill(party.pid, SIGKILL);
}

// Collects a program that has ended; true when it has.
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

// The bytes on their way from one program to the other, through this
// process: read only when the last were all passed on, so that a program
// that does not read holds up the writer much as a pipe would.
struct Flow {
    Side from_side = Side::interactor;
    int from = -1;  // the writer's output, read here
    int to = -1;    // the reader's input, written here
    unsigned char bytes[1 << 16];
    std::size_t start = 0;
    std::size_t end = 0;
    bool pending() const { return start < end; }
};

// The reader of the flow is gone: the writer's next write fails as it
// would on a pipe whose reader has closed it.
void reader_gone(Flow& flow) {
    close_end(flow.to);
    close_end(flow.from);
    flow.start = flow.end = 0;
}

// Reads what the writer sent, if the flow is empty; false on a failure.
bool take(Flow& flow) {
    if (flow.from < 0 || flow.pending()) return true;
    const ssize_t got = ::read(flow.from, flow.bytes, sizeof flow.bytes);
    if (got > 0) {
        flow.start = 0;
        flow.end = static_cast<std::size_t>(got);
        return true;
    }
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (got < 0 && errno != EPIPE && errno != ECONNRESET) return false;
    // The writer closed its output: so does the flow, at once.
    close_end(flow.from);
    close_end(flow.to);
    return true;
}

// Passes on what the flow holds, as much as the reader takes now.
bool give(Flow& flow, RelayWatch watch) {
    while (flow.to >= 0 && flow.pending()) {
        const ssize_t put = ::write(flow.to, flow.bytes + flow.start, flow.end - flow.start);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && errno == EAGAIN) return true;
        if (put < 0 && errno == EPIPE) {
            reader_gone(flow);
            return true;
        }
        if (put < 0) return false;
        watch.passed(watch.context, flow.from_side, flow.bytes + flow.start, static_cast<std::size_t>(put));
        flow.start += static_cast<std::size_t>(put);
    }
    if (!flow.pending() && flow.from < 0) close_end(flow.to);
    return true;
}

// A reader that has closed its input shows on the end written here as an
// error: asked after the reads and before the writes, so that a closing
// that came before the bytes just read is passed on before them.
bool notice_readers_gone(Flow* flows, std::size_t count) {
    pollfd ends[2];
    for (std::size_t i = 0; i < count; ++i) ends[i] = {flows[i].to, 0, 0};
    if (::poll(ends, count, 0) < 0 && errno != EINTR) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (flows[i].to >= 0 && (ends[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) reader_gone(flows[i]);
    }
    return true;
}

struct Run {
    Party parties[2];  // by Side
    First first = First::neither;
    bool interrupted = false;
};

Party& party_of(Run& run, Side side) { return run.parties[static_cast<int>(side)]; }

// Reads the handlers' pipe: who ended, in order, and stop requests.
void read_wakes(Run& run) {
    pid_t pid = 0;
    while (::read(wake_reader, &pid, sizeof pid) == static_cast<ssize_t>(sizeof pid)) {
        if (pid == 0) run.interrupted = true;
        for (Side side : {Side::interactor, Side::solution}) {
            if (run.first == First::neither && pid == party_of(run, side).pid) {
                run.first = side == Side::interactor ? First::interactor : First::solution;
            }
        }
    }
}

// Collects both programs that have ended; true when both have. One whose
// end the handler missed (two ends at once) ended after the one it named.
bool collect_both(Run& run) {
    read_wakes(run);
    const bool interactor = collect(party_of(run, Side::interactor));
    const bool solution = collect(party_of(run, Side::solution));
    if (run.first == First::neither && interactor != solution) {
        run.first = interactor ? First::interactor : First::solution;
    }
    if (run.first == First::neither && interactor && solution) run.first = First::interactor;
    return interactor && solution;
}

// Which are still running is settled for both before either is killed:
// the other may end of the first one's end, and it was still running at
// the limit all the same.
void stop_both(Run& run) {
    collect_both(run);
    for (Party& party : run.parties) party.stopped = !party.ended;
    for (Party& party : run.parties) {
        if (party.stopped) stop_group(party);
    }
    for (Party& party : run.parties) collect_for_sure(party);
}

// Waits for both programs within the limit, passing on the flows' bytes;
// false when the system fails the wait.
bool wait_for_both(Run& run, Flow* flows, std::size_t flow_count, std::int64_t deadline, RelayWatch watch) {
    while (!collect_both(run)) {
        if (run.interrupted) return true;
        const std::int64_t left = deadline - clock_nanoseconds();
        if (left <= 0) return true;
        pollfd wanted[5];
        std::size_t count = 0;
        wanted[count++] = {wake_reader, POLLIN, 0};
        for (std::size_t i = 0; i < flow_count; ++i) {
            wanted[count++] = {flows[i].pending() ? -1 : flows[i].from, POLLIN, 0};
            wanted[count++] = {flows[i].to, static_cast<short>(flows[i].pending() ? POLLOUT : 0), 0};
        }
        const int timeout = static_cast<int>(left / 1000000 + 1);
        if (::poll(wanted, count, timeout) < 0 && errno != EINTR) return false;
        for (std::size_t i = 0; i < flow_count; ++i) {
            if (!take(flows[i])) return false;
        }
        if (flow_count > 0 && !notice_readers_gone(flows, flow_count)) return false;
        for (std::size_t i = 0; i < flow_count; ++i) {
            if (!give(flows[i], watch)) return false;
        }
    }
    return true;
}

Interaction ended(Run& run, InteractionStatus status) {
    Interaction result;
    result.status = status;
    result.interactor = end_of(party_of(run, Side::interactor));
    result.solution = end_of(party_of(run, Side::solution));
    result.first = run.first;
    // What they left behind goes with them.
    for (const Party& party : run.parties) stop_group(party);
    return result;
}

Interaction not_started(Side side) {
    Interaction result;
    result.status = InteractionStatus::not_started;
    result.failed_side = side;
    return result;
}

// The pipes of a run, [0] the end read, [1] the end written. Without a
// relay only the first two: to the solution, to the interactor. With one,
// each program has pipes of its own, and this process joins them.
struct Pipes {
    int to_solution[2] = {-1, -1};
    int to_interactor[2] = {-1, -1};
    int from_interactor[2] = {-1, -1};
    int from_solution[2] = {-1, -1};
};

void close_all(Pipes& pipes) {
    for (int* ends : {pipes.to_solution, pipes.to_interactor, pipes.from_interactor, pipes.from_solution}) {
        close_end(ends[0]);
        close_end(ends[1]);
    }
}

bool open_pipes(Pipes& pipes, bool relayed) {
    bool piped = ::pipe2(pipes.to_solution, O_CLOEXEC) == 0 && ::pipe2(pipes.to_interactor, O_CLOEXEC) == 0;
    if (relayed) {
        piped = piped && ::pipe2(pipes.from_interactor, O_CLOEXEC) == 0 &&
                ::pipe2(pipes.from_solution, O_CLOEXEC) == 0;
    }
    if (!piped) close_all(pipes);
    return piped;
}

// Takes this process's ends of the relay into its flows, read and written
// without blocking (the programs' ends are other open files, which stay as
// they were); returns how many flows there are.
std::size_t relay_flows(Pipes& pipes, bool relayed, Flow* flows) {
    if (!relayed) return 0;
    flows[0].from_side = Side::interactor;
    flows[0].from = std::exchange(pipes.from_interactor[0], -1);
    flows[0].to = std::exchange(pipes.to_solution[1], -1);
    flows[1].from_side = Side::solution;
    flows[1].from = std::exchange(pipes.from_solution[0], -1);
    flows[1].to = std::exchange(pipes.to_interactor[1], -1);
    for (int i = 0; i < 2; ++i) {
        flows[i].start = flows[i].end = 0;
        ::fcntl(flows[i].from, F_SETFL, O_NONBLOCK);
        ::fcntl(flows[i].to, F_SETFL, O_NONBLOCK);
    }
    return 2;
}

}  // namespace

Interaction run_interaction(Command interactor, Command solution, std::int64_t limit_milliseconds, RelayWatch watch) {
    if (wake_reader < 0 && !set_handlers()) return Interaction{};
    const std::int64_t deadline = clock_nanoseconds() + limit_milliseconds * 1000000;
    const bool relayed = watch.passed != nullptr;
    Pipes pipes;
    if (!open_pipes(pipes, relayed)) return Interaction{};
    Run run;
    int& interactor_output = relayed ? pipes.from_interactor[1] : pipes.to_solution[1];
    int& solution_output = relayed ? pipes.from_solution[1] : pipes.to_interactor[1];
    party_of(run, Side::interactor).pid = start(interactor, pipes.to_interactor[0], interactor_output);
    if (party_of(run, Side::interactor).pid < 0) {
        close_all(pipes);
        return not_started(Side::interactor);
    }
    party_of(run, Side::solution).pid = start(solution, pipes.to_solution[0], solution_output);
    if (party_of(run, Side::solution).pid < 0) {
        close_all(pipes);
        stop_both(run);
        ended(run, InteractionStatus::failed);
        return not_started(Side::solution);
    }
    // Without a relay, every end is the programs' alone now.
    static Flow flows[2];
    const std::size_t flow_count = relay_flows(pipes, relayed, flows);
    close_all(pipes);
    const bool waited = wait_for_both(run, flows, flow_count, deadline, watch);
    stop_both(run);
    for (std::size_t i = 0; i < flow_count; ++i) reader_gone(flows[i]);
    if (!waited) return ended(run, InteractionStatus::failed);
    return ended(run, run.interrupted ? InteractionStatus::interrupted : InteractionStatus::finished);
}

}  // namespace platform
