// Standard output and standard error on Windows, as bytes: the reports of
// judges that read the verdict from them. WriteFile takes the bytes as they
// are, with no conversion of line ends or code pages.
#include "platform/platform.h"
#include "platform/windows/files.h"

#include <windows.h>

namespace platform {

bool write_standard(StandardStream stream, const unsigned char* bytes, std::size_t count) {
    HANDLE handle = GetStdHandle(stream == StandardStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return count == 0;
    return write_all(handle, bytes, count) == count;
}

}  // namespace platform
