// Windows onto files on Windows. The system refuses to cut a file while a
// view of it is mapped, so the bytes of a window cannot go from under it.
#include "platform/shared.h"

#include <windows.h>

namespace platform {
namespace {

HANDLE handle_of(File file) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(file.handle)); }

}  // namespace

std::int64_t mappable_size(File file) {
    LARGE_INTEGER size;
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK || !GetFileSizeEx(handle_of(file), &size)) return -1;
    if (size.QuadPart <= 0) return -1;
    // Standard input may be a file that was partly read before the program
    // started: what is left is read from where the reading stopped.
    LARGE_INTEGER position;
    LARGE_INTEGER none{};
    if (!SetFilePointerEx(handle_of(file), none, &position, FILE_CURRENT) || position.QuadPart != 0) return -1;
    return size.QuadPart;
}

unsigned char* map_view(File file, std::int64_t offset, std::int64_t length) {
    HANDLE mapping = CreateFileMappingA(handle_of(file), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr) return nullptr;
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, static_cast<DWORD>(offset >> 32),
                               static_cast<DWORD>(offset & 0xFFFFFFFF), static_cast<SIZE_T>(length));
    // The view keeps the mapping alive.
    CloseHandle(mapping);
    return static_cast<unsigned char*>(view);
}

void unmap_view(unsigned char* start, std::size_t) { UnmapViewOfFile(start); }

}  // namespace platform
