// The platform layer's files on Windows: opening, reading and measuring
// them, and the writes that the report files and the console make, with
// Win32 calls and no C runtime input or output. Mapping is in mapping.cpp.
#include "platform/windows/files.h"
#include "platform/shared.h"
#include "platform/windows/command_line.h"

#include <windows.h>

namespace platform {

// Test files are shared with every other opener: a judge may still hold the
// file it wrote, and a read needs no more than that it let others read.
extern const DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE handle_of(File file) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(file.handle)); }

// INVALID_HANDLE_VALUE is -1, so a failed open is the File of no file.
File file_of(void* handle) { return File{static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(handle))}; }

// Writes everything it can; returns how many bytes were written, fewer than
// `count` after a failure.
std::size_t write_all(HANDLE handle, const unsigned char* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        DWORD piece = count - done > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count - done);
        DWORD written = 0;
        BOOL wrote = WriteFile(handle, bytes + done, piece, &written, nullptr);
        done += written;
        if (!wrote || written == 0) break;
    }
    return done;
}

bool failed_read_is_end(unsigned long error) { return error == ERROR_BROKEN_PIPE; }

bool is_open_handle(void* handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

namespace {

// Only a name that leads to no file means a missing file (a name too long
// for a path is the counterpart of ENAMETOOLONG). Anything else, a sharing
// violation or no permission, is a file that is there but cannot be read.
bool names_no_file(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
           error == ERROR_FILENAME_EXCED_RANGE;
}

}  // namespace

namespace {

OpenedFile open_path_for_reading(const wchar_t* path) {
    HANDLE handle = CreateFileW(path, GENERIC_READ, share_all, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return {file_of(handle), OpenStatus::opened};
    return {File{}, names_no_file(GetLastError()) ? OpenStatus::missing : OpenStatus::refused};
}

}  // namespace

OpenedFile open_for_reading(JudgeName name) { return open_path_for_reading(wide_path(name)); }

OpenedFile open_for_reading(const char* name) { return open_path_for_reading(wide_path(name)); }

bool is_directory(JudgeName name) {
    DWORD attributes = GetFileAttributesW(wide_path(name));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool make_directory(JudgeName name) {
    if (CreateDirectoryW(wide_path(name), nullptr)) return true;
    return GetLastError() == ERROR_ALREADY_EXISTS && is_directory(name);
}

bool remove_file(JudgeName name) {
    return DeleteFileW(wide_path(name)) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity) {
    DWORD wanted = capacity > 0x40000000 ? 0x40000000 : static_cast<DWORD>(capacity);
    DWORD got = 0;
    if (!ReadFile(handle_of(file), into, wanted, &got, nullptr)) {
        if (failed_read_is_end(GetLastError())) return 0;
        note_failure();
        return -1;
    }
    return got;
}

void close_file(File file) {
    if (file.handle >= 0) CloseHandle(handle_of(file));
}

bool seek_file(File file, std::int64_t offset) {
    LARGE_INTEGER to;
    to.QuadPart = offset;
    if (SetFilePointerEx(handle_of(file), to, nullptr, FILE_BEGIN)) return true;
    note_failure();
    return false;
}

// Windows opens no directory as a file, so every file opened here can be read.
std::int64_t measure_size(File file) {
    LARGE_INTEGER size;
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK) return 0;
    if (GetFileSizeEx(handle_of(file), &size)) return size.QuadPart;
    note_failure();
    return 0;
}

void note_if_shrunk(File file, std::int64_t size) {
    LARGE_INTEGER now;
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK) return;
    if (GetFileSizeEx(handle_of(file), &now) && now.QuadPart >= size) return;
    note_failure();
}

std::int64_t clock_nanoseconds() {
    static LARGE_INTEGER ticks_per_second{};
    if (ticks_per_second.QuadPart == 0) QueryPerformanceFrequency(&ticks_per_second);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // Whole seconds and the rest apart: the product would overflow after some
    // days at a high tick rate.
    std::int64_t seconds = now.QuadPart / ticks_per_second.QuadPart;
    std::int64_t rest = now.QuadPart % ticks_per_second.QuadPart;
    return seconds * 1000000000 + rest * 1000000000 / ticks_per_second.QuadPart;
}

}  // namespace platform
