// One side of an interaction for the runner's table: it does what its
// arguments say, one step each, in order, then exits with status 0.
//
//     say:TEXT     writes TEXT and a line feed, in one write
//     put:TEXT     writes TEXT alone
//     err:TEXT     writes TEXT and a line feed to standard error
//     hear:TEXT    reads a line, which must be TEXT (exit 3 at the end of
//                  the input, 4 for another line)
//     drain        reads to the end of the input
//     flood:N      writes N bytes "x" (exit 5 when a write fails)
//     pid          writes "pid", a blank and its process id as a line
//     peer         reads the other side's such line
//     await        waits until the other side (peer) has ended; exit 8
//                  when no peer was read
//     close-in     closes standard input
//     close-out    closes standard output
//     block        waits for ever, on a pipe that nothing writes to
//     pause:N      sleeps N milliseconds: a slow program, never a
//                  handshake
//     exit:N       exits with status N
//     signal:N     is killed by signal N (POSIX only)
//     stop-runner  sends SIGTERM to the process that started it (POSIX only)
//     freeze-runner
//                  stops the process that started it with SIGSTOP (POSIX
//                  only)
//     thaw-runner-at-end
//                  starts a process of its own that continues the process
//                  that started this one once this one and its peer have
//                  both ended (POSIX only): what they did while it was
//                  stopped, it learns of all at once
//     spawn-holder starts a process of its own that keeps its standard
//                  input and output open and waits for ever (POSIX only)
//     fds          writes "fds" and how many descriptors beyond the
//                  standard three it has, as a line to standard error
//                  (POSIX only)
//
// It waits only on what the other side does (a line, an end of input, its
// end), never for a while but in `pause`, which plays a slow program and
// decides no order: `pid`, `peer` and `await` let a row say which
// side ends first, since a side that learns of the other's end from its
// input may otherwise end before the system has told of the other's.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <dirent.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
int read_bytes(int fd, char* into, unsigned count) { return _read(fd, into, count); }
int write_bytes(int fd, const char* bytes, unsigned count) { return _write(fd, bytes, count); }
void close_fd(int fd) { _close(fd); }
long own_id() { return static_cast<long>(GetCurrentProcessId()); }
void await_end(long id) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) return;  // gone already
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
}
void block() {
    int ends[2];
    if (_pipe(ends, 256, _O_BINARY) != 0) std::exit(6);
    char byte;
    _read(ends[0], &byte, 1);
    std::exit(6);
}
void die_by_signal(int) { std::exit(7); }
void pause_for(unsigned long milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }
void stop_runner() { std::exit(7); }
void freeze_runner() { std::exit(7); }
void thaw_runner_at_end(long) { std::exit(7); }
void spawn_holder() { std::exit(7); }
int descriptors_beyond_three() { std::exit(7); }
#else
int read_bytes(int fd, char* into, unsigned count) {
    ssize_t got;
    while ((got = ::read(fd, into, count)) < 0 && errno == EINTR) {
    }
    return static_cast<int>(got);
}
int write_bytes(int fd, const char* bytes, unsigned count) { return static_cast<int>(::write(fd, bytes, count)); }
void close_fd(int fd) { ::close(fd); }
long own_id() { return static_cast<long>(::getpid()); }
// A process that has ended makes its pidfd readable; one already collected
// cannot be opened.
void await_end(long id) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(id), 0));
    if (pidfd < 0) return;
    pollfd ended{pidfd, POLLIN, 0};
    while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
    }
    ::close(pidfd);
}
void block() {
    int ends[2];
    if (::pipe(ends) != 0) std::exit(6);
    char byte;
    read_bytes(ends[0], &byte, 1);
    std::exit(6);
}
void stop_runner() { ::kill(::getppid(), SIGTERM); }
void freeze_runner() { ::kill(::getppid(), SIGSTOP); }
void thaw_runner_at_end(long peer) {
    const pid_t runner = ::getppid();
    const long self = own_id();
    const pid_t pid = ::fork();
    if (pid < 0) std::exit(6);
    if (pid != 0) return;
    ::close(0);
    ::close(1);
    await_end(self);
    await_end(peer);
    ::kill(runner, SIGCONT);
    std::_Exit(0);
}
void pause_for(unsigned long milliseconds) {
    timespec left{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}
void spawn_holder() {
    const pid_t pid = ::fork();
    if (pid < 0) std::exit(6);
    if (pid == 0) block();
}
int descriptors_beyond_three() {
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) std::exit(6);
    int count = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && fd > 2 && fd != ::dirfd(folder)) ++count;
    }
    ::closedir(folder);
    return count;
}
void die_by_signal(int number) {
    ::signal(number, SIG_DFL);
    ::raise(number);
    std::exit(7);
}
#endif

