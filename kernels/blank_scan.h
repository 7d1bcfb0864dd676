// The blank scan, written for the processor: the checker's one loop that may
// run over a gigabyte, when a solution prints its answer and then blanks.
#pragma once

namespace platform {

// The first byte in [from, to) that is not a tab, LF, CR or space, or `to`.
// Every other byte stops it, a byte 26 and a zero among them.
const unsigned char* skip_blanks(const unsigned char* from, const unsigned char* to);

}  // namespace platform
