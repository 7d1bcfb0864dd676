// The programs of an interaction on POSIX systems: started with fork and
// execvp, each in a process group of its own so that what it starts is
// stopped with it; joined through this process, which passes on the bytes
// each way; waited for with poll over a pipe that the signal handlers write
// to.
//
// Which program ended first is decided by cause, not by the order in which
// the system reports the ends. Every byte and every end of a flow passes
// through here, so neither program can learn of the other's end before
// this process has noted it:
// - a program has ended for the interaction once its output has come to its
//   end as it exits, or once it has been collected;
// - the end of a program's output is passed on only after that is noted;
// - a program whose reader has gone gets no broken pipe: what it writes is
//   read and dropped. The solution's output is closed only once the
//   interactor has been collected with anything but its accepting code, so
//   a solution that dies of the broken pipe always ended after it.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

// What a pipe is asked to hold, as the judges' runners ask: a solution may
// send this much before it reads.
constexpr int pipe_capacity = 1 << 20;

// The handlers' pipe: SIGCHLD writes the pid that its information names,
// and a signal that asks the runner to stop writes 0. A standard signal
// that arrives while one is pending is dropped, and the one kept is the
// earlier: the pid read first is of the program that ended first, even
// when this process learns of both ends at once.
int wake_reader = -1;
int wake_writer = -1;
volatile sig_atomic_t stop_requested = 0;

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

// Every descriptor but the standard three is closed by the exec, whatever
// the runner's caller left open: a program gets only its own ends.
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
// as a judge starts a program; then it waits at the gate until the runner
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

// One program of the interaction and what became of it.
struct Party {
    pid_t pid = -1;
    bool ended = false;    // collected
    bool stopped = false;  // killed at the limit or on a stop request
    int status = 0;
    // For the order of ends: its output came to its end as it was exiting.
    bool output_ended_exiting = false;
    bool done = false;  // ended for the interaction, and noted
    int exit_told = 0;  // the place of its SIGCHLD among the two; 0: none yet
};

