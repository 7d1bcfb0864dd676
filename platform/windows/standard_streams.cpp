// Standard input, output and error on Windows. Output goes as bytes, the
// reports of judges that read the verdict from them: WriteFile takes the
// bytes as they are, with no conversion of line ends or code pages. A
// console, which shows characters, is given the characters of the UTF-8
// bytes that those reports are written in, as the checker's own console
// texts are.
#include "platform/shared.h"
#include "platform/windows/files.h"

#include <windows.h>

namespace platform {
namespace {

// Standard input was missing when the process started.
bool standard_input_missing = false;

// A stream that the process was started without has no handle; under Wine
// it is the handle of whatever took its number, on which a write fails as
// on an invalid handle and a read as an invalid function (the current
// folder).
bool no_stream_to_write(HANDLE handle) {
    DWORD written = 0;
    return !is_open_handle(handle) ||
           (!WriteFile(handle, "", 0, &written, nullptr) && GetLastError() == ERROR_INVALID_HANDLE);
}

bool no_stream_to_read(HANDLE handle) {
    char none = 0;
    DWORD got = 0;
    return !is_open_handle(handle) ||
           (GetFileType(handle) == FILE_TYPE_DISK && !ReadFile(handle, &none, 0, &got, nullptr));
}

bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The UTF-8 bytes' characters, written to a console whole or not at all.
bool write_console_characters(HANDLE handle, const unsigned char* bytes, std::size_t count) {
    if (count == 0) return true;
    const int units = MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(count),
                                          nullptr, 0);
    auto* wide = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, sizeof(wchar_t) * (units > 0 ? units : 1)));
    if (units <= 0 || wide == nullptr) {
        if (wide != nullptr) HeapFree(GetProcessHeap(), 0, wide);
        return write_all(handle, bytes, count) == count;
    }
    MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(count), wide, units);
    DWORD done = 0;
    while (done < static_cast<DWORD>(units)) {
        DWORD shown = 0;
        if (!WriteConsoleW(handle, wide + done, static_cast<DWORD>(units) - done, &shown, nullptr) || shown == 0)
            break;
        done += shown;
    }
    HeapFree(GetProcessHeap(), 0, wide);
    return done == static_cast<DWORD>(units);
}

}  // namespace

void reserve_standard_streams() {
    standard_input_missing = no_stream_to_read(GetStdHandle(STD_INPUT_HANDLE));
    // Output and error without a stream write into the null device, as on
    // the other systems.
    const DWORD writable[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (DWORD standard : writable) {
        if (!no_stream_to_write(GetStdHandle(standard))) continue;
        HANDLE null_device = CreateFileW(L"NUL", GENERIC_WRITE, share_all, nullptr, OPEN_EXISTING, 0, nullptr);
        if (null_device != INVALID_HANDLE_VALUE) SetStdHandle(standard, null_device);
    }
}

File standard_input() {
    HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    if (!standard_input_missing && is_open_handle(handle)) return file_of(handle);
    note_failure();
    return File{};
}

bool write_standard(StandardStream stream, const unsigned char* bytes, std::size_t count) {
    HANDLE handle = GetStdHandle(stream == StandardStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (!is_open_handle(handle)) return count == 0;
    if (is_console(handle)) return write_console_characters(handle, bytes, count);
    return write_all(handle, bytes, count) == count;
}

}  // namespace platform
