// The report files on POSIX systems: written whole or not at all.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/files.h"
#include "platform/shared.h"

namespace platform {
namespace {

// The signals by which a judge stops a process, held back while a report
// file is written and cut.
sigset_t stopping_signals() {
    sigset_t set;
    sigemptyset(&set);
    const int numbers[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2};
    for (int number : numbers) sigaddset(&set, number);
    return set;
}

// Opens for writing; a lease that a judge holds on the file is broken and
// waited for, as a plain open does.
int open_for_writing(const char* name, int flags) {
    int fd;
    do {
        fd = ::open(name, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EWOULDBLOCK) fd = open_under_lease(name, flags);
    return fd;
}

// Opens a report file to be written, creating it when there is none, and
// says which. Without waiting: a FIFO with no reader fails at once, and one
// with a reader stays non-blocking, so that no write to it waits for good.
int open_report_file(const char* name, Links links, bool& created) {
    const int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::refused ? O_NOFOLLOW : 0);
    // Only a file that the exclusive open made is this run's to remove; a
    // name that appears or goes meanwhile is looked at once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = open_for_writing(name, flags);
        if (fd >= 0 || errno != ENOENT) return fd;
        fd = open_for_writing(name, flags | O_CREAT | O_EXCL);
        created = fd >= 0;
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // A link to no file: its target is made through it, and the link stays.
    return open_for_writing(name, flags | O_CREAT);
}

// Writes a regular file whole, or leaves no report in it. The file is cut to
// the new length before the write, not truncated to nothing at the open: a
// judge reuses one result file for test after test, and ext4 starts writing
// back to the disk at the close of a file that was truncated to nothing,
// which costs more than the whole run. Only a failure empties it.
bool write_regular_file(int fd, off_t old_size, const char* name, bool created, const unsigned char* bytes,
                        std::size_t count) {
    const off_t length = static_cast<off_t>(count);
    if (old_size > length && ::ftruncate(fd, length) != 0) {
        ::close(fd);
        return false;
    }
    bool whole = write_all(fd, bytes, count) == count;
    if (!whole && !created) ::ftruncate(fd, 0);
    // The data may only fail to reach the disk here (a full or remote file
    // system). After EINTR the descriptor is gone on Linux, and the data may
    // not have reached the disk: a failure too.
    const bool closed = ::close(fd) == 0;
    if (whole && !closed && !created) ::truncate(name, 0);
    whole = whole && closed;
    if (!whole && created) ::unlink(name);
    return whole;
}

}  // namespace

bool write_report(JudgeName name, const unsigned char* bytes, std::size_t count, Links links) {
    return write_report(name_path(name), bytes, count, links);
}

bool write_report(const char* name, const unsigned char* bytes, std::size_t count, Links links) {
    // Past a file size limit a write fails instead of ending the process, so
    // that the failure is reported like any other.
    ::signal(SIGXFSZ, SIG_IGN);
    bool created = false;
    int fd = open_report_file(name, links, created);
    struct stat facts {};
    bool whole = false;
    if (fd >= 0 && ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
        // Held back, a signal cannot end the run between the cut and the
        // last byte; it is delivered after the close, to a whole report.
        sigset_t held = stopping_signals();
        sigset_t before;
        ::sigprocmask(SIG_BLOCK, &held, &before);
        whole = write_regular_file(fd, facts.st_size, name, created, bytes, count);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
    } else if (fd >= 0) {
        // A FIFO or a device: nothing to cut, and no signal held while a
        // reader that has stopped reading is waited for.
        whole = write_all(fd, bytes, count) == count;
        whole = ::close(fd) == 0 && whole;
    }
    if (!whole) note_failure();
    return whole;
}

}  // namespace platform
