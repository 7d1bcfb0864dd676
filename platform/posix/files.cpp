// The platform layer's files on POSIX systems: opening, reading and
// measuring them, and the writes that the report files and the console make,
// with raw system calls and no stdio. Mapping is in mapping.cpp.
#include "platform/posix/files.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/shared.h"

namespace platform {
namespace {

int descriptor_of(File file) { return static_cast<int>(file.handle); }


// How long a write waits for a descriptor that would block (a judge's
// non-blocking pipe that is full) before it gives up: long enough for any
// reader that is reading, short enough that no run hangs on one that is not.
constexpr int longest_wait_milliseconds = 5000;

// Waits until `fd` takes more bytes, within what is left of the longest wait
// (one for the whole run: a report is several writes); false once that is
// used up.
bool wait_until_writable(int fd, int& waited_milliseconds) {
    constexpr int step = 50;
    while (waited_milliseconds < longest_wait_milliseconds) {
        pollfd wanted{fd, POLLOUT, 0};
        int ready = ::poll(&wanted, 1, step);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
        waited_milliseconds += step;
    }
    return false;
}

}  // namespace

// A pipe whose reader has gone (a judge that closed its end) must fail a
// write like a full disk, not raise SIGPIPE, which would end the run with no
// verdict in its exit status.
void let_broken_pipes_fail_writes() {
    static bool done = false;
    if (done) return;
    ::signal(SIGPIPE, SIG_IGN);
    done = true;
}

// Writes everything, retrying after signals and short writes, and waiting
// for a descriptor that would block; returns how many bytes were written,
// fewer than `count` after a failure.
std::size_t write_all(int fd, const unsigned char* bytes, std::size_t count) {
    let_broken_pipes_fail_writes();
    std::size_t done = 0;
    static int waited_milliseconds = 0;
    while (done < count) {
        ssize_t written = ::write(fd, bytes + done, count - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_writable(fd, waited_milliseconds)) continue;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

namespace {

// Standard input was closed when the process started: what /dev/null holds
// there now is not anybody's output.
bool standard_input_closed = false;

}  // namespace

void reserve_standard_streams() {
    for (int standard = STDIN_FILENO; standard <= STDERR_FILENO; ++standard) {
        if (::fcntl(standard, F_GETFD) >= 0 || errno != EBADF) continue;
        if (standard == STDIN_FILENO) standard_input_closed = true;
        // open takes the lowest free number: the closed one. Where a sandbox
        // has no /dev/null, the root folder holds the number: it always
        // exists, and nothing can be read from it or written to it.
        int fd = ::open("/dev/null", O_RDWR | O_NOCTTY);
        if (fd < 0) fd = ::open("/", O_RDONLY);
        if (fd >= 0 && fd != standard) ::close(fd);
    }
}

// A regular file that another process holds a lease on (a judge that keeps
// the file it wrote) refuses an open that may not wait. A plain open breaks
// the lease and waits for the holder to give the file up, within the
// system's lease-break time. The file is opened again through a descriptor
// of what the name leads to, so that nothing put under the name meanwhile,
// a FIFO whose open would wait for good, is opened instead. Any failure on
// the way leaves the file refused. A name that may not be a link is looked
// up as such: the link itself is then no regular file.
int open_under_lease(const char* name, int flags) {
    int fd = -1;
#ifdef O_PATH
    int found = ::open(name, O_PATH | O_CLOEXEC | (flags & O_NOFOLLOW));
    struct stat facts {};
    if (found >= 0 && ::fstat(found, &facts) == 0 && S_ISREG(facts.st_mode)) {
        char path[32] = "/proc/self/fd/";
        std::size_t end = sizeof "/proc/self/fd/" - 1;
        char digits[12];
        int count = 0;
        for (unsigned left = static_cast<unsigned>(found);; left /= 10) {
            digits[count++] = static_cast<char>('0' + left % 10);
            if (left < 10) break;
        }
        while (count > 0) path[end++] = digits[--count];
        path[end] = '\0';
        do {
            fd = ::open(path, (flags & ~(O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK)) | O_NOCTTY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
    }
    if (found >= 0) ::close(found);
#else
    (void)name;
    (void)flags;
#endif
    if (fd < 0) errno = EWOULDBLOCK;
    return fd;
}

namespace {

// Opens without waiting (a FIFO with no writer, or no reader for writing,
// would block the open for good), then reads and writes as usual.
int open_at_once(const char* name, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EWOULDBLOCK) fd = open_under_lease(name, flags);
    if (fd < 0) return fd;
    int status_flags = ::fcntl(fd, F_GETFL);
    if (status_flags < 0 || ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Only a name that leads to no file means a missing file. Anything else
// (EACCES, ELOOP, ENXIO for a socket, EMFILE) is a file that is there but
// cannot be read, and taking it for absent would judge a test wrongly.
bool names_no_file(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

// Room for a name joined in a folder argument, longer than any the system
// opens: one cut to fit would name another file.
char joined_name[64 * 1024];

}  // namespace

const char* name_path(JudgeName name) {
    if (name.leaf == nullptr) return argument(name.argument);
    if (!judge_name_bytes(name, joined_name, sizeof joined_name)) joined_name[0] = '\0';
    return joined_name;
}

OpenedFile open_for_reading(JudgeName name) { return open_for_reading(name_path(name)); }

OpenedFile open_for_reading(const char* name) {
    int fd = open_at_once(name, O_RDONLY, 0);
    if (fd >= 0) return {File{fd}, OpenStatus::opened};
    return {File{}, names_no_file(errno) ? OpenStatus::missing : OpenStatus::refused};
}

File standard_input() {
    if (!standard_input_closed) return File{STDIN_FILENO};
    note_failure();
    return File{};
}

bool is_directory(JudgeName name) {
    struct stat facts {};
    return ::stat(name_path(name), &facts) == 0 && S_ISDIR(facts.st_mode);
}

bool make_directory(JudgeName name) {
    if (::mkdir(name_path(name), 0777) == 0) return true;
    return errno == EEXIST && is_directory(name);
}

bool remove_file(JudgeName name) { return ::unlink(name_path(name)) == 0 || errno == ENOENT; }

// Only "/" separates; a backslash is a byte of the name like any other.
bool joins_without_separator(int argument_index) {
    const char* folder = argument(argument_index);
    std::size_t length = 0;
    while (folder[length] != '\0') ++length;
    return length == 0 || folder[length - 1] == '/';
}

std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity) {
    for (;;) {
        ssize_t got = ::read(descriptor_of(file), into, static_cast<std::size_t>(capacity));
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        // Standard input is the one file this program does not open itself:
        // a judge may have left it non-blocking. Wait for bytes as a blocking
        // read would; the flag belongs to the judge's file description.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd wanted{descriptor_of(file), POLLIN, 0};
            if (::poll(&wanted, 1, -1) >= 0 || errno == EINTR) continue;
        }
        note_failure();
        return -1;
    }
}

void close_file(File file) {
    if (file.handle >= 0) ::close(descriptor_of(file));
}

bool seek_file(File file, std::int64_t offset) {
    if (::lseek(descriptor_of(file), static_cast<off_t>(offset), SEEK_SET) >= 0) return true;
    note_failure();
    return false;
}

std::int64_t measure_size(File file) {
    struct stat facts {};
    if (::fstat(descriptor_of(file), &facts) != 0 || S_ISDIR(facts.st_mode)) {
        note_failure();
        return 0;
    }
    return S_ISREG(facts.st_mode) ? static_cast<std::int64_t>(facts.st_size) : 0;
}

void note_if_shrunk(File file, std::int64_t size) {
    struct stat facts {};
    if (::fstat(descriptor_of(file), &facts) == 0 && (!S_ISREG(facts.st_mode) || facts.st_size >= size)) return;
    note_failure();
}

std::int64_t clock_nanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace platform
