// Standard output and standard error on POSIX systems, as bytes: the
// reports of judges that read the verdict from them.
#include <unistd.h>

#include "platform/platform.h"
#include "platform/posix/files.h"

namespace platform {

bool write_standard(StandardStream stream, const unsigned char* bytes, std::size_t count) {
    const int fd = stream == StandardStream::output ? STDOUT_FILENO : STDERR_FILENO;
    return write_all(fd, bytes, count) == count;
}

}  // namespace platform
