// The kernels of a vectorised scan that this processor runs: every table of
// a scan's tests runs once for each of them, each forced by the scan's one
// hook (kernels/choice.h).
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "kernels/choice.h"

namespace test_support {

template <typename Scan>
std::vector<platform::ScanKernel<Scan>> usable_kernels(std::span<const platform::ScanKernel<Scan>> kernels) {
    std::vector<platform::ScanKernel<Scan>> usable;
    for (const platform::ScanKernel<Scan>& kernel : kernels) {
        if (kernel.usable()) usable.push_back(kernel);
    }
    return usable;
}

// Runs `body` once with each kernel of a scan that this processor runs,
// forced by `force`, its name traced, and leaves the best one chosen.
template <typename Scan, typename Body>
void with_every_kernel(std::span<const platform::ScanKernel<Scan>> kernels, bool (*force)(const char*), Body body) {
    const char* best = nullptr;
    for (const platform::ScanKernel<Scan>& kernel : usable_kernels(kernels)) {
        SCOPED_TRACE(kernel.name);
        ASSERT_TRUE(force(kernel.name));
        body();
        best = kernel.name;
    }
    ASSERT_TRUE(best != nullptr && force(best));
}

}  // namespace test_support
