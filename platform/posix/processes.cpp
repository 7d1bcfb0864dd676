// The relay of an interaction on POSIX systems: the two programs
// (programs.h) joined through this process, which passes on the bytes each
// way, and waited for with poll over the handlers' pipe.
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
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "platform/platform.h"
#include "platform/posix/programs.h"
#include "platform/processes.h"

namespace platform {
namespace {

using namespace programs;

// What a pipe is asked to hold, as the judges' runners ask: a solution may
// send this much before it reads.
constexpr int pipe_capacity = 1 << 20;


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
    EndedFirst first = EndedFirst::neither;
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
// passed on yet: the order in which the system told of them decides. A
// program whose end is not seen yet may be on its way out all the same,
// the end of its output still behind bytes not yet read: then its end too
// is learnt of now. Only the other's end could have made it end after the
// other, and that end has not been passed on.
void note_ends(Run& run) {
    Party& interactor = party_of(run, Side::interactor);
    Party& solution = party_of(run, Side::solution);
    bool interactor_now = !interactor.done && has_ended(interactor);
    bool solution_now = !solution.done && has_ended(solution);
    interactor.done = interactor.done || interactor_now;
    solution.done = solution.done || solution_now;
    if (run.first != EndedFirst::neither || (!interactor_now && !solution_now)) return;
    if (!interactor_now && !interactor.done) interactor_now = exiting(interactor.pid);
    if (!solution_now && !solution.done) solution_now = exiting(solution.pid);
    bool solution_first = solution_now && !interactor_now;
    // A program that has ended has been told of before the other has
    // closed its ends after it: the handler has run by then.
    if (interactor_now && solution_now) read_wakes(run);
    if (interactor_now && solution_now && solution.exit_told != 0) {
        solution_first = interactor.exit_told == 0 || solution.exit_told < interactor.exit_told;
    }
    run.first = solution_first ? EndedFirst::solution : EndedFirst::interactor;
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
