// A read of the solution watched by a thread of its own, for an interactor:
// the read costs no more than a read, and a silent solution still ends in a
// bounded time. Apart from the pipes, so that only the interactors, which
// name it, link the threads.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

// Threads are the C library's own in glibc from 2.34 on, and in musl: no
// flag of the compile line needs to ask for them.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
#define WATCHED_BY_A_THREAD 1
#elif defined(__linux__) && !defined(__GLIBC__)
#define WATCHED_BY_A_THREAD 1
#else
#define WATCHED_BY_A_THREAD 0
#endif

#if WATCHED_BY_A_THREAD
#include <pthread.h>

#include <atomic>
#endif

#include "platform/pipes.h"
#include "platform/platform.h"

namespace platform {
namespace {

#if WATCHED_BY_A_THREAD
// The watch: a thread that sleeps until the deadline of the read in
// progress, and calls the silence in if the same read is still waiting
// then. The reader's thread only stores the deadline and its state, with no
// call to the system: it wakes the watch only when a deadline comes before
// the watch would look again, which a shorter wait than the last one does.
// The state is the read's number times four, and 1 while it is watched, 2
// once the watch has called.
struct Watch {
    std::atomic<std::uint64_t> state{0};
    std::atomic<std::int64_t> deadline{0};
    std::atomic<std::int64_t> next_look{INT64_MAX};
    std::atomic<std::int64_t> wait{0};
    void (*on_silence)() = nullptr;
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t woken;
    bool started = false;
};
Watch watch;

constexpr std::uint64_t watched = 1;
constexpr std::uint64_t called = 2;

timespec instant(std::int64_t nanoseconds) {
    return {static_cast<time_t>(nanoseconds / 1000000000), static_cast<long>(nanoseconds % 1000000000)};
}

void* keep_watch(void*) {
    ::pthread_mutex_lock(&watch.lock);
    for (;;) {
        // The time first: a read watched after it has its deadline beyond
        // now plus its wait, where the watch looks again at the latest.
        const std::int64_t now = clock_nanoseconds();
        const std::uint64_t state = watch.state.load();
        std::int64_t look = now + watch.wait.load() * 1000000;
        if ((state & 3) == watched) {
            const std::int64_t deadline = watch.deadline.load();
            std::uint64_t expected = state;
            if (now >= deadline && watch.state.compare_exchange_strong(expected, (state & ~std::uint64_t{3}) | called)) {
                ::pthread_mutex_unlock(&watch.lock);
                watch.on_silence();
            }
            look = deadline;
        }
        watch.next_look = look;
        const timespec until = instant(look);
        ::pthread_cond_timedwait(&watch.woken, &watch.lock, &until);
    }
}

bool start_watch() {
    pthread_condattr_t clock;
    if (::pthread_condattr_init(&clock) != 0 || ::pthread_condattr_setclock(&clock, CLOCK_MONOTONIC) != 0 ||
        ::pthread_cond_init(&watch.woken, &clock) != 0) {
        return false;
    }
    // The system's stack for the thread, reserved and not yet used: the
    // report that the watch may make needs what the reader's would. Every
    // signal blocked in the watch, so that they reach the reader.
    sigset_t all, kept;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &kept);
    pthread_t thread;
    const bool started = ::pthread_create(&thread, nullptr, keep_watch, nullptr) == 0;
    ::pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    if (started) ::pthread_detach(thread);
    return started;
}
#endif

#if WATCHED_BY_A_THREAD
void begin_watched_read(File file, std::int64_t milliseconds, void (*on_silence)()) {
    if (!watch.started) {
        watch.on_silence = on_silence;
        watch.started = start_watch();
    }
    if (!watch.started) {
        if (!wait_for_bytes(file, milliseconds)) on_silence();
        return;
    }
    watch.on_silence = on_silence;
    watch.wait = milliseconds;
    const std::int64_t deadline = clock_nanoseconds() + milliseconds * 1000000;
    watch.deadline = deadline;
    watch.state = ((watch.state.load() >> 2) + 1) << 2 | watched;
    if (deadline < watch.next_look.load()) {
        ::pthread_mutex_lock(&watch.lock);
        ::pthread_cond_signal(&watch.woken);
        ::pthread_mutex_unlock(&watch.lock);
    }
}

void end_watched_read() {
    if (!watch.started) return;
    std::uint64_t state = watch.state.load();
    if ((state & 3) == watched && watch.state.compare_exchange_strong(state, state & ~std::uint64_t{3})) return;
    // The watch has found the solution silent and ends the process.
    for (;;) ::pause();
}
#else
void begin_watched_read(File file, std::int64_t milliseconds, void (*on_silence)()) {
    if (!wait_for_bytes(file, milliseconds)) on_silence();
}

void end_watched_read() {}
#endif

}  // namespace

const ReadWatch watched_reads{begin_watched_read, end_watched_read};

}  // namespace platform
