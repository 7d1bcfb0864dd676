// The environment on Windows, read in the ANSI code page: the values the
// runtime asks for are ASCII words.
#include <windows.h>

#include "platform/platform.h"

namespace platform {

const char* environment_variable(const char* name) {
    // Room for any word that the runtime knows, and the first 255 bytes of
    // one it does not, which its message shows.
    static char value[256];
    const DWORD length = ::GetEnvironmentVariableA(name, value, sizeof value);
    if (length == 0) {
        // Set and empty, or not set at all.
        if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return nullptr;
        value[0] = 0;
        return value;
    }
    // Too long for the buffer: the length needed comes back, nothing written.
    if (length >= sizeof value) {
        static char cut[256];
        const DWORD needed = length;
        char* whole = static_cast<char*>(::HeapAlloc(::GetProcessHeap(), 0, needed));
        // No memory for the whole: a value that names no language still.
        if (whole == nullptr) return "?";
        ::GetEnvironmentVariableA(name, whole, needed);
        for (DWORD i = 0; i + 1 < sizeof cut; ++i) cut[i] = whole[i];
        cut[sizeof cut - 1] = 0;
        ::HeapFree(::GetProcessHeap(), 0, whole);
        return cut;
    }
    return value;
}

}  // namespace platform
