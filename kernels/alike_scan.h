// The alike scan, over what the output and the answer hold alike: one pass
// over two spans of bytes that finds how far they agree and, within that,
// the end of the last whole token, counting the tokens and lines before it.
// Written once for every processor, with a kernel for each instruction set,
// chosen at run time; the tests prove every kernel against the plain one.
#pragma once

#include <cstdint>
#include <span>

#include "kernels/choice.h"

namespace tokens {

// Whitespace between tokens: space, \t, \n, \v, \f, \r.
inline bool is_space_byte(unsigned char byte) { return byte == ' ' || static_cast<unsigned char>(byte - '\t') < 5; }

// Within the longest prefix of x[0, n) that y[0, n) holds alike and that
// holds no 0 and no 26: the last place where whitespace follows a token's
// byte, and what comes before it.
struct AlikeStretch {
    // x[end] is whitespace and the byte before it (x[end - 1], or the one
    // before x for end 0) is not; -1 when the prefix has no such place.
    std::int64_t end = -1;
    // The bytes of x[0, end) that start a token (follow whitespace or, for
    // x[0], a byte before that was whitespace), and its line feeds.
    std::int64_t tokens = 0;
    std::int64_t lines = 0;
};

// The stretch of x and y, the byte before them whitespace or not.
AlikeStretch scan_alike(const unsigned char* x, const unsigned char* y, std::int64_t n, bool after_space);

using AlikeScan = AlikeStretch (*)(const unsigned char* x, const unsigned char* y, std::int64_t n,
                                   bool after_space);

using AlikeScanKernel = platform::ScanKernel<AlikeScan>;

// Every kernel this build holds, plainest first.
std::span<const AlikeScanKernel> alike_scan_kernels();
// Makes scan_alike use the named kernel from now on; false, and nothing
// changes, when this build or this processor lacks it.
bool force_alike_scan(const char* name);

}  // namespace tokens