void stop_group(const Party& party) {
    if (party.pid <= 0) return;
    ::kill(-party.pid, SIGKILL);
    if (!party.ended) ::kill(party.pid, SIGKILL);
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
// that does not read holds up the writer much as a pipe would. Once the
// reader has gone, what the writer sends is read and dropped.
struct Flow {
    Side from_side = Side::interactor;
    int from = -1;  // the writer's output, read here
    int to = -1;    // the reader's input, written here
    bool dropping = false;
    unsigned char bytes[1 << 16];
    std::size_t start = 0;
    std::size_t end = 0;
    bool pending() const { return start < end; }
};

struct Run {
    Party parties[2];  // by Side
    Flow flows[2];     // by the writer's Side
    First first = First::neither;
    int exits_told = 0;
    std::int64_t accepting_exit = 0;
    RelayWatch watch;
};

Party& party_of(Run& run, Side side) { return run.parties[static_cast<int>(side)]; }

// Reads the handlers' pipe: the order in which the system told of ends.
void read_wakes(Run& run) {
    pid_t pid = 0;
    while (::read(wake_reader, &pid, sizeof pid) == static_cast<ssize_t>(sizeof pid)) {
        for (Party& party : run.parties) {
            if (pid != 0 && pid == party.pid && party.exit_told == 0) party.exit_told = ++run.exits_told;
        }
    }
}

bool has_ended(const Party& party) { return party.ended || party.output_ended_exiting; }

// Notes the ends learnt of since the last time, the first noted being
// first. Two learnt of at once did not cause each other, for neither was
// passed on yet: the order in which the system told of them decides.
void note_ends(Run& run) {
    Party& interactor = party_of(run, Side::interactor);
    Party& solution = party_of(run, Side::solution);
    const bool interactor_now = !interactor.done && has_ended(interactor);
    const bool solution_now = !solution.done && has_ended(solution);
    interactor.done = interactor.done || interactor_now;
    solution.done = solution.done || solution_now;
    if (run.first != First::neither || (!interactor_now && !solution_now)) return;
    bool solution_first = solution_now && !interactor_now;
    // A program that has ended has been told of before the other has
    // closed its ends after it: the handler has run by then.
    if (interactor_now && solution_now) read_wakes(run);
    if (interactor_now && solution_now && solution.exit_told != 0) {
        solution_first = interactor.exit_told == 0 || solution.exit_told < interactor.exit_told;
    }
    run.first = solution_first ? First::solution : First::interactor;
}

// The reader of the flow is gone: what it holds and what comes is dropped.
void reader_gone(Flow& flow) {
    close_end(flow.to);
    flow.dropping = true;
    flow.start = flow.end = 0;
}

// Reads what the writer sent, if the flow is empty; false on a failure.
bool take(Run& run, Flow& flow) {
    if (flow.from < 0 || flow.pending()) return true;
    const ssize_t got = ::read(flow.from, flow.bytes, sizeof flow.bytes);
    if (got > 0) {
        if (!flow.dropping) {
            flow.start = 0;
            flow.end = static_cast<std::size_t>(got);
        }
        return true;
    }
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (got < 0 && errno != EPIPE && errno != ECONNRESET) return false;
    close_end(flow.from);
    Party& writer = party_of(run, flow.from_side);
    writer.output_ended_exiting = writer.ended || exiting(writer.pid);
    return true;
}

// A reader that has closed its input shows on the end written here as an
// error: asked after the reads, so that an exit, which closes the input
// before the output, is seen whole once its output's end is.
bool notice_readers_gone(Run& run) {
    pollfd ends[2];
    for (int i = 0; i < 2; ++i) ends[i] = {run.flows[i].to, 0, 0};
    if (::poll(ends, 2, 0) < 0 && errno != EINTR) return false;
    for (int i = 0; i < 2; ++i) {
        if (run.flows[i].to >= 0 && (ends[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            reader_gone(run.flows[i]);
        }
    }
    return true;
}

// Passes on what the flow holds, as much as the reader takes now, and the
// writer's end once all before it has passed.
bool give(Run& run, Flow& flow) {
    while (flow.to >= 0 && flow.pending()) {
        const ssize_t put = ::write(flow.to, flow.bytes + flow.start, flow.end - flow.start);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && errno == EAGAIN) return true;
        if (put < 0 && errno == EPIPE) {
            reader_gone(flow);
            return true;
        }
        if (put < 0) return false;
        if (run.watch.passed != nullptr) {
            run.watch.passed(run.watch.context, flow.from_side, flow.bytes + flow.start, static_cast<std::size_t>(put));
        }
        flow.start += static_cast<std::size_t>(put);
    }
    if (flow.pending() || flow.from >= 0) return true;
    close_end(flow.to);
    if (run.watch.ended != nullptr && !flow.dropping) run.watch.ended(run.watch.context, flow.from_side);
    flow.dropping = true;  // told once
    return true;
}

// Collects what has ended. What a program left behind goes with it, so
// that a stray process of its own holds no end open. The solution's
// output is closed after an interactor that did not accept.
void collect_both(Run& run) {
    read_wakes(run);
    for (Side side : {Side::interactor, Side::solution}) {
        Party& party = party_of(run, side);
        if (party.ended || !collect(party)) continue;
        stop_group(party);
        const bool accepted = WIFEXITED(party.status) && WEXITSTATUS(party.status) == run.accepting_exit;
        if (side == Side::interactor && !accepted) {
            Flow& solution_output = run.flows[static_cast<int>(Side::solution)];
            close_end(solution_output.from);
            solution_output.start = solution_output.end = 0;
        }
    }
}

bool both_ended(Run& run) { return run.parties[0].ended && run.parties[1].ended; }

// Which are still running is settled for both before either is killed:
// the other may end of the first one's end, and it was still running at
// the limit all the same.
void stop_both(Run& run) {
    collect_both(run);
    note_ends(run);
    for (Party& party : run.parties) party.stopped = !party.ended;
    for (Party& party : run.parties) {
        if (party.stopped) stop_group(party);
    }
    for (Party& party : run.parties) collect_for_sure(party);
}

// One round: reads what is there, notes the ends it learnt of, then passes
// on; false when the system fails it.
bool relay_round(Run& run) {
    for (Flow& flow : run.flows) {
        if (!take(run, flow)) return false;
    }
    if (!notice_readers_gone(run)) return false;
    note_ends(run);
    for (Flow& flow : run.flows) {
        if (!give(run, flow)) return false;
    }
    note_ends(run);
    return true;
}

// Waits for both programs within the limit, passing on the flows' bytes;
// false when the system fails the wait.
bool wait_for_both(Run& run, std::int64_t deadline) {
    for (;;) {
        collect_both(run);
        note_ends(run);
        if (both_ended(run) || stop_requested != 0) return true;
        const std::int64_t left = deadline - clock_nanoseconds();
        if (left <= 0) return true;
        pollfd wanted[5];
        wanted[0] = {wake_reader, POLLIN, 0};
        for (int i = 0; i < 2; ++i) {
            const Flow& flow = run.flows[i];
            wanted[1 + 2 * i] = {flow.pending() ? -1 : flow.from, POLLIN, 0};
            wanted[2 + 2 * i] = {flow.to, static_cast<short>(flow.pending() ? POLLOUT : 0), 0};
        }
        const int timeout = static_cast<int>(left / 1000000 + 1);
        if (::poll(wanted, 5, timeout) < 0 && errno != EINTR) return false;
        if (!relay_round(run)) return false;
    }
}

Interaction ended(Run& run, InteractionStatus status) {
    Interaction result;
    result.status = status;
    result.interactor = end_of(party_of(run, Side::interactor));
    result.solution = end_of(party_of(run, Side::solution));
    result.first = run.first;
    for (const Party& party : run.parties) stop_group(party);
    return result;
}

Interaction not_started(Side side) {
    Interaction result;
    result.status = InteractionStatus::not_started;
    result.failed_side = side;
    return result;
}

// The pipes of a run, [0] the end read, [1] the end written: each program
// has its own two, and this process joins them.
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

// Where the system allows it, a pipe holds what the judges' pipes hold;
// elsewhere what the system gives.
bool open_pipe(int* ends) {
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
#ifdef F_SETPIPE_SZ
    ::fcntl(ends[1], F_SETPIPE_SZ, pipe_capacity);
#endif
    return true;
}

bool open_pipes(Pipes& pipes) {
    const bool piped = open_pipe(pipes.to_solution) && open_pipe(pipes.to_interactor) &&
                       open_pipe(pipes.from_interactor) && open_pipe(pipes.from_solution);
    if (!piped) close_all(pipes);
    return piped;
}

// Takes this process's ends into the flows, read and written without
// blocking (the programs' ends are other open files, which stay as they
// were).
void take_ends(Pipes& pipes, Run& run) {
    Flow* flows = run.flows;
    flows[0].from_side = Side::interactor;
    flows[0].from = std::exchange(pipes.from_interactor[0], -1);
    flows[0].to = std::exchange(pipes.to_solution[1], -1);
    flows[1].from_side = Side::solution;
    flows[1].from = std::exchange(pipes.from_solution[0], -1);
    flows[1].to = std::exchange(pipes.to_interactor[1], -1);
    for (int i = 0; i < 2; ++i) {
        flows[i].start = flows[i].end = 0;
        flows[i].dropping = false;
        ::fcntl(flows[i].from, F_SETFL, O_NONBLOCK);
        ::fcntl(flows[i].to, F_SETFL, O_NONBLOCK);
    }
}

}  // namespace

Interaction run_interaction(Command interactor, Command solution, InteractionRules rules, RelayWatch watch) {
    if (wake_reader < 0 && !set_handlers()) return Interaction{};
    const std::int64_t deadline = clock_nanoseconds() + rules.limit_milliseconds * 1000000;
    Pipes pipes;
    if (!open_pipes(pipes)) return Interaction{};
    static Run run;
    run = Run{};
    run.accepting_exit = rules.accepting_exit;
    run.watch = watch;
    party_of(run, Side::interactor).pid = start(interactor, pipes.to_interactor[0], pipes.from_interactor[1]);
    if (party_of(run, Side::interactor).pid < 0) {
        close_all(pipes);
        return not_started(Side::interactor);
    }
    party_of(run, Side::solution).pid = start(solution, pipes.to_solution[0], pipes.from_solution[1]);
    if (party_of(run, Side::solution).pid < 0) {
        close_all(pipes);
        stop_both(run);
        ended(run, InteractionStatus::failed);
        return not_started(Side::solution);
    }
    take_ends(pipes, run);
    close_all(pipes);
    const bool waited = wait_for_both(run, deadline);
    stop_both(run);
    for (Flow& flow : run.flows) {
        close_end(flow.from);
        close_end(flow.to);
    }
    if (!waited) return ended(run, InteractionStatus::failed);
    return ended(run, stop_requested != 0 ? InteractionStatus::interrupted : InteractionStatus::finished);
}

}  // namespace platform
