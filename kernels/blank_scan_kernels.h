// The blank scan's kernels by name, for the tests and the benchmark, which
// prove and time each one; the checker itself only calls skip_blanks, which
// picks the best kernel the processor can run.
#pragma once

#include <span>

#include "kernels/choice.h"

namespace platform {

using BlankScan = const unsigned char* (*)(const unsigned char* from, const unsigned char* to);
using BlankScanKernel = ScanKernel<BlankScan>;

// Every kernel this build holds, plainest first.
std::span<const BlankScanKernel> blank_scan_kernels();
// Makes skip_blanks use the named kernel for every run from now on; false,
// and nothing changes, when this build or this processor lacks it.
bool force_blank_scan(const char* name);

}  // namespace platform
