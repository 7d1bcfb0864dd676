// Windows onto files on Windows. The system refuses to cut a file while a
// view of it is mapped, but a view can still fail to be read: a file on a
// network share, or one cut from outside the system's own calls. The
// exception handler here turns such a fault into a read error.
#include "platform/shared.h"
#include "platform/windows/files.h"

#include <windows.h>

namespace platform {
namespace {

// A read of a window that the system cannot fill raises an in-page error (or
// an access violation, as some systems raise it), which would end the
// process with a crash report and no verdict. The view is replaced by zero
// pages at the same address, so the read completes with a zero byte, and the
// status records the failure; the reader then reports a read error.
LONG WINAPI on_window_fault(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD* record = exception->ExceptionRecord;
    DWORD code = record->ExceptionCode;
    if ((code != EXCEPTION_IN_PAGE_ERROR && code != EXCEPTION_ACCESS_VIOLATION) || record->NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    const auto* at = reinterpret_cast<const unsigned char*>(record->ExceptionInformation[1]);
    const WindowSlot* window = window_slot_holding(at);
    if (window == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    // One thread: nothing can take the address between the two calls.
    if (!UnmapViewOfFile(window->start) ||
        VirtualAlloc(window->start, window->length, MEM_RESERVE | MEM_COMMIT, PAGE_READONLY) != window->start)
        return EXCEPTION_CONTINUE_SEARCH;
    note_failure_in_handler();
    return EXCEPTION_CONTINUE_EXECUTION;
}

bool window_faults_handled() {
    static bool handled = false;
    if (!handled) handled = AddVectoredExceptionHandler(1, on_window_fault) != nullptr;
    return handled;
}

}  // namespace

std::int64_t mappable_size(File file) {
    LARGE_INTEGER size;
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK || !GetFileSizeEx(handle_of(file), &size)) return -1;
    if (size.QuadPart <= 0) return -1;
    return size.QuadPart;
}

std::int64_t read_position(File file) {
    LARGE_INTEGER position;
    LARGE_INTEGER none{};
    if (SetFilePointerEx(handle_of(file), none, &position, FILE_CURRENT)) return position.QuadPart;
    note_failure();
    return 0;
}

unsigned char* map_view(File file, std::int64_t offset, std::int64_t length) {
    if (!window_faults_handled()) return nullptr;
    HANDLE mapping = CreateFileMappingA(handle_of(file), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr) return nullptr;
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, static_cast<DWORD>(offset >> 32),
                               static_cast<DWORD>(offset & 0xFFFFFFFF), static_cast<SIZE_T>(length));
    // The view keeps the mapping alive.
    CloseHandle(mapping);
    return static_cast<unsigned char*>(view);
}

// A view that faulted is zero pages now, which are freed instead.
void unmap_view(unsigned char* start, std::size_t) {
    if (!UnmapViewOfFile(start)) VirtualFree(start, 0, MEM_RELEASE);
}

}  // namespace platform
