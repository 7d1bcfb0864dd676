// What the processor offers beyond the baseline the program is built for,
// for the fast kernels that choose at run time.
#pragma once

namespace platform {

// True when the processor runs AVX2 and POPCNT (every one with AVX2 has both)
// and the system saves the wide registers; asked of the processor once.
// False on every processor that is not x86-64.
bool avx2_usable();

}  // namespace platform
