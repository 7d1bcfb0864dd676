// The floor of reading a file for bench/run: 256 KiB reads into one aligned
// buffer, each scanned with the checker's own blank scan. A reference to time
// the checker against, not a test: it does no more than the checker must.
//
//     read_floor <file>     exit status 0 when the file was read to its end
#include <cstdint>

#include "bench/floor_scan.h"
#include "platform/platform.h"

namespace {

constexpr std::int64_t block_size = 256 << 10;
alignas(4096) unsigned char block[block_size];

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    platform::File file = platform::open_for_reading(argv[1]).file;
    if (file.handle < 0) return 1;
    std::int64_t others = 0;
    std::int64_t got = 0;
    while ((got = platform::read_block(file, block, block_size)) > 0) others += floor_scan(block, block + got);
    platform::close_file(file);
    // The count keeps the scan from being optimised away.
    return got < 0 || others < 0 ? 1 : 0;
}
