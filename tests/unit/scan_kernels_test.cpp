// The kernel tables of the vectorised scans: each holds the kernels of this
// build, says a kernel is usable exactly where this processor runs it (asked
// here apart from the platform's own question, so that a wrong or inverted
// answer fails here rather than as an illegal instruction on another
// machine), takes the best usable one, and is forced by name to a usable one
// only.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "kernels/alike_scan.h"
#include "kernels/blank_scan_kernels.h"
#include "kernels/choice.h"
#include "kernels/processor.h"
#include "runtime/reals/short_reals.h"

namespace {

// Whether this processor runs AVX2 (and POPCNT, which the AVX2 kernels use
// too), from the compiler's own reading of it.
bool processor_runs_avx2() {
#if defined(__GNUC__) && defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

// The kernels a build holds: the plain ones alone when it is made so, all
// three on x86-64, where the short reals have no SSE2 kernel.
std::vector<std::string> names_of_this_build(bool with_sse2 = true) {
#if defined(SCAN_PLAIN_ONLY) || !defined(__x86_64__)
    (void)with_sse2;
    return {"plain"};
#else
    if (!with_sse2) return {"plain", "avx2"};
    return {"plain", "sse2", "avx2"};
#endif
}

std::string usable_text(bool usable) { return usable ? " usable" : " not usable"; }

// A table's names and usable answers (asked twice: the second is the cached
// one), whether each is forced by name, the best kernel's name, and whether
// a name no kernel has is forced, all in one line.
template <typename Scan>
std::string table_seen(std::span<const platform::ScanKernel<Scan>> kernels, bool (*force)(const char*)) {
    std::string seen;
    for (const platform::ScanKernel<Scan>& kernel : kernels) {
        seen += kernel.name + usable_text(kernel.usable()) + ", again" + usable_text(kernel.usable()) +
                (force(kernel.name) ? ", forced; " : ", refused; ");
    }
    seen += std::string("best ") + platform::best_kernel(kernels).name;
    return seen + (force("avx3") ? ", avx3 forced" : ", avx3 refused");
}

std::string table_expected(bool with_sse2 = true) {
    std::string expected;
    std::string best;
    for (const std::string& name : names_of_this_build(with_sse2)) {
        const bool usable = name != "avx2" || processor_runs_avx2();
        expected += name + usable_text(usable) + ", again" + usable_text(usable);
        expected += usable ? ", forced; " : ", refused; ";
        if (usable) best = name;
    }
    return expected + "best " + best + ", avx3 refused";
}

TEST(ScanKernels, EveryTableHoldsThisBuildsKernelsUsableWhereTheProcessorRunsThem) {
    EXPECT_EQ(processor_runs_avx2(), platform::avx2_usable());
    const std::string expected = table_expected();
    EXPECT_EQ(expected, table_seen(platform::blank_scan_kernels(), platform::force_blank_scan)) << "blank scan";
    EXPECT_EQ(expected, table_seen(tokens::alike_scan_kernels(), tokens::force_alike_scan)) << "alike scan";
    EXPECT_EQ(table_expected(false),
              table_seen(runtime_detail::short_real_kernels(), runtime_detail::force_short_reals))
        << "short reals";
}

// A table of stand-ins, its last kernel one that this processor cannot run.
const char* ran = "none";
int plain(int) { return ran = "plain", 0; }
int wide(int) { return ran = "wide", 1; }
int wider(int) { return ran = "wider", 2; }
bool never_usable() { return false; }
using StandIn = int (*)(int);
const platform::ScanKernel<StandIn> stand_ins[] = {
    {"plain", plain, platform::always_usable},
    {"wide", wide, platform::always_usable},
    {"wider", wider, never_usable},
};

TEST(ScanKernels, AKernelThisProcessorCannotRunIsNeitherBestNorForced) {
    std::span<const platform::ScanKernel<StandIn>> table = stand_ins;
    EXPECT_STREQ("wide", platform::best_kernel(table).name);
    StandIn chosen = plain;
    EXPECT_FALSE(platform::force_kernel(table, "wider", chosen));
    EXPECT_FALSE(platform::force_kernel(table, "wid", chosen));
    chosen(0);
    EXPECT_STREQ("plain", ran);
    EXPECT_TRUE(platform::force_kernel(table, "wide", chosen));
    chosen(0);
    EXPECT_STREQ("wide", ran);
}

}  // namespace