void write_whole(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int put = write_bytes(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
        if (put <= 0) std::exit(5);
        done += static_cast<std::size_t>(put);
    }
}

// A line read a byte at a time, so that nothing after it is taken.
bool read_line(std::string& line) {
    line.clear();
    char byte;
    while (read_bytes(0, &byte, 1) == 1) {
        if (byte == '\n') return true;
        line += byte;
    }
    return false;
}

bool starts(const char* step, const char* head, const char*& rest) {
    const std::size_t length = std::strlen(head);
    if (std::strncmp(step, head, length) != 0) return false;
    rest = step + length;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
#endif
    long peer = -1;
    for (int i = 1; i < argc; ++i) {
        const char* step = argv[i];
        const char* rest = nullptr;
        std::string line;
        if (starts(step, "say:", rest)) {
            write_whole(1, std::string(rest) + "\n");
        } else if (starts(step, "put:", rest)) {
            write_whole(1, rest);
        } else if (starts(step, "err:", rest)) {
            write_whole(2, std::string(rest) + "\n");
        } else if (starts(step, "hear:", rest)) {
            if (!read_line(line)) return 3;
            if (line != rest) return 4;
        } else if (std::strcmp(step, "drain") == 0) {
            char bytes[4096];
            while (read_bytes(0, bytes, sizeof bytes) > 0) {
            }
        } else if (starts(step, "flood:", rest)) {
            write_whole(1, std::string(std::strtoul(rest, nullptr, 10), 'x'));
        } else if (std::strcmp(step, "pid") == 0) {
            write_whole(1, "pid " + std::to_string(own_id()) + "\n");
        } else if (std::strcmp(step, "peer") == 0) {
            if (!read_line(line) || line.compare(0, 4, "pid ") != 0) return 3;
            peer = std::strtol(line.c_str() + 4, nullptr, 10);
        } else if (std::strcmp(step, "await") == 0) {
            if (peer < 0) return 8;
            await_end(peer);
        } else if (std::strcmp(step, "close-in") == 0) {
            close_fd(0);
        } else if (std::strcmp(step, "close-out") == 0) {
            close_fd(1);
        } else if (std::strcmp(step, "block") == 0) {
            block();
        } else if (starts(step, "pause:", rest)) {
            pause_for(std::strtoul(rest, nullptr, 10));
        } else if (starts(step, "exit:", rest)) {
            return std::atoi(rest);
        } else if (std::strcmp(step, "stop-runner") == 0) {
            stop_runner();
        } else if (std::strcmp(step, "freeze-runner") == 0) {
            freeze_runner();
        } else if (std::strcmp(step, "thaw-runner-at-end") == 0) {
            if (peer < 0) return 8;
            thaw_runner_at_end(peer);
        } else if (std::strcmp(step, "spawn-holder") == 0) {
            spawn_holder();
        } else if (std::strcmp(step, "fds") == 0) {
            write_whole(2, "fds " + std::to_string(descriptors_beyond_three()) + "\n");
        } else if (starts(step, "signal:", rest)) {
            die_by_signal(std::atoi(rest));
        } else {
            std::fprintf(stderr, "party: unknown step %s\n", step);
            return 9;
        }
    }
    return 0;
}
