// The blank scan against a byte-at-a-time loop, over blanks that sit in the
// cache (256 KiB) and blanks that come from memory (256 MiB).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/blank_scan.h"
#include "runtime/test_stream.h"

namespace {

std::vector<unsigned char> blank_run(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(" \t \r\n "[i % 6]);
    bytes.back() = 'x';
    return bytes;
}

void vector_scan(benchmark::State& state) {
    std::vector<unsigned char> bytes = blank_run(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::skip_blanks(bytes.data(), bytes.data() + bytes.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void bytewise_scan(benchmark::State& state) {
    std::vector<unsigned char> bytes = blank_run(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const unsigned char* at = bytes.data();
        while (blank_chars.contains(*at)) ++at;
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(vector_scan)->Arg(256 << 10)->Arg(256 << 20);
BENCHMARK(bytewise_scan)->Arg(256 << 10)->Arg(256 << 20);
