// The parts of the platform layer that do not depend on the system, linked
// with either system's folder: the file status, the joining of a folder's
// name and a leaf, and the table of mapped windows.
#include "platform/shared.h"

#include <csignal>

namespace platform {
namespace {

bool failure_pending = false;

// Set by a signal handler (a bus error under a window), which may run in the
// middle of any read of a window.
volatile std::sig_atomic_t failure_in_handler = 0;

// The bus-error handler cannot allocate, so the windows it must find are kept
// in a fixed table. A reader holds one window at a time; the table leaves room
// for more readers than a checker's three streams, so that a checker reading
// one more file beside them still maps them all. Past it, mapping fails
// quietly and the reader reads in blocks.
constexpr int window_slot_count = 8;

WindowSlot window_slots[window_slot_count];

}  // namespace

void note_failure() { failure_pending = true; }

void note_failure_in_handler() { failure_in_handler = 1; }

bool file_failed() {
    bool failed = failure_pending || failure_in_handler != 0;
    failure_pending = false;
    failure_in_handler = 0;
    return failed;
}

namespace {

// Appends `from` to the `length` bytes in `into`, as much of it as fits
// before the NUL; false when it is cut.
bool put_bytes(const char* from, char* into, std::size_t capacity, std::size_t& length) {
    for (; *from != '\0'; ++from) {
        if (length + 1 >= capacity) return false;
        into[length++] = *from;
    }
    return true;
}

}  // namespace

bool judge_name_bytes(JudgeName name, char* into, std::size_t capacity) {
    if (capacity == 0) return false;
    std::size_t length = 0;
    bool whole = put_bytes(argument(name.argument), into, capacity, length);
    if (whole && name.leaf != nullptr) {
        if (!joins_without_separator(name.argument)) whole = put_bytes("/", into, capacity, length);
        whole = whole && put_bytes(name.leaf, into, capacity, length);
    }
    into[length] = '\0';
    return whole;
}

const WindowSlot* window_slot_holding(const unsigned char* at) {
    for (const WindowSlot& slot : window_slots) {
        if (slot.start != nullptr && at >= slot.start && at < slot.start + slot.length) return &slot;
    }
    return nullptr;
}

Window map_window(File file, std::int64_t offset, std::int64_t length) {
    WindowSlot* free_slot = nullptr;
    for (WindowSlot& slot : window_slots) {
        if (slot.start == nullptr) free_slot = &slot;
    }
    if (free_slot == nullptr || length <= 0) return Window{};
    unsigned char* start = map_view(file, offset, length);
    if (start == nullptr) return Window{};
    free_slot->length = static_cast<std::size_t>(length);
    free_slot->start = start;
    return Window{start, length};
}

void unmap_window(Window window) {
    if (window.bytes == nullptr) return;
    for (WindowSlot& slot : window_slots) {
        if (slot.start != window.bytes) continue;
        unmap_view(slot.start, slot.length);
        slot = WindowSlot{};
    }
}

}  // namespace platform
