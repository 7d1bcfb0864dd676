// A pair of programs on POSIX systems (program_pair.h): the two programs
// (programs.h) joined through this process, which passes on the bytes each
// way, and waited for with poll over the handlers' pipe.
//
// The ends are told of in the order of cause, not in the order in which
// the system reports them. Every byte and every end of a flow passes
// through here, so neither program can learn of the other's end before
// this process has noted it:
// - a program has ended for the pair once its output has come to its end
//   as it exits, or once it has been collected;
// - the end of a program's output is passed on only after that is noted;
// - a program whose reader has gone gets no broken pipe: what it writes is
//   read and dropped. Program 1's output is closed only once program 0 has
//   been collected with an exit code other than the one after which it is
//   read on, so that program 1, dying of the broken pipe, always ended
//   after program 0.
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "platform/platform.h"
#include "platform/posix/programs.h"
#include "platform/program_pair.h"

namespace platform {
namespace {

using namespace programs;

// What a pipe is asked to hold, as the judges' runners ask: a program may
// send this much before it reads.
constexpr int pipe_capacity = 1 << 20;

// The bytes on their way from one program to the other, through this
// process: read only when the last were all passed on, so that a program
// that does not read holds up the writer much as a pipe would. Once the
// reader has gone, what the writer sends is read and dropped.
struct Flow {
    int from_program = 0;
    int from = -1;  // the writer's output, read here
    int to = -1;    // the reader's input, written here
    bool dropping = false;
    unsigned char bytes[1 << 16];
    std::size_t start = 0;
    std::size_t end = 0;
    bool pending() const { return start < end; }
};

struct Run {
    Party parties[pair_size];
    Flow flows[pair_size];  // by the writer
    int exits_told = 0;
    std::int64_t reads_on_after_exit = 0;
    PairWatch watch;
};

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

void tell_end(Run& run, int program) {
    if (run.watch.ended != nullptr) run.watch.ended(run.watch.context, program);
}

// Tells of the ends learnt of since the last time, in the order learnt.
// Two learnt of at once did not cause each other, for neither was passed
// on yet: the order in which the system told of them decides. A program
// whose end is not seen yet may be on its way out all the same, the end of
// its output still behind bytes not yet read: then its end too is learnt
// of now. Only the other's end could have made it end after the other, and
// that end has not been passed on.
void note_ends(Run& run) {
    bool now[pair_size];
    for (int i = 0; i < pair_size; ++i) now[i] = !run.parties[i].done && has_ended(run.parties[i]);
    if (!now[0] && !now[1]) return;
    for (int i = 0; i < pair_size; ++i) {
        if (!now[i] && !run.parties[i].done) now[i] = exiting(run.parties[i].pid);
    }
    int earlier = now[0] ? 0 : 1;
    if (now[0] && now[1]) {
        // A program that has ended has been told of before the other has
        // closed its ends after it: the handler has run by then.
        read_wakes(run);
        const int told[pair_size] = {run.parties[0].exit_told, run.parties[1].exit_told};
        if (told[1] != 0 && (told[0] == 0 || told[1] < told[0])) earlier = 1;
    }
    for (int i : {earlier, 1 - earlier}) {
        if (!now[i]) continue;
        run.parties[i].done = true;
        tell_end(run, i);
    }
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
    Party& writer = run.parties[flow.from_program];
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
            run.watch.passed(run.watch.context, flow.from_program, flow.bytes + flow.start, static_cast<std::size_t>(put));
        }
        flow.start += static_cast<std::size_t>(put);
    }
    if (flow.pending() || flow.from >= 0) return true;
    close_end(flow.to);
    if (run.watch.output_ended != nullptr && !flow.dropping) {
        run.watch.output_ended(run.watch.context, flow.from_program);
    }
    flow.dropping = true;  // told once
    return true;
}

// Collects what has ended. What a program left behind goes with it, so
// that a stray process of its own holds no end open. Program 1's output is
// closed after program 0 has ended but by the exit that reads it on.
void collect_both(Run& run) {
    read_wakes(run);
    for (int i = 0; i < pair_size; ++i) {
        Party& party = run.parties[i];
        if (party.ended || !collect(party)) continue;
        stop_group(party);
        const bool reads_on = WIFEXITED(party.status) && WEXITSTATUS(party.status) == run.reads_on_after_exit;
        if (i == 0 && !reads_on) {
            Flow& output = run.flows[1];
            close_end(output.from);
            output.start = output.end = 0;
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

PairRun ended(Run& run, PairStatus status) {
    PairRun result;
    result.status = status;
    for (int i = 0; i < pair_size; ++i) result.ends[i] = end_of(run.parties[i]);
    for (const Party& party : run.parties) stop_group(party);
    return result;
}

PairRun not_started(int program) {
    PairRun result;
    result.status = PairStatus::not_started;
    result.not_started = program;
    return result;
}

// The pipes of a run, [0] the end read, [1] the end written, by program:
// each has its own two, and this process joins them.
struct Pipes {
    int to[pair_size][2] = {{-1, -1}, {-1, -1}};
    int from[pair_size][2] = {{-1, -1}, {-1, -1}};
};

void close_all(Pipes& pipes) {
    for (int i = 0; i < pair_size; ++i) {
        for (int* ends : {pipes.to[i], pipes.from[i]}) {
            close_end(ends[0]);
            close_end(ends[1]);
        }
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
    const bool piped = open_pipe(pipes.to[1]) && open_pipe(pipes.to[0]) && open_pipe(pipes.from[0]) &&
                       open_pipe(pipes.from[1]);
    if (!piped) close_all(pipes);
    return piped;
}

// Takes this process's ends into the flows, read and written without
// blocking (the programs' ends are other open files, which stay as they
// were).
void take_ends(Pipes& pipes, Run& run) {
    for (int i = 0; i < pair_size; ++i) {
        Flow& flow = run.flows[i];
        flow.from_program = i;
        flow.from = std::exchange(pipes.from[i][0], -1);
        flow.to = std::exchange(pipes.to[1 - i][1], -1);
        flow.start = flow.end = 0;
        flow.dropping = false;
        ::fcntl(flow.from, F_SETFL, O_NONBLOCK);
        ::fcntl(flow.to, F_SETFL, O_NONBLOCK);
    }
}

}  // namespace

PairRun run_pair(const Command (&programs)[pair_size], PairRules rules, PairWatch watch) {
    if (wake_reader < 0 && !set_handlers()) return PairRun{};
    const std::int64_t deadline = clock_nanoseconds() + rules.limit_milliseconds * 1000000;
    Pipes pipes;
    if (!open_pipes(pipes)) return PairRun{};
    static Run run;
    run = Run{};
    run.reads_on_after_exit = rules.reads_on_after_exit;
    run.watch = watch;
    for (int i = 0; i < pair_size; ++i) {
        run.parties[i].pid = start(programs[i], pipes.to[i][0], pipes.from[i][1]);
        if (run.parties[i].pid >= 0) continue;
        close_all(pipes);
        if (i > 0) {
            stop_both(run);
            ended(run, PairStatus::failed);
        }
        return not_started(i);
    }
    take_ends(pipes, run);
    close_all(pipes);
    const bool waited = wait_for_both(run, deadline);
    stop_both(run);
    for (Flow& flow : run.flows) {
        close_end(flow.from);
        close_end(flow.to);
    }
    if (!waited) return ended(run, PairStatus::failed);
    return ended(run, stop_requested != 0 ? PairStatus::interrupted : PairStatus::finished);
}

}  // namespace platform
