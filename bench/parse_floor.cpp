// The floor of judging values for bench/run: the output and the answer read
// in 256 KiB blocks each and parsed number by number with std::from_chars,
// integers compared for equality and reals within 1e-6 absolute or relative
// in double arithmetic. A reference to time the readers against, not a
// checker: it trusts its files, and a number may not be longer than a block.
//
//     parse_floor integers|reals <output> <answer>
//         exit status 0 when every value matched, 1 otherwise
//     parse_floor bounded <input>
//         exit status 0 when every value is an integer in [-10^9, 10^9]:
//         the floor of an input validator
//     parse_floor bounded_reals <input>
//         exit status 0 when every value is a real with six decimals, in
//         the strict form, within [-1000, 1000]: the floor of an input
//         validator of reals
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"

namespace {

constexpr std::int64_t block_size = 256 << 10;

struct BlockReader {
    platform::File file;
    unsigned char* next;
    unsigned char* end;
    bool file_ended;
    alignas(4096) unsigned char buffer[2 * block_size];
};

BlockReader output;
BlockReader answer;

bool is_blank(unsigned char byte) { return byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t'; }

// Moves what is left to the buffer's start and reads a block after it.
void refill(BlockReader& reader) {
    const std::int64_t left = reader.end - reader.next;
    std::memmove(reader.buffer, reader.next, static_cast<std::size_t>(left));
    const std::int64_t got = platform::read_block(reader.file, reader.buffer + left, block_size);
    reader.file_ended = got <= 0;
    reader.next = reader.buffer;
    reader.end = reader.buffer + left + (got > 0 ? got : 0);
}

// The next token's bounds, or false at the end.
bool next_token(BlockReader& reader, const char*& first, const char*& last) {
    for (;;) {
        while (reader.next < reader.end && is_blank(*reader.next)) ++reader.next;
        if (reader.next < reader.end || reader.file_ended) break;
        refill(reader);
    }
    if (reader.next == reader.end) return false;
    unsigned char* stop = reader.next;
    for (;;) {
        while (stop < reader.end && !is_blank(*stop)) ++stop;
        if (stop < reader.end || reader.file_ended) break;
        const std::int64_t offset = stop - reader.next;
        refill(reader);
        stop = reader.next + offset;
    }
    first = reinterpret_cast<const char*>(reader.next);
    last = reinterpret_cast<const char*>(stop);
    reader.next = stop;
    return true;
}

void open(BlockReader& reader, const char* name) {
    reader.file = platform::open_for_reading(name).file;
    reader.next = reader.end = reader.buffer;
    reader.file_ended = false;
}

template <typename Number>
bool parse(BlockReader& reader, Number& value) {
    const char* first = nullptr;
    const char* last = nullptr;
    if (!next_token(reader, first, last)) return false;
    return std::from_chars(first, last, value).ptr == last;
}

// Every token of the input an integer within 10^9 in size.
int bounded(const char* input) {
    open(output, input);
    if (platform::file_failed()) return 1;
    std::int64_t value = 0;
    while (parse(output, value)) {
        if (value < -1'000'000'000 || value > 1'000'000'000) return 1;
    }
    return 0;
}

// The strict form with six decimals: an optional "-", an integer part
// without leading zeros, a point and six digits.
bool six_decimals(const char* first, const char* last) {
    const char* at = first + (*first == '-' ? 1 : 0);
    const char* point = static_cast<const char*>(std::memchr(at, '.', static_cast<std::size_t>(last - at)));
    if (point == nullptr || point == at || last - point != 7) return false;
    return !(*at == '0' && point - at > 1);
}

// Every token of the input a real of six decimals within 1000 in size.
int bounded_reals(const char* input) {
    open(output, input);
    if (platform::file_failed()) return 1;
    const char* first = nullptr;
    const char* last = nullptr;
    double value = 0;
    while (next_token(output, first, last)) {
        if (!six_decimals(first, last) || std::from_chars(first, last, value).ptr != last) return 1;
        if (value < -1000 || value > 1000) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "bounded") == 0) return bounded(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "bounded_reals") == 0) return bounded_reals(argv[2]);
    if (argc != 4) return 2;
    const bool reals = std::strcmp(argv[1], "reals") == 0;
    open(output, argv[2]);
    open(answer, argv[3]);
    if (platform::file_failed()) return 1;
    if (reals) {
        double s = 0;
        double a = 0;
        while (parse(answer, a)) {
            if (!parse(output, s)) return 1;
            const double difference = std::fabs(s - a);
            if (difference > 1e-6 && difference > 1e-6 * std::fabs(a)) return 1;
        }
    } else {
        std::int64_t s = 0;
        std::int64_t a = 0;
        while (parse(answer, a)) {
            if (!parse(output, s) || s != a) return 1;
        }
    }
    const char* first = nullptr;
    const char* last = nullptr;
    return next_token(output, first, last) ? 1 : 0;
}
