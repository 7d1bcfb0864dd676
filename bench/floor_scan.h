// What both floor programs do with a span: skip blanks with the checker's own
// scan and step over every other byte, as the checker does over the blanks
// after the first line of an output.
#pragma once

#include <cstdint>

#include "kernels/blank_scan.h"

// How many bytes of [at, end) are not blanks.
inline std::int64_t floor_scan(const unsigned char* at, const unsigned char* end) {
    std::int64_t others = 0;
    while ((at = platform::skip_blanks(at, end)) != end) {
        ++at;
        ++others;
    }
    return others;
}
