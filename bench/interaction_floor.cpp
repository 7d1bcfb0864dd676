// The floor pair of an interaction for bench/run: each side a loop of raw
// reads and writes on its standard input and output, one line each way per
// round trip. A reference to time an interactor on the runtime against, not
// a test: it does no more than an interactor must.
//
//     interaction_floor interactor <count>   writes 1 to <count>, a line each, reading each back;
//                                             exit 42 when all came back
//     interaction_floor solution             writes back each line it reads, to the end of its input
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace {

unsigned char buffer[1 << 16];
std::int64_t have = 0;

// The next line, without its line feed, into `line`; false at the end.
bool read_line(unsigned char* line, std::int64_t& length) {
    const platform::File in = platform::standard_input();
    for (;;) {
        auto* end = static_cast<unsigned char*>(std::memchr(buffer, '\n', static_cast<std::size_t>(have)));
        if (end != nullptr) {
            length = end - buffer;
            std::memcpy(line, buffer, static_cast<std::size_t>(length));
            have -= length + 1;
            std::memmove(buffer, end + 1, static_cast<std::size_t>(have));
            return true;
        }
        const std::int64_t got = platform::read_block(in, buffer + have, sizeof buffer - have);
        if (got <= 0) return false;
        have += got;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const platform::File out = platform::standard_output();
    unsigned char line[sizeof buffer + 1];
    std::int64_t length = 0;
    if (argc == 2 && std::strcmp(argv[1], "solution") == 0) {
        while (read_line(line, length)) {
            line[length++] = '\n';
            if (platform::write_to_pipe(out, line, static_cast<std::size_t>(length)) != platform::PipeWrite::written) return 1;
        }
        return 0;
    }
    if (argc != 3 || std::strcmp(argv[1], "interactor") != 0) return 2;
    const long long count = std::atoll(argv[2]);
    for (long long i = 1; i <= count; ++i) {
        char text[24];
        char* end = std::to_chars(text, text + sizeof text - 1, i).ptr;
        *end++ = '\n';
        const auto* bytes = reinterpret_cast<const unsigned char*>(text);
        if (platform::write_to_pipe(out, bytes, static_cast<std::size_t>(end - text)) != platform::PipeWrite::written) return 1;
        long long back = 0;
        if (!read_line(line, length) ||
            std::from_chars(reinterpret_cast<char*>(line), reinterpret_cast<char*>(line) + length, back).ec != std::errc{} ||
            back != i) {
            return 43;
        }
    }
    return 42;
}
