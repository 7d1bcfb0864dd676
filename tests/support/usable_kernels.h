// The kernels of a vectorised scan that this processor runs: every table of
// a scan's tests runs once for each of them.
#pragma once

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

}  // namespace test_support
