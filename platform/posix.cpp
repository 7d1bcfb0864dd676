// The platform layer on POSIX systems: raw system calls, no stdio.
#include "platform/platform.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/console_text.h"

namespace platform {
namespace {

bool failure_pending = false;

// Set by the bus error handler, which may run in the middle of any read of a
// window; file_failed() reports it like any other failure.
volatile std::sig_atomic_t window_lost = 0;

void note_failure() { failure_pending = true; }

int descriptor(File file) { return static_cast<int>(file.handle); }

// A pipe whose reader has gone (a judge that closed its end) must fail a
// write like a full disk, not raise SIGPIPE, which would end the run with no
// verdict in its exit status.
void let_broken_pipes_fail_writes() {
    static bool done = false;
    if (done) return;
    ::signal(SIGPIPE, SIG_IGN);
    done = true;
}

// Writes everything, retrying after signals and short writes; returns how
// many bytes were written, fewer than `count` after a failure.
std::size_t write_all(int fd, const unsigned char* bytes, std::size_t count) {
    let_broken_pipes_fail_writes();
    std::size_t done = 0;
    while (done < count) {
        ssize_t written = ::write(fd, bytes + done, count - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

// What the console is, learnt at its first use: a run that writes only the
// result file never asks for the terminal, the environment or the locale.
struct Console {
    bool known = false;
    bool terminal = false;
    bool colour = false;
    ConsoleCharset charset;
};

Console console;

const Console& the_console() {
    if (!console.known) {
        console.terminal = ::isatty(STDERR_FILENO) == 1;
        console.colour = colour_wanted(console.terminal, std::getenv("NO_COLOR"), std::getenv("TERM"));
        // setlocale reads the locale's files itself, also in a static binary;
        // the conversion is a table, since iconv would load shared objects.
        const char* locale_name = std::setlocale(LC_CTYPE, "");
        console.charset = console_charset(locale_name, ::nl_langinfo(CODESET));
        console.known = true;
    }
    return console;
}

}  // namespace

bool file_failed() {
    bool failed = failure_pending || window_lost != 0;
    failure_pending = false;
    window_lost = 0;
    return failed;
}

File open_for_reading(const char* name) {
    int fd;
    do {
        fd = ::open(name, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) note_failure();
    return File{fd};
}

std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity) {
    for (;;) {
        ssize_t got = ::read(descriptor(file), into, static_cast<std::size_t>(capacity));
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        note_failure();
        return -1;
    }
}

void close_file(File file) {
    if (file.handle >= 0) ::close(descriptor(file));
}

bool seek_file(File file, std::int64_t offset) {
    if (::lseek(descriptor(file), static_cast<off_t>(offset), SEEK_SET) >= 0) return true;
    note_failure();
    return false;
}

namespace {

// The mapped windows, for the bus error handler.
struct LiveWindow {
    unsigned char* start = nullptr;
    std::size_t length = 0;
};

LiveWindow live_windows[window_limit];
std::size_t page_size = 0;

// A file that shrinks while it is mapped turns every read of a page past its
// new end into a bus error, which would end the process with a signal no
// judge knows. The pages from the one that faulted to the window's end are
// replaced by zero pages instead, so the read completes with a zero byte, and
// the status records the failure; the reader then reports a read error. mmap
// is a plain system call here, safe to make inside the handler.
void on_bus_error(int, siginfo_t* info, void*) {
    auto* at = static_cast<unsigned char*>(info->si_addr);
    for (const LiveWindow& window : live_windows) {
        if (window.start == nullptr || at < window.start || at >= window.start + window.length) continue;
        std::size_t lost_from = static_cast<std::size_t>(at - window.start) / page_size * page_size;
        void* zeros = ::mmap(window.start + lost_from, window.length - lost_from, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED) break;
        window_lost = 1;
        return;
    }
    // Not a window, or no zero pages to put there: the read faults again and
    // ends the process as it would have.
    ::signal(SIGBUS, SIG_DFL);
}

bool bus_errors_handled() {
    if (page_size != 0) return true;
    struct sigaction action {};
    action.sa_sigaction = on_bus_error;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    if (::sigaction(SIGBUS, &action, nullptr) != 0) return false;
    page_size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return true;
}

}  // namespace

std::int64_t mappable_size(File file) {
    struct stat facts {};
    if (::fstat(descriptor(file), &facts) != 0 || !S_ISREG(facts.st_mode)) return -1;
    // Files under /proc and /sys are regular with a made-up size of 0.
    return facts.st_size > 0 ? static_cast<std::int64_t>(facts.st_size) : -1;
}

Window map_window(File file, std::int64_t offset, std::int64_t length) {
    LiveWindow* slot = nullptr;
    for (LiveWindow& window : live_windows) {
        if (window.start == nullptr) slot = &window;
    }
    if (slot == nullptr || length <= 0 || !bus_errors_handled()) return Window{};
    void* start = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_PRIVATE, descriptor(file),
                         static_cast<off_t>(offset));
    if (start == MAP_FAILED) return Window{};
    slot->length = static_cast<std::size_t>(length);
    slot->start = static_cast<unsigned char*>(start);
    return Window{slot->start, length};
}

void unmap_window(Window window) {
    if (window.bytes == nullptr) return;
    for (LiveWindow& live : live_windows) {
        if (live.start != window.bytes) continue;
        ::munmap(live.start, live.length);
        live = LiveWindow{};
    }
}

std::int64_t measure_size(const char* name) {
    // Read and write access: a file that only permits reading fails here.
    int fd;
    do {
        fd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        note_failure();
        return 0;
    }
    struct stat facts {};
    std::int64_t size = ::fstat(fd, &facts) == 0 ? static_cast<std::int64_t>(facts.st_size) : 0;
    ::close(fd);
    return size;
}

namespace {

// The bytes written to the result file so far.
std::int64_t result_length = 0;

}  // namespace

// An existing result file is written over and then cut to the new length
// rather than truncated at the open: a judge reuses one result file for test
// after test, and ext4 starts writing back to the disk at the close of a file
// that was truncated to nothing, which costs more than the whole run.
File create_result_file(const char* name) {
    // Past a file size limit a write fails instead of ending the process, so
    // that the failure is reported like any other.
    ::signal(SIGXFSZ, SIG_IGN);
    int fd;
    do {
        fd = ::open(name, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) note_failure();
    result_length = 0;
    return File{fd};
}

void write_bytes(File file, const unsigned char* bytes, std::size_t count) {
    if (failure_pending || file.handle < 0) return;
    std::size_t written = write_all(descriptor(file), bytes, count);
    result_length += static_cast<std::int64_t>(written);
    if (written != count) note_failure();
}

void close_result_file(File file) {
    if (file.handle < 0) return;
    // Cut after a failed write too: what the old file held beyond the new
    // bytes, an earlier test's verdict perhaps, must never be left behind.
    struct stat facts {};
    if (::fstat(descriptor(file), &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > result_length &&
        ::ftruncate(descriptor(file), static_cast<off_t>(result_length)) != 0) {
        note_failure();
    }
    // The data may only fail to reach the disk here (a full or remote file system).
    if (::close(descriptor(file)) != 0 && errno != EINTR) note_failure();
}

void console_write(unsigned colour, const unsigned char* bytes, std::size_t count,
                   const unsigned char* outside) {
    const Console& facts = the_console();
    // One text at most, converted, behind its colour: one write.
    unsigned char shown[colour_sequence_capacity + console_text_capacity * console_bytes_per_byte];
    if (count > console_text_capacity) count = console_text_capacity;
    std::size_t length = facts.colour ? put_colour_sequence(colour, shown) : 0;
    length += convert_for_console(facts.charset, bytes, count, outside, shown + length);
    write_all(STDERR_FILENO, shown, length);
}

void console_tone(unsigned /*hertz*/, unsigned milliseconds) {
    // A terminal has no speaker to hold at a pitch, only its bell; the
    // tone's length is kept as a pause.
    if (!the_console().terminal) return;
    const unsigned char bell = 7;
    write_all(STDERR_FILENO, &bell, 1);
    timespec wait{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

std::int64_t clock_nanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace platform
