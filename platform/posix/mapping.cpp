// Windows onto regular files on POSIX systems, and the bus-error handler
// that keeps a file shrinking under its window from ending the process.
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/shared.h"

namespace platform {
namespace {

std::size_t page_size = 0;

// A file that shrinks while it is mapped turns every read of a page past its
// new end into a bus error, which would end the process with a signal no
// judge knows. The pages from the one that faulted to the window's end are
// replaced by zero pages instead, so the read completes with a zero byte, and
// the status records the failure; the reader then reports a read error. mmap
// is a plain system call here, safe to make inside the handler.
void on_bus_error(int, siginfo_t* info, void*) {
    auto* at = static_cast<unsigned char*>(info->si_addr);
    const WindowSlot* window = window_slot_holding(at);
    if (window != nullptr) {
        std::size_t lost_from = static_cast<std::size_t>(at - window->start) / page_size * page_size;
        void* zeros = ::mmap(window->start + lost_from, window->length - lost_from, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros != MAP_FAILED) {
            note_failure_in_handler();
            return;
        }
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
    // A judge may start the checker with SIGBUS blocked; a bus error under a
    // window would then end the process all the same, unhandled.
    sigset_t bus_error;
    sigemptyset(&bus_error);
    sigaddset(&bus_error, SIGBUS);
    if (::sigprocmask(SIG_UNBLOCK, &bus_error, nullptr) != 0) return false;
    page_size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return true;
}

}  // namespace

std::int64_t mappable_size(File file) {
    struct stat facts {};
    if (::fstat(static_cast<int>(file.handle), &facts) != 0 || !S_ISREG(facts.st_mode)) return -1;
    // Files under /proc and /sys are regular with a made-up size of 0.
    if (facts.st_size <= 0) return -1;
    return static_cast<std::int64_t>(facts.st_size);
}

std::int64_t read_position(File file) {
    off_t at = ::lseek(static_cast<int>(file.handle), 0, SEEK_CUR);
    if (at >= 0) return static_cast<std::int64_t>(at);
    note_failure();
    return 0;
}

unsigned char* map_view(File file, std::int64_t offset, std::int64_t length) {
    if (!bus_errors_handled()) return nullptr;
    void* start = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_PRIVATE,
                         static_cast<int>(file.handle), static_cast<off_t>(offset));
    return start == MAP_FAILED ? nullptr : static_cast<unsigned char*>(start);
}

void unmap_view(unsigned char* start, std::size_t length) { ::munmap(start, length); }

}  // namespace platform
