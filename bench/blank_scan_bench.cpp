// The blank scan's kernels against each other, over blanks that sit in the
// cache (256 KiB) and blanks that come from memory (256 MiB): each kernel
// must earn its lines against the plainer one before it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kernels/blank_scan_kernels.h"

namespace {

std::vector<unsigned char> blank_run(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(" \t \r\n "[i % 6]);
    bytes.back() = 'x';
    return bytes;
}

void scan_with(benchmark::State& state, platform::BlankScan scan) {
    std::vector<unsigned char> bytes = blank_run(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(scan(bytes.data(), bytes.data() + bytes.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    for (const platform::BlankScanKernel& kernel : platform::blank_scan_kernels()) {
        if (!kernel.usable()) continue;
        benchmark::RegisterBenchmark(("blank_scan/" + std::string(kernel.name)).c_str(), scan_with, kernel.scan)
            ->Arg(256 << 10)
            ->Arg(256 << 20);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
