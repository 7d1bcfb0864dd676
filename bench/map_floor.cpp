// The floor of mapping a file for bench/run: 1 MiB windows mapped one after
// the other, each scanned with the checker's own blank scan. A reference to
// time the checker against, not a test: it does no more than the checker must.
//
//     map_floor <file>     exit status 0 when the file was seen to its end
#include <cstdint>

#include "bench/floor_scan.h"
#include "platform/platform.h"

namespace {

constexpr std::int64_t window_size = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    platform::File file = platform::open_for_reading(argv[1]).file;
    if (file.handle < 0) return 1;
    std::int64_t size = platform::mappable_size(file);
    if (size < 0) return 1;
    std::int64_t others = 0;
    for (std::int64_t offset = 0; offset < size; offset += window_size) {
        std::int64_t length = size - offset < window_size ? size - offset : window_size;
        platform::Window window = platform::map_window(file, offset, length);
        if (window.bytes == nullptr) return 1;
        others += floor_scan(window.bytes, window.bytes + length);
        platform::unmap_window(window);
    }
    platform::close_file(file);
    // A failure is a file that shrank under a window; the count keeps the
    // scan from being optimised away.
    return platform::file_failed() || others < 0 ? 1 : 0;
}
