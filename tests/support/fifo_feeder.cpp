#include "support/fifo_feeder.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace test_support {

FifoFeeder::FifoFeeder(const std::filesystem::path& path, std::string bytes, std::function<void()> before_writing) {
    // The writing end opens only while a reader holds the other: one held
    // for a moment. The watch starts after both opens, so that the next open
    // it sees is the reader's; and it is read only once that open is done,
    // when the FIFO has its reader.
    const int holder = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (holder >= 0) ::close(holder);
    opened_ = ::inotify_init1(IN_CLOEXEC);
    const bool watched = opened_ >= 0 && ::inotify_add_watch(opened_, path.c_str(), IN_OPEN) >= 0;
    ready_ = writer_ >= 0 && watched && ::pipe2(stop_, O_CLOEXEC) == 0;
    if (!ready_) return;
    thread_ = std::thread([this, bytes = std::move(bytes), before_writing = std::move(before_writing)] {
        // The reader may close before it has taken every byte: EPIPE, not
        // SIGPIPE, which stays pending in this thread and goes with it.
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
        pollfd wanted[2] = {{opened_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        while (::poll(wanted, 2, -1) < 0 && errno == EINTR) {
        }
        if ((wanted[0].revents & POLLIN) == 0) return;
        if (before_writing) before_writing();
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t wrote = ::write(writer_, bytes.data() + done, bytes.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        ::close(std::exchange(writer_, -1));
    });
}

FifoFeeder::~FifoFeeder() {
    if (thread_.joinable()) {
        [[maybe_unused]] const ssize_t stopped = ::write(stop_[1], "", 1);
        thread_.join();
    }
    for (int fd : {writer_, opened_, stop_[0], stop_[1]})
        if (fd >= 0) ::close(fd);
}

}  // namespace test_support
