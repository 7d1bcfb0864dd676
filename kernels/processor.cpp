/*
 * Answers whether AVX2 kernels can run by asking cpuid and xgetbv on the first call, then keeps
 * the answer in one variable that later calls read.
 */
#include "kernels/processor.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <cpuid.h>
#endif

namespace platform {
namespace {

#if defined(__GNUC__) && defined(__x86_64__)
// AVX2 needs the processor's instructions and the system's saving of the
// wide registers.
bool ask_for_avx2() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
    const unsigned popcnt = 1u << 23, osxsave = 1u << 27, avx = 1u << 28;
    // The OSXSAVE bit must be seen set before xgetbv below, which raises an invalid-opcode fault
    // without it.
    if ((c & popcnt) == 0 || (c & osxsave) == 0 || (c & avx) == 0) return false;
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    const unsigned sse_and_avx_state = 6;
    // Both bits must be set: a low of 2 (SSE state alone) gives 2, not 6, and fails.
    if ((low & sse_and_avx_state) != sse_and_avx_state) return false;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) return false;
    return (b & (1u << 5)) != 0;
}
#else
bool ask_for_avx2() { return false; }
#endif

// Unknown differs from absent so that a negative answer is also kept, not asked again.
enum : signed char { avx2_unknown = -1, avx2_absent = 0, avx2_present = 1 };
signed char avx2_state = avx2_unknown;

}  // namespace

bool avx2_usable() {
    if (avx2_state == avx2_unknown) avx2_state = ask_for_avx2() ? avx2_present : avx2_absent;
    return avx2_state == avx2_present;
}

}  // namespace platform
