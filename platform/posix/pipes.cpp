// Pipes on POSIX systems: what an interactor needs to talk with the
// solution without hanging on it. A read is waited for with poll, so that a
// silent solution ends in a bounded time; a write to a solution that has
// gone is an answer, not a signal.
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/pipes.h"
#include "platform/platform.h"
#include "platform/posix/files.h"
#include "platform/shared.h"

namespace platform {

namespace {

int descriptor(File file) { return static_cast<int>(file.handle); }

}  // namespace

File standard_output() { return File{STDOUT_FILENO}; }

// A blocking open: a FIFO's open waits for the other side, which is what
// orders the two FIFOs of a judge that opens the solution's ends in turn.
OpenedFile open_pipe(JudgeName name, PipeEnd end) {
    int flags = (end == PipeEnd::reading ? O_RDONLY : O_WRONLY) | O_NOCTTY | O_CLOEXEC;
    for (;;) {
        int fd = ::open(name_path(name), flags);
        if (fd >= 0) return {File{fd}, OpenStatus::opened};
        if (errno == EINTR) continue;
        return {File{}, errno == ENOENT ? OpenStatus::missing : OpenStatus::refused};
    }
}

bool wait_for_bytes(File file, std::int64_t milliseconds) {
    std::int64_t deadline = clock_nanoseconds() + milliseconds * 1000000;
    for (;;) {
        std::int64_t left = (deadline - clock_nanoseconds()) / 1000000;
        if (left < 0) return false;
        pollfd wanted{descriptor(file), POLLIN, 0};
        // poll's bound is an int of milliseconds: a longer wait is several.
        int ready = ::poll(&wanted, 1, left > 1 << 30 ? 1 << 30 : static_cast<int>(left));
        // Readable, the writer gone (POLLHUP) or a fault: the read tells.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) {
            note_failure();
            return true;
        }
    }
}


PipeWrite write_to_pipe(File file, const unsigned char* bytes, std::size_t count) {
    let_broken_pipes_fail_writes();
    std::size_t done = 0;
    while (done < count) {
        ssize_t wrote = ::write(descriptor(file), bytes + done, count - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
            continue;
        }
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0 && errno == EPIPE) return PipeWrite::reader_gone;
        // A pipe the judge left non-blocking is waited for as a blocking
        // write would wait.
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wanted{descriptor(file), POLLOUT, 0};
            if (::poll(&wanted, 1, -1) >= 0 || errno == EINTR) continue;
        }
        note_failure();
        return PipeWrite::failed;
    }
    return PipeWrite::written;
}

}  // namespace platform
