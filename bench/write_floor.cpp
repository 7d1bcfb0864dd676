// The floor of writing 10^7 integers, a line each: std::to_chars into a
// 64 KiB buffer and fwrite, the fastest way a generator writes without our
// writer. bench/run times generator_bench.cpp against it.
#include <charconv>
#include <cstdint>
#include <cstdio>

int main() {
    static char buffer[1 << 16];
    std::size_t used = 0;
    for (std::uint64_t i = 0; i < 10'000'000; ++i) {
        if (sizeof buffer - used < 32) {
            if (std::fwrite(buffer, 1, used, stdout) != used) return 1;
            used = 0;
        }
        char* end = std::to_chars(buffer + used, buffer + sizeof buffer, (i * 0x9e3779b97f4a7c15u) >> 34).ptr;
        *end++ = '\n';
        used = static_cast<std::size_t>(end - buffer);
    }
    return std::fwrite(buffer, 1, used, stdout) == used && std::fflush(stdout) == 0 ? 0 : 1;
}
