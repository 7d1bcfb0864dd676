// Pipes on Windows: what an interactor needs to talk with the solution
// without hanging on it. An anonymous pipe cannot be waited on, so a read is
// waited for by looking into the pipe at short steps; a write to a solution
// that has gone is an answer, as a broken pipe is on every system.
#include "platform/pipes.h"
#include "platform/shared.h"
#include "platform/windows/command_line.h"
#include "platform/windows/files.h"

#include <windows.h>

namespace platform {

File standard_output() { return file_of(GetStdHandle(STD_OUTPUT_HANDLE)); }

OpenedFile open_pipe(JudgeName name, PipeEnd end) {
    DWORD access = end == PipeEnd::reading ? GENERIC_READ : GENERIC_WRITE;
    HANDLE handle = CreateFileW(wide_path(name), access, share_all, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return {file_of(handle), OpenStatus::opened};
    DWORD error = GetLastError();
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {File{}, missing ? OpenStatus::missing : OpenStatus::refused};
}

bool wait_for_bytes(File file, std::int64_t milliseconds) {
    HANDLE handle = static_cast<HANDLE>(handle_of(file));
    // A file or a device is never waited for: a read answers at once.
    if (GetFileType(handle) != FILE_TYPE_PIPE) return true;
    std::int64_t deadline = clock_nanoseconds() + milliseconds * 1000000;
    for (DWORD step = 1;; step = step < 16 ? step * 2 : step) {
        DWORD available = 0;
        // A pipe whose writer has gone fails here: the read finds the end.
        if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available > 0) return true;
        if (clock_nanoseconds() >= deadline) return false;
        Sleep(step);
    }
}

namespace {

void begin_watched_read(File file, std::int64_t milliseconds, void (*on_silence)()) {
    if (!wait_for_bytes(file, milliseconds)) on_silence();
}

void end_watched_read() {}

}  // namespace

const ReadWatch watched_reads{begin_watched_read, end_watched_read};

PipeWrite write_to_pipe(File file, const unsigned char* bytes, std::size_t count) {
    HANDLE handle = static_cast<HANDLE>(handle_of(file));
    std::size_t done = 0;
    while (done < count) {
        DWORD piece = count - done > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count - done);
        DWORD written = 0;
        if (WriteFile(handle, bytes + done, piece, &written, nullptr) && written > 0) {
            done += written;
            continue;
        }
        DWORD error = GetLastError();
        if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE) return PipeWrite::reader_gone;
        note_failure();
        return PipeWrite::failed;
    }
    return PipeWrite::written;
}

}  // namespace platform
