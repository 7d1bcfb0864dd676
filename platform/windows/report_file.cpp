// The report files on Windows: written whole or not at all.
#include "platform/shared.h"
#include "platform/windows/command_line.h"
#include "platform/windows/files.h"

#include <windows.h>

namespace platform {
namespace {

// Writes a file on a disk whole, or leaves no report in it. It is cut to the
// new length before the write, as on the other systems, and here also
// because a file that another process has mapped refuses the cut: refused
// first, it keeps its old bytes untouched. Only a failure empties it.
bool write_disk_file(HANDLE handle, bool created, const unsigned char* bytes, std::size_t count) {
    LARGE_INTEGER size;
    LARGE_INTEGER length;
    LARGE_INTEGER start{};
    length.QuadPart = static_cast<LONGLONG>(count);
    if (!GetFileSizeEx(handle, &size)) return false;
    if (size.QuadPart > length.QuadPart && !(SetFilePointerEx(handle, length, nullptr, FILE_BEGIN) &&
                                             SetEndOfFile(handle) && SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))) {
        return false;
    }
    if (write_all(handle, bytes, count) == count) return true;
    if (!created && SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) SetEndOfFile(handle);
    return false;
}

// Shared with every other opener: a judge may keep its own handle to the
// file it will read the report from, even one it writes through.
bool write_report_at(const wchar_t* path, const unsigned char* bytes, std::size_t count, Links links) {
    // Opened as itself, a link is found and never written through.
    const DWORD link_flag = links == Links::refused ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    HANDLE handle = CreateFileW(path, GENERIC_WRITE, share_all, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | link_flag, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        note_failure();
        return false;
    }
    const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
    bool whole = false;
    BY_HANDLE_FILE_INFORMATION facts;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        whole = write_all(handle, bytes, count) == count;
    } else if (GetFileInformationByHandle(handle, &facts) &&
               (link_flag == 0 || (facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)) {
        whole = write_disk_file(handle, created, bytes, count);
    }
    whole = CloseHandle(handle) && whole;
    if (!whole && created) DeleteFileW(path);
    if (!whole) note_failure();
    return whole;
}

}  // namespace

bool write_report(JudgeName name, const unsigned char* bytes, std::size_t count, Links links) {
    return write_report_at(wide_path(name), bytes, count, links);
}

bool write_report(const char* name, const unsigned char* bytes, std::size_t count, Links links) {
    return write_report_at(wide_path(name), bytes, count, links);
}

}  // namespace platform
