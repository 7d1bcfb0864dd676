// The one choice of every vectorised kernel in this folder (the blank scan,
// the alike scan, the short reals): one kernel per instruction set, listed
// plainest first, each with its name and whether this processor runs it
// (processor.h asks it). A site takes the last usable kernel of its list on
// first use; a test or a benchmark forces one by name and so proves or
// times each. Nothing here asks the processor, so code above the platform
// layer, the alike scan and the short reals among it, builds its table on
// this too.
#pragma once

#include <cstring>
#include <span>

// The instruction sets a build holds kernels for. A build made with
// SCAN_PLAIN_ONLY holds the plain kernels alone, as a processor without
// vectors would run them.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(SCAN_PLAIN_ONLY)
#define SCAN_KERNELS_SSE2 1
#endif
#if defined(__GNUC__) && defined(__x86_64__) && !defined(SCAN_PLAIN_ONLY)
#define SCAN_KERNELS_AVX2 1
// What an AVX2 kernel is compiled for: the instructions that avx2_usable
// (processor.h) answers for.
#define SCAN_KERNELS_AVX2_TARGET __attribute__((target("avx2,popcnt")))
#endif

namespace platform {

template <typename Scan>
struct ScanKernel {
    const char* name;  // "plain", "sse2", "avx2"
    Scan scan;
    // Whether this processor can run it.
    bool (*usable)();
};

// The plain kernel's, and every baseline instruction set's, answer.
inline bool always_usable() { return true; }

// The kernel a scan takes: the last usable one of its list, whose first, the
// plain kernel, every processor runs.
template <typename Scan>
const ScanKernel<Scan>& best_kernel(std::span<const ScanKernel<Scan>> kernels) {
    const ScanKernel<Scan>* best = &kernels.front();
    for (const ScanKernel<Scan>& kernel : kernels) {
        if (kernel.usable()) best = &kernel;
    }
    return *best;
}

// Makes `chosen` the kernel of that name; false, and nothing changes, when
// the list lacks it or this processor cannot run it.
template <typename Scan>
bool force_kernel(std::span<const ScanKernel<Scan>> kernels, const char* name, Scan& chosen) {
    for (const ScanKernel<Scan>& kernel : kernels) {
        if (std::strcmp(kernel.name, name) != 0 || !kernel.usable()) continue;
        chosen = kernel.scan;
        return true;
    }
    return false;
}

}  // namespace platform
