// The one choice of every vectorised kernel in this folder (the blank scan,
// the alike scan, the short reals): one kernel per instruction set, listed
// plainest first, each with its name and whether this processor runs it
// (processor.h asks it). A site keeps its list and the kernel its calls go
// to in one KernelChoice, takes the last usable kernel of its list on first
// use, and is forced by name, the one way a test or a benchmark proves or
// times each kernel. Nothing here asks the processor, so code above the
// platform layer, the alike scan and the short reals among it, builds its
// choice on this too.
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

// A site's kernels and the one its calls go to: until the first call, the
// site's own entry, which chooses (choose_kernel) and hands the call on.
template <typename Scan>
struct KernelChoice {
    std::span<const ScanKernel<Scan>> kernels;
    Scan chosen;
};

// Makes the best kernel of the list the site's and returns it.
template <typename Scan>
const Scan& choose_kernel(KernelChoice<Scan>& choice) {
    choice.chosen = best_kernel(choice.kernels).scan;
    return choice.chosen;
}

// Makes the named kernel the site's; false, and nothing changes, when the
// list lacks it or this processor cannot run it.
template <typename Scan>
bool force_kernel(KernelChoice<Scan>& choice, const char* name) {
    return force_kernel(choice.kernels, name, choice.chosen);
}

}  // namespace platform
