// What the floor pair of an interaction shares: a line read with read(2) in
// blocks and a line written with one write(2). The pair does what an
// interactor and a solution on the runtime do through run-interaction, as
// plainly as it can be done, so that bench/run can time the runtime and the
// runner against it.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace floor_pair {

// The bytes read from standard input and not yet taken.
struct Input {
    char bytes[1 << 16];
    std::size_t start = 0;
    std::size_t end = 0;
};

// The integer on the next line; false at the end of the input.
inline bool read_number(Input& input, std::int64_t& number) {
    number = 0;
    for (;;) {
        if (input.start == input.end) {
            const ssize_t got = ::read(0, input.bytes, sizeof input.bytes);
            if (got <= 0) return false;
            input.start = 0;
            input.end = static_cast<std::size_t>(got);
        }
        const char c = input.bytes[input.start++];
        if (c == '\n') return true;
        number = number * 10 + (c - '0');
    }
}

// Writes the number and a line feed in one write; false when it fails.
inline bool write_number(std::int64_t number) {
    char line[24];
    char* at = line + sizeof line;
    *--at = '\n';
    do {
        *--at = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    const std::size_t length = static_cast<std::size_t>(line + sizeof line - at);
    return ::write(1, at, length) == static_cast<ssize_t>(length);
}

}  // namespace floor_pair
