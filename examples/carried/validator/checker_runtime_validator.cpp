// Carried checker runtime 1.0.0, protocol validator.
// Made by the build from the runtime's sources (packaging/carry.cmake) and
// written into a program's folder by checker-runtime-copy; never edit it,
// copy it again. With checker_runtime_validator.cpp and
// runtime/checker_runtime.h beside the program's source, its folder builds
// with any C++20 compiler, as
//     g++ -O2 -std=c++20 -o program *.cpp
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif
#include "runtime/checker_runtime.h"

// kernels/blank_scan.cpp
// Three kernels of one loop, chosen by what the processor has: AVX2 where it
// is there (checked once, on the first long run of blanks), SSE2 on every
// other x86-64, a byte at a time elsewhere. Each vector round tests a whole
// block of bytes and branches once; the bytes of the block that stopped it
// are then looked at one by one, which finds the exact stop.
// kernels/blank_scan.h
// The blank scan, written for the processor: the checker's one loop that may
// run over a gigabyte, when a solution prints its answer and then blanks.

namespace platform {

// The first byte in [from, to) that is not a tab, LF, CR or space, or `to`.
// Every other byte stops it, a byte 26 and a zero among them.
const unsigned char* skip_blanks(const unsigned char* from, const unsigned char* to);

}  // namespace platform

#include <cstddef>
#include <cstdint>

// kernels/blank_scan_kernels.h
// The blank scan's kernels by name, for the tests and the benchmark, which
// prove and time each one; the checker itself only calls skip_blanks, which
// picks the best kernel the processor can run.

#include <span>

// kernels/choice.h
// The one choice of every vectorised kernel in this folder (the blank scan,
// the alike scan, the short reals): one kernel per instruction set, listed
// plainest first, each with its name and whether this processor runs it
// (processor.h asks it). A site keeps its list and the kernel its calls go
// to in one KernelChoice, takes the last usable kernel of its list on first
// use, and is forced by name, the one way a test or a benchmark proves or
// times each kernel. Nothing here asks the processor, so code above the
// platform layer, the alike scan and the short reals among it, builds its
// choice on this too.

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

namespace platform {

using BlankScan = const unsigned char* (*)(const unsigned char* from, const unsigned char* to);
using BlankScanKernel = ScanKernel<BlankScan>;

// Every kernel this build holds, plainest first.
std::span<const BlankScanKernel> blank_scan_kernels();
// Makes skip_blanks use the named kernel for every run from now on; false,
// and nothing changes, when this build or this processor lacks it.
bool force_blank_scan(const char* name);

}  // namespace platform
// kernels/processor.h
// What the processor offers beyond the baseline the program is built for,
// for the fast kernels that choose at run time.

namespace platform {

// True when the processor runs AVX2 and POPCNT (every one with AVX2 has both)
// and the system saves the wide registers; asked of the processor once.
// False on every processor that is not x86-64.
bool avx2_usable();

}  // namespace platform

#if SCAN_KERNELS_SSE2
#include <emmintrin.h>
#endif
#if SCAN_KERNELS_AVX2
#include <immintrin.h>
#endif

namespace platform {
namespace {

const unsigned char* skip_blanks_bytewise(const unsigned char* at, const unsigned char* to) {
    while (at < to && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) ++at;
    return at;
}

#if SCAN_KERNELS_SSE2 || SCAN_KERNELS_AVX2
// The first address from `at` on that is a multiple of `alignment`, or `to`
// if that comes first. The vector rounds start there, so that no load
// straddles two cache lines.
const unsigned char* aligned_start(const unsigned char* at, const unsigned char* to, std::uintptr_t alignment) {
    std::uintptr_t step = (alignment - (reinterpret_cast<std::uintptr_t>(at) & (alignment - 1))) & (alignment - 1);
    if (step > static_cast<std::uintptr_t>(to - at)) step = static_cast<std::uintptr_t>(to - at);
    return at + step;
}

// The loop of the vector kernels, inlined into each, which gives the width
// of its vectors and the test of a round of four of them.
template <std::ptrdiff_t width, bool (*all_blanks)(const unsigned char* round)>
[[gnu::always_inline]] inline const unsigned char* skip_rounds(const unsigned char* at, const unsigned char* to) {
    const unsigned char* aligned = aligned_start(at, to, width);
    at = skip_blanks_bytewise(at, aligned);
    if (at != aligned) return at;
    while (to - at >= 4 * width && all_blanks(at)) at += 4 * width;
    return skip_blanks_bytewise(at, to);
}
#endif

#if SCAN_KERNELS_SSE2
// All-ones in each byte of `bytes` that is a blank.
__m128i blank_mask_sse2(const unsigned char* bytes) {
    __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i space = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    __m128i line_feed = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
    // Tab (9) and CR (13) differ only in bit 2.
    __m128i tab_or_cr = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('\r'));
    return _mm_or_si128(_mm_or_si128(space, line_feed), tab_or_cr);
}

bool all_blanks_sse2(const unsigned char* round) {
    __m128i all = _mm_and_si128(_mm_and_si128(blank_mask_sse2(round), blank_mask_sse2(round + 16)),
                                _mm_and_si128(blank_mask_sse2(round + 32), blank_mask_sse2(round + 48)));
    return _mm_movemask_epi8(all) == 0xFFFF;
}

const unsigned char* skip_blanks_sse2(const unsigned char* at, const unsigned char* to) {
    return skip_rounds<16, all_blanks_sse2>(at, to);
}
#endif

#if SCAN_KERNELS_AVX2
// A byte is a blank when it equals the table entry picked by its low four
// bits: the blanks 32, 9, 10 and 13 have the distinct low nibbles 0, 9, 10
// and 13. A byte with its top bit set picks 0, which never equals it; 0xFF
// fills the other entries, and the only byte equal to it has its top bit set.
SCAN_KERNELS_AVX2_TARGET __m256i blank_mask_avx2(const unsigned char* bytes) {
    const __m256i table = _mm256_setr_epi8(' ', -1, -1, -1, -1, -1, -1, -1, -1, '\t', '\n', -1, -1, '\r', -1, -1,
                                           ' ', -1, -1, -1, -1, -1, -1, -1, -1, '\t', '\n', -1, -1, '\r', -1, -1);
    __m256i v = _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes));
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
}

SCAN_KERNELS_AVX2_TARGET bool all_blanks_avx2(const unsigned char* round) {
    __m256i all = _mm256_and_si256(_mm256_and_si256(blank_mask_avx2(round), blank_mask_avx2(round + 32)),
                                   _mm256_and_si256(blank_mask_avx2(round + 64), blank_mask_avx2(round + 96)));
    return static_cast<unsigned>(_mm256_movemask_epi8(all)) == 0xFFFFFFFFu;
}

SCAN_KERNELS_AVX2_TARGET const unsigned char* skip_blanks_avx2(const unsigned char* at, const unsigned char* to) {
    return skip_rounds<32, all_blanks_avx2>(at, to);
}
#endif

const BlankScanKernel kernels[] = {
    {"plain", skip_blanks_bytewise, always_usable},
#if SCAN_KERNELS_SSE2
    {"sse2", skip_blanks_sse2, always_usable},
#endif
#if SCAN_KERNELS_AVX2
    {"avx2", skip_blanks_avx2, avx2_usable},
#endif
};

// Runs shorter than this go to the best kernel that needs no question to the
// processor: a small test never asks it anything.
constexpr std::ptrdiff_t shortest_run_for_avx2 = 4096;

const unsigned char* first_long_run(const unsigned char* from, const unsigned char* to);

#if SCAN_KERNELS_SSE2
BlankScan short_runs = skip_blanks_sse2;
#else
BlankScan short_runs = skip_blanks_bytewise;
#endif
KernelChoice<BlankScan> long_runs{kernels, first_long_run};

// Chooses the kernel for long runs and hands this run to it.
const unsigned char* first_long_run(const unsigned char* from, const unsigned char* to) {
    return choose_kernel(long_runs)(from, to);
}

}  // namespace

std::span<const BlankScanKernel> blank_scan_kernels() { return kernels; }

bool force_blank_scan(const char* name) {
    if (!force_kernel(long_runs, name)) return false;
    short_runs = long_runs.chosen;
    return true;
}

const unsigned char* skip_blanks(const unsigned char* from, const unsigned char* to) {
    return (to - from >= shortest_run_for_avx2 ? long_runs.chosen : short_runs)(from, to);
}

}  // namespace platform
// kernels/processor.cpp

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
    if ((c & popcnt) == 0 || (c & osxsave) == 0 || (c & avx) == 0) return false;
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    const unsigned sse_and_avx_state = 6;
    if ((low & sse_and_avx_state) != sse_and_avx_state) return false;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) return false;
    return (b & (1u << 5)) != 0;
}
#else
bool ask_for_avx2() { return false; }
#endif

enum : signed char { avx2_unknown = -1, avx2_absent = 0, avx2_present = 1 };
signed char avx2_state = avx2_unknown;

}  // namespace

bool avx2_usable() {
    if (avx2_state == avx2_unknown) avx2_state = ask_for_avx2() ? avx2_present : avx2_absent;
    return avx2_state == avx2_present;
}

}  // namespace platform
// kernels/short_reals_kernels.cpp
// Short reals read a window of bytes at a time and decided in machine
// integers. A run of pairs is one loop over both spans (close_pairs), whose
// usual pair is two reals of at most 16 bytes read whole from 16 bytes each
// (the vector kernel, or words in the plain one) and written with the same
// exponent, their distance compared with the absolute bound scaled to it.
// Every other pair goes the longer ways: a real a word or a byte at a time,
// and the decision in 128-bit integers, where both values are brought to
// the lower of their exponents (at most 20 places apart, so each is below
// 10^38), their distance d is exact, and d · 10^e is compared with the bound
// T · 10^t by scaling the side with the higher exponent, an overflow
// deciding by itself. Compilers without a 128-bit integer take the exact way
// for every token.
//
// This file holds the kernel table, each kernel's two ways built from its
// window (short_reals_window_*.h, beside it) and the pair-run loop, and the
// entry points that take the chosen kernel; the decision, the readers and
// the pair-run loop are the runtime's (runtime/reals/short_*).
// kernels/short_reals_window_avx2.h
// The AVX2 window of the short reals: a token's first 16 bytes in one
// vector, its digits' values placed and summed with their weights there,
// and the usual pair's distance taken in the vectors. Only the AVX2
// kernel includes it.

#include <bit>
#include <cstdint>

// runtime/reals/short_reals_parts.h
// What the short reals' files share (runtime/reals/short_reals.h): the
// limits of a short real, the powers of ten, the usual pair's bound, and the
// pieces that the kernels call out of their loops. Only the files of the
// short reals include it.

#include <cstdint>

// runtime/reals/short_reals.h
// Short reals compared in machine integers: the fast way for an output's
// and an answer's tokens that are both reals of at most 18 significant
// digits, decided exactly on the decimals as written, as the scanners and
// Decimal decide. What it cannot tell, it says so, and the exact way judges.
// The readers and the token comparison take it, each with its own bytes
// that end a token: take_close_pair is their one pair of short reals.

#include <cstdint>
#include <span>

// runtime/streams/span_step.h
// The stream's span step: the readers and the token comparison take bytes
// here without a call, and look at the bytes at hand in the stream's span
// before they take a whole token. This is the only code beside TestStream's
// own that moves a stream's current byte or looks into its reader.

#include <cstdint>
#include <cstring>


namespace runtime_detail {

// A stream's reading state, for the span step (and for the tests that
// steer a reader).
struct StreamAccess {
    static unsigned char& current(TestStream& stream) { return stream.current_byte; }
    static StreamReader& reader(TestStream& stream) { return stream.reader; }
    static const StreamReader& reader(const TestStream& stream) { return stream.reader; }
    static bool ended_by_26(const TestStream& stream) { return stream.ended_by_26; }
};

// advance(), without its call while the next byte is at hand in the span and
// is neither a zero (a page the file lost reads as zeros and sets the
// status, which advance then reports) nor a 26 (the end).
inline unsigned char next_byte(TestStream& stream) {
    StreamReader& reader = StreamAccess::reader(stream);
    unsigned char& current = StreamAccess::current(stream);
    if (reader.position < reader.limit && current != end_marker) {
        unsigned char next = reader.bytes[reader.position];
        if (next != 0 && next != end_marker) {
            unsigned char taken = current;
            current = next;
            ++reader.position;
            return taken;
        }
    }
    return stream.advance();
}

// Whether the stream ended at a byte 26 rather than after its last byte.
inline bool ended_at_byte_26(const TestStream& stream) {
    return stream.nothing_at_hand() && StreamAccess::ended_by_26(stream);
}

// The place in the file of the stream's current byte; at the end, of the
// byte 26 that ended it, or else the number of bytes read.
inline std::int64_t current_offset(const TestStream& stream) {
    const StreamReader& reader = StreamAccess::reader(stream);
    std::int64_t taken = reader.next_offset - reader.limit + reader.position;
    return stream.nothing_at_hand() && !ended_at_byte_26(stream) ? taken : taken - 1;
}

// The bytes at hand in the stream's span, from the current one to the span's
// end: the ways at hand look at a whole token there before they take it, and
// leave the stream untouched when they cannot decide, for the byte-by-byte
// way to read the same bytes again.
struct SpanAtHand {
    const unsigned char* at;
    const unsigned char* end;
};

// False at the end, or where the current byte is not the span's.
inline bool span_at_hand(const TestStream& stream, SpanAtHand& span) {
    const StreamReader& reader = StreamAccess::reader(stream);
    if (stream.nothing_at_hand() || reader.position == 0 || reader.bytes[reader.position - 1] != stream.current()) {
        return false;
    }
    span.at = reader.bytes + reader.position - 1;
    span.end = reader.bytes + reader.limit;
    return true;
}

// Makes the span's byte at `to`, neither a zero nor a 26, the current one.
inline void move_within_span(TestStream& stream, const unsigned char* to) {
    StreamReader& reader = StreamAccess::reader(stream);
    StreamAccess::current(stream) = *to;
    reader.position = to - reader.bytes + 1;
}

// Skips the bytes of `set` at hand in the span, counting the line feeds
// among them into `lines`: true when another byte follows them there, false
// when the span ends first or a 0 or a 26 comes, which the stream's own step
// then takes.
inline bool skip_at_hand(TestStream& stream, const CharSet& set, std::int64_t& lines) {
    StreamReader& reader = StreamAccess::reader(stream);
    unsigned char& current = StreamAccess::current(stream);
    while (set.contains(current)) {
        if (reader.position == reader.limit) return false;
        unsigned char next = reader.bytes[reader.position];
        if (next == 0 || next == end_marker) return false;
        lines += current == '\n' ? 1 : 0;
        current = next;
        ++reader.position;
    }
    return true;
}

// The blanks at hand in the span: those after them, if the span ends first,
// are left to skip_over.
inline void skip_blanks_at_hand(TestStream& stream) {
    std::int64_t lines = 0;
    skip_at_hand(stream, blank_chars, lines);
}

// The eight bytes at `at` as one word, in the machine's order: the
// ways read a token eight bytes at a time where the span holds them.
inline std::uint64_t word_at(const unsigned char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace runtime_detail

namespace runtime_detail {

// digits × 10^exponent, digits below 10^18; zero is never negative.
struct ShortReal {
    bool negative = false;
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;
};

// A tolerance's bounds as short reals; not usable when a bound has more
// than 18 significant digits or lies far from 1.
struct ShortTolerance {
    bool usable = false;
    bool has_absolute = false;
    bool has_relative = false;
    ShortReal absolute;
    ShortReal relative;
};

ShortTolerance short_tolerance(const Tolerance& tolerance);

// A Decimal as a short real; false when it has more than 18 significant
// digits or lies far from 1.
bool short_real_from(const Decimal& value, ShortReal& real);
// Whether low <= real <= high, exactly.
bool short_in_range(const ShortReal& real, const ShortReal& low, const ShortReal& high);

// The token at the span's start read as a real: the place in the span of
// the byte of `ends` that ends it, or null when none ends it before the
// span's end, or it is no real, or one of more than 18 significant digits or
// an exponent of more than 5 digits. Where the span holds some 64 bytes, a
// real of at most 16 bytes is read from its first 16 at once, a longer one
// eight digits at a time.
const unsigned char* read_short_real(const SpanAtHand& span, const CharSet& ends, ShortReal& real);

enum class ShortRealVerdict : unsigned char { within, outside, unknown };

// Whether `output` lies within the tolerance of `answer`, the ends
// included; unknown when the two lie more than 20 places apart, or the
// answer far from 1, where the exact way may differ or say more.
ShortRealVerdict compare_short(const ShortReal& output, const ShortReal& answer, const ShortTolerance& tolerance);

// The short reals both streams are at, each ended in its span by a byte of
// `ends`, when the output's lies surely within the tolerance of the
// answer's: both are taken up to that byte. False, and nothing taken,
// otherwise, for the exact way to judge the pair.
bool take_close_pair(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance);

// take_close_pair over a run of pairs, at most `most` of them, and between
// them the bytes of `ends` while the spans hold them, their line feeds
// counted into the lines of each: the number of pairs taken. Where it stops,
// the streams stand where take_close_pair and skip_at_hand taken by turns
// would leave them. `ends` holds none of the bytes a real is written with.
int take_close_pairs(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance,
                     int most, std::int64_t& output_lines, std::int64_t& answer_lines);

// The short reals' ways for one instruction set, as read_short_real and
// take_close_pairs run them: a real at a span's place, and a run of pairs in
// two spans, each span's place moved past the pairs taken.
struct ShortRealWays {
    const unsigned char* (*read)(const SpanAtHand& span, const CharSet& ends, ShortReal& real);
    int (*pairs)(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                 int most, std::int64_t& output_lines, std::int64_t& answer_lines);
};

using ShortRealKernel = platform::ScanKernel<ShortRealWays>;

// Every kernel this build holds, plainest first; the best one this
// processor runs is taken on first use.
std::span<const ShortRealKernel> short_real_kernels();
// Makes the short reals use the named kernel from now on; false, and
// nothing changes, when this build or this processor lacks it.
bool force_short_reals(const char* name);

}  // namespace runtime_detail

namespace runtime_detail::short_reals {

inline constexpr int most_digits = 18;
inline constexpr int most_exponent_digits = 5;
// The answer's and the bounds' exponents lie within this of 0: the exact
// interval of the answer then spans some 1700 places at most, well within
// what a Decimal holds, so the exact way never finds the answer beyond it.
inline constexpr std::int64_t farthest_exponent = 400;
inline constexpr std::int64_t farthest_apart = 20;
// The longest run of digits, leading and trailing zeros included, before or
// after the point.
inline constexpr int longest_run = 24;

// The windows read a zero as it is written, with its sign and an
// exponent of its own, which no distance minds; elsewhere zero has neither.
inline ShortReal settled(ShortReal real) {
    if (real.digits == 0) real = {};
    return real;
}

inline bool near_one(const ShortReal& real) {
    return real.digits == 0 || (real.exponent >= -farthest_exponent && real.exponent <= farthest_exponent);
}

// Powers of ten in an unsigned integer type, up to 10^most, the largest
// below its limit.
template <typename Number, int most>
struct Powers {
    Number of_ten[most + 1];
    // The largest factor that 10^k multiplies without overflow.
    Number most_scaled[most + 1];
};

template <typename Number, int most>
constexpr Powers<Number, most> powers_of_ten() {
    Powers<Number, most> powers{};
    Number power = 1;
    for (int k = 0; k <= most; ++k) {
        powers.of_ten[k] = power;
        powers.most_scaled[k] = static_cast<Number>(~Number{0} / power);
        power *= 10;
    }
    return powers;
}

// d · 10^e <= bound · 10^t, the side with the higher exponent scaled, an
// overflow deciding by itself.
template <typename Number, int most>
inline bool at_most(Number d, std::int64_t e, Number bound, std::int64_t t, const Powers<Number, most>& powers) {
    if (d == 0) return true;
    if (bound == 0) return false;
    if (e >= t) {
        std::int64_t k = e - t;
        return k <= most && d <= powers.most_scaled[k] && d * powers.of_ten[k] <= bound;
    }
    std::int64_t k = t - e;
    return k > most || bound > powers.most_scaled[k] || d <= bound * powers.of_ten[k];
}

// In 64 bits, where the usual pair is decided.
inline constexpr int most_places_64 = 19;  // 10^19 < 2^64 < 10^20
inline constexpr Powers<std::uint64_t, most_places_64> powers_64 = powers_of_ten<std::uint64_t, most_places_64>();

#if defined(__SIZEOF_INT128__)
// A compiler's extension, which the pedantic warnings would otherwise name.
__extension__ typedef unsigned __int128 Wide;

inline constexpr int most_places = 38;  // 10^38 < 2^128 < 10^39
inline constexpr Powers<Wide, most_places> powers = powers_of_ten<Wide, most_places>();
#endif

// Eight digits at a time: what the word-wise reader may look at from the
// token's first byte on. A short real with the byte that ends it takes at most 28
// bytes, a run of digits at most 24, and each step reads 8 bytes.
inline constexpr std::int64_t word_wise_reach = 64;

// The usual pair: both written with the same exponent e, which lies at
// most 19 places below the absolute bound's t, and their distance within
// the bound T scaled to e, T · 10^(t - e); false leaves the pair to
// compare_short, which decides it the same way and the others too. The
// windows' exponents lie from -15 to 0, near 1. A zero's sign or exponent
// changes no distance.
struct UsualBound {
    bool usable;
    std::uint64_t digits;
    std::int64_t exponent;
};

inline UsualBound usual_bound(const ShortTolerance& tolerance) {
    return {tolerance.usable && tolerance.has_absolute, tolerance.absolute.digits, tolerance.absolute.exponent};
}

// The bound scaled to the exponent e, where the usual way takes it.
[[gnu::always_inline]] inline bool usual_scaled(const UsualBound& bound, std::int64_t e, std::uint64_t& scaled) {
    std::uint64_t k = static_cast<std::uint64_t>(bound.exponent - e);
    if (!bound.usable || k > most_places_64) return false;
    scaled = bound.digits <= powers_64.most_scaled[k] ? bound.digits * powers_64.of_ten[k] : ~std::uint64_t{0};
    return true;
}

[[gnu::always_inline]] inline bool usual_within(const ShortReal& s, const ShortReal& r, const UsualBound& bound) {
    std::uint64_t scaled;
    if (s.exponent != r.exponent || !usual_scaled(bound, r.exponent, scaled)) return false;
    // Both are below 10^18, so their sum fits.
    std::uint64_t d = s.negative != r.negative ? s.digits + r.digits
                      : s.digits > r.digits    ? s.digits - r.digits
                                               : r.digits - s.digits;
    return d <= scaled;
}

// A real the longer ways (short_readers.cpp), out of the kernels' code: a
// word at a time within a span, a byte at a time at its end.
const unsigned char* read_seldom(const SpanAtHand& span, const CharSet& ends, ShortReal& real);

}  // namespace runtime_detail::short_reals

#if SCAN_KERNELS_AVX2
#include <immintrin.h>
#endif

namespace runtime_detail::short_reals {

#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
struct WindowTables {
    unsigned char moved[16][16];
    unsigned char kept[17][16];
    unsigned char zeros[16];
    unsigned char nines[16];
    unsigned char tens[16];
    short hundreds[8];
    short ten_thousands[8];
};

constexpr WindowTables window_tables() {
    WindowTables tables{};
    for (int i = 0; i < 16; ++i) {
        tables.zeros[i] = '0';
        tables.nines[i] = '9';
        tables.tens[i] = i % 2 == 0 ? 10 : 1;
    }
    for (int i = 0; i < 8; ++i) {
        tables.hundreds[i] = i % 2 == 0 ? 100 : 1;
        tables.ten_thousands[i] = i % 2 == 0 ? 10000 : 1;
    }
    for (int integer = 0; integer < 16; ++integer) {
        for (int i = 0; i < 16; ++i) {
            tables.moved[integer][i] = static_cast<unsigned char>(i == 0 ? 0x80 : i <= integer ? i - 1 : i);
        }
    }
    for (int n = 0; n <= 16; ++n) {
        for (int i = 0; i < 16; ++i) tables.kept[n][i] = i < n ? 0xFF : 0;
    }
    return tables;
}

// Not const: a compiler that knows the constants builds each vector of them
// from immediates at every use, in several instructions, instead of one load.
alignas(16) inline constinit WindowTables vector_tables = window_tables();

SCAN_KERNELS_AVX2_TARGET inline __m128i vector_of(const void* bytes) {
    return _mm_load_si128(static_cast<const __m128i*>(bytes));
}

// A token the vector window read: its digits' values placed as a number
// of 16 digits (as read_window_avx2 tells), its sign and its point's place.
struct WindowScan {
    __m128i values;
    bool negative;
    int point;
};

// read_window, with the sign in the window: the token's first 16 bytes are
// loaded at once, where the sign is a byte that is no digit, taken out with
// the point and the bytes from the end on; the digits before the point move
// up onto it, and the real is the number of the 16 bytes times 10^(the
// point's place - 15), the place counted from the token's first byte. So
// the next token's place waits only for the vector and its mask, not for a
// byte read before them.
template <typename Ends>
SCAN_KERNELS_AVX2_TARGET inline const unsigned char* scan_window_avx2(const unsigned char* token, const Ends& ends,
                                                                     WindowScan& scan) {
    const WindowTables& t = vector_tables;
    unsigned char first = *token;
    bool negative = first == '-';
    unsigned sign = static_cast<unsigned>(negative) | static_cast<unsigned>(first == '+');
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(token));
    // Compared as signed bytes, those from 128 on lie below '0'.
    __m128i no_digit =
        _mm_or_si128(_mm_cmplt_epi8(bytes, vector_of(t.zeros)), _mm_cmpgt_epi8(bytes, vector_of(t.nines)));
    // Bytes 15 and 16 stand for no digits: a point is then found by byte 15
    // at the latest, and the end by byte 16, which ends a real only when its
    // point is byte 15, all before it digits of the window.
    unsigned others = (static_cast<unsigned>(_mm_movemask_epi8(no_digit)) & ~sign) | 3u << 15;
    int point = std::countr_zero(others);
    bool has_point = token[point] == '.';
    int end = has_point ? std::countr_zero(others & (others - 1)) : point;
    if (end == static_cast<int>(sign) + (has_point ? 1 : 0) || !ends.contains(token[end])) return nullptr;
    __m128i values = _mm_andnot_si128(no_digit, _mm_sub_epi8(bytes, vector_of(t.zeros)));
    values = _mm_and_si128(values, vector_of(t.kept[end]));
    scan.values = _mm_shuffle_epi8(values, vector_of(t.moved[point]));
    scan.negative = negative;
    scan.point = point;
    return token + end;
}

// The number of 16 digits whose values, each from -18 to 18, the vector
// holds, the first the highest: pairs, fours and eights of digits are
// summed with their weights, each sum within its lane's signed integers.
SCAN_KERNELS_AVX2_TARGET inline std::int64_t number_of(__m128i values) {
    const WindowTables& t = vector_tables;
    __m128i pairs = _mm_maddubs_epi16(vector_of(t.tens), values);
    __m128i fours = _mm_madd_epi16(pairs, vector_of(t.hundreds));
    fours = _mm_packs_epi32(fours, fours);
    __m128i eights = _mm_madd_epi16(fours, vector_of(t.ten_thousands));
    auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(eights));
    auto high = static_cast<std::int32_t>(static_cast<std::uint32_t>(both));
    auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(both >> 32));
    return std::int64_t{high} * 100000000 + low;
}

template <typename Ends>
SCAN_KERNELS_AVX2_TARGET inline const unsigned char* read_window_avx2(const unsigned char* token, const Ends& ends,
                                                                     ShortReal& real) {
    WindowScan scan;
    const unsigned char* end = scan_window_avx2(token, ends, scan);
    if (end == nullptr) return nullptr;
    real.negative = scan.negative;
    real.digits = static_cast<std::uint64_t>(number_of(scan.values));
    real.exponent = scan.point - 15;
    return end;
}

// The usual pair in the vectors: both points at the same place, so both
// reals written with the same exponent, and the distance's digits the
// differences of theirs (their sums where the signs differ), one number of
// 16 digits to compare with the bound as usual_within does.
template <typename Ends>
SCAN_KERNELS_AVX2_TARGET inline bool usual_pair_avx2(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                    const UsualBound& bound, const unsigned char*& x_end,
                                                    const unsigned char*& y_end) {
    WindowScan s;
    WindowScan r;
    x_end = scan_window_avx2(x, ends, s);
    if (x_end == nullptr) return false;
    y_end = scan_window_avx2(y, ends, r);
    if (y_end == nullptr || s.point != r.point) return false;
    std::uint64_t scaled;
    if (!usual_scaled(bound, r.point - 15, scaled)) return false;
    __m128i values = s.negative == r.negative ? _mm_sub_epi8(r.values, s.values) : _mm_add_epi8(r.values, s.values);
    std::int64_t distance = number_of(values);
    return static_cast<std::uint64_t>(distance < 0 ? -distance : distance) <= scaled;
}
#endif

}  // namespace runtime_detail::short_reals
// kernels/short_reals_window_plain.h
// The plain window of the short reals: the usual real read a word at a time
// from 16 bytes (read_window), as every processor runs it.

// runtime/reals/short_readers.h
// The readers of a short real a word or a window at a time: eight digits
// joined in one step, and the usual short real read from 16 bytes at once
// (read_window), which the plain kernel's loop inlines.

#include <bit>
#include <cstdint>


namespace runtime_detail::short_reals {

inline constexpr std::uint64_t powers_below_limit[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
    100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
    1000000000000000, 10000000000000000, 100000000000000000, 1000000000000000000};

// The number of eight digit values, the first byte the highest.
inline std::uint64_t eight_digits(std::uint64_t values) {
    values = values * 10 + (values >> 8);
    return (((values & 0x000000FF000000FF) * (100 + (1000000ull << 32))) +
            (((values >> 16) & 0x000000FF000000FF) * (1 + (10000ull << 32)))) >>
           32;
}

// The run of digits at `at` joined to `digits` (digits · 10^k plus its
// number, k its length): its length, or -1 when the digits reach 10^18 or the
// run is longer than 24. A byte is no digit when it is below '0' or, plus
// 0x46, reaches 0x80; the first one stops the run, and what a borrow or carry
// does to the bytes after it is never looked at.
[[gnu::always_inline]] inline int read_digit_run(const unsigned char* at, std::uint64_t& digits) {
    for (int length = 0; length < longest_run; length += 8) {
        std::uint64_t word = word_at(at + length);
        std::uint64_t values = word - 0x3030303030303030;
        std::uint64_t no_digits = ((word + 0x4646464646464646) | values) & 0x8080808080808080;
        int count = no_digits == 0 ? 8 : std::countr_zero(no_digits) / 8;
        if (count > 0) {
            if (digits >= powers_below_limit[most_digits - count]) return -1;
            digits = digits * powers_below_limit[count] + eight_digits(values << (8 * (8 - count)));
        }
        if (count < 8) return length + count;
    }
    return -1;
}

#if defined(__SIZEOF_INT128__)
inline constexpr std::uint64_t every_byte = 0x0101010101010101;
inline constexpr std::uint64_t high_bits = 0x8080808080808080;
inline constexpr std::uint64_t low_nibbles = 0x0F0F0F0F0F0F0F0F;

// Bit i set when byte i of the word is no digit. Each byte is tested on its
// own low seven bits, which no sum carries out of, and its high bit: unlike
// read_digit_run's test, it holds for every byte, the ones after the first
// that is no digit among them. The multiplication gathers the high bits.
[[gnu::always_inline]] inline unsigned no_digit_bytes(std::uint64_t word) {
    std::uint64_t low = word & ~high_bits;
    std::uint64_t digits = (low + (0x80 - '0') * every_byte) & ~(low + (0x80 - '9' - 1) * every_byte) & ~word;
    return static_cast<unsigned>(((((digits & high_bits) ^ high_bits) >> 7) * 0x0102040810204080) >> 56);
}

// The bytes below the place n of 16 bytes, for n from 0 to 16.
struct ByteMasks {
    Wide below[17];
};

constexpr ByteMasks byte_masks() {
    ByteMasks masks{};
    for (int n = 0; n <= 16; ++n) masks.below[n] = n == 16 ? ~Wide{0} : (Wide{1} << (8 * n)) - 1;
    return masks;
}

inline constexpr ByteMasks window_masks = byte_masks();

// The usual short real, [sign] [digits] [. [digits]] with at most 15 bytes
// after its sign before the byte that ends it, read from the 16 bytes after
// the sign at once. The places of the first two bytes that are no digits
// give the point and the end; the digits' values before the point move up
// onto it, and the 16 bytes are then one number of 16 digits, the first a
// zero, those past the end zeros: the real is that number times
// 10^(integer digits - 15), whatever the point's place, and needs no shift
// by a length. Null where it is no such real (the word-wise reader then
// reads it, or finds it none).
template <typename Ends>
[[gnu::always_inline]] inline const unsigned char* read_window(const unsigned char* token, const Ends& ends,
                                                               ShortReal& real) {
    bool negative = *token == '-';
    const unsigned char* at = token + ((negative | (*token == '+')) ? 1 : 0);
    std::uint64_t first = word_at(at);
    std::uint64_t second = word_at(at + 8);
    unsigned others = no_digit_bytes(first) | no_digit_bytes(second) << 8 | 1u << 16;
    int integer = std::countr_zero(others);
    bool has_point = at[integer] == '.';
    int end = has_point ? std::countr_zero(others & (others - 1)) : integer;
    if (end > 15 || end == (has_point ? 1 : 0) || !ends.contains(at[end])) return nullptr;
    Wide values = (Wide{first & low_nibbles} | Wide{second & low_nibbles} << 64) & window_masks.below[end];
    values = (values & window_masks.below[integer]) << 8 | (values & ~window_masks.below[integer + 1]);
    std::uint64_t digits = eight_digits(static_cast<std::uint64_t>(values)) * 100000000 +
                           eight_digits(static_cast<std::uint64_t>(values >> 64));
    real.negative = negative;
    real.digits = digits;
    real.exponent = integer - 15;
    return at + end;
}
#endif

}  // namespace runtime_detail::short_reals

namespace runtime_detail::short_reals {

struct PlainWindow {
    template <typename Ends>
    [[gnu::always_inline]] static bool usual_pair(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                  const UsualBound& bound, const unsigned char*& x_end,
                                                  const unsigned char*& y_end) {
        ShortReal s;
        ShortReal r;
        x_end = read(x, ends, s);
        if (x_end == nullptr) return false;
        y_end = read(y, ends, r);
        return y_end != nullptr && usual_within(s, r, bound);
    }
    template <typename Ends>
    [[gnu::always_inline]] static const unsigned char* read(const unsigned char* token, const Ends& ends,
                                                            ShortReal& real) {
#if defined(__SIZEOF_INT128__)
        return read_window(token, ends, real);
#else
        (void)token;
        (void)ends;
        (void)real;
        return nullptr;
#endif
    }
};

}  // namespace runtime_detail::short_reals
// runtime/reals/short_pair_run.h
// The loop of a run of short pairs, one for every kernel's window: the usual
// pair is read from both windows and decided by the usual bound, every other
// by seldom_step (short_pair_run.cpp) out of the loop.

#include <cstdint>


namespace runtime_detail::short_reals {

// skip_at_hand on a span's bytes: the bytes of `set` from `at` on, counting
// the line feeds among them, up to one whose next is a 0 or a 26 or the last
// of the span; false when such a one stopped it.
[[gnu::always_inline]] inline bool skip_in_span(const unsigned char*& at, const unsigned char* end, const CharSet& set,
                                                std::int64_t& lines) {
    do {
        if (at + 1 == end || at[1] == 0 || at[1] == end_marker) return false;
        lines += *at == '\n' ? 1 : 0;
        ++at;
    } while (set.contains(*at));
    return true;
}

// The bytes that end a real when all of them lie below 64, as the blanks
// and the whitespace do: one word, which the loop keeps in a register.
struct LowEnds {
    std::uint64_t bits;
    bool contains(unsigned char byte) const { return byte < 64 && ((bits >> byte) & 1) != 0; }
};

// Where a run of close pairs stands: each stream's place in its span, the
// line feeds taken between the pairs, and the pairs taken.
struct PairRun {
    SpanAtHand output;
    SpanAtHand answer;
    std::int64_t output_lines = 0;
    std::int64_t answer_lines = 0;
    int pairs = 0;
};

// Where a run of pairs stands between its pairs, for the step that the
// usual pair does not take.
struct RunPlace {
    const unsigned char* x;
    const unsigned char* y;
    std::int64_t output_lines;
    std::int64_t answer_lines;
    bool guessed;
};

enum class Step : unsigned char { taken, again, stop };

// The pair at the run's place that the usual way did not take. After a
// guess, the step back and the skip as skip_in_span does: again, or stop
// where the skip stops. Otherwise the pair read and decided the longer
// ways: taken, its ends the places, or stop.
Step seldom_step(RunPlace& place, const unsigned char* x_stop, const unsigned char* y_stop, const CharSet& ends,
                 const ShortTolerance& tolerance);

// The loop of take_close_pairs, in locals that no call sees, so that they
// stay in registers: the usual pair is read from both windows and decided
// by the usual bound, every other by seldom_step. Between two pairs it takes
// one byte of `ends` and reads on, a guess the next reals confirm: a real's
// first byte is none of `ends`, a 0 or a 26. Where the next pair is not read
// so, seldom_step steps back and skips.
template <typename Window, typename Ends>
[[gnu::always_inline]] inline void close_pairs(PairRun& run, const CharSet& ends, const Ends& window_ends,
                                               const ShortTolerance& tolerance, int most) {
    const UsualBound usual = usual_bound(tolerance);
    const unsigned char* x = run.output.at;
    const unsigned char* y = run.answer.at;
    const unsigned char* const x_stop = run.output.end;
    const unsigned char* const y_stop = run.answer.end;
    std::int64_t output_lines = 0;
    std::int64_t answer_lines = 0;
    int pairs = 0;
    bool guessed = false;
    while (true) {
        bool usual_pair = false;
        if (x_stop - x >= word_wise_reach && y_stop - y >= word_wise_reach) {
            const unsigned char* x_end;
            const unsigned char* y_end;
            if (Window::usual_pair(x, y, window_ends, usual, x_end, y_end)) {
                x = x_end;
                y = y_end;
                usual_pair = true;
            }
        }
        if (!usual_pair) {
            RunPlace place{x, y, output_lines, answer_lines, guessed};
            Step step = seldom_step(place, x_stop, y_stop, ends, tolerance);
            x = place.x;
            y = place.y;
            output_lines = place.output_lines;
            answer_lines = place.answer_lines;
            guessed = place.guessed;
            if (step == Step::stop) break;
            if (step == Step::again) continue;
        }
        if (++pairs == most) break;
        output_lines += *x == '\n' ? 1 : 0;
        answer_lines += *y == '\n' ? 1 : 0;
        ++x;
        ++y;
        guessed = true;
    }
    run.output.at = x;
    run.answer.at = y;
    run.output_lines = output_lines;
    run.answer_lines = answer_lines;
    run.pairs = pairs;
}

// The loop for the bytes that end a real, in a word where they all lie
// below 64.
template <typename Window>
[[gnu::always_inline]] inline void close_pairs_for(PairRun& run, const CharSet& ends, const ShortTolerance& tolerance,
                                                   int most) {
    if ((ends.words[1] | ends.words[2] | ends.words[3]) == 0) {
        close_pairs<Window>(run, ends, LowEnds{ends.words[0]}, tolerance, most);
    } else {
        close_pairs<Window>(run, ends, ends, tolerance, most);
    }
}

// A kernel's pairs, on the spans at hand: each span's place moves past the
// pairs taken.
template <typename Window>
[[gnu::always_inline]] inline int pairs_in_spans(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends,
                                                 const ShortTolerance& tolerance, int most,
                                                 std::int64_t& output_lines, std::int64_t& answer_lines) {
    PairRun run{output, answer};
    close_pairs_for<Window>(run, ends, tolerance, most);
    output.at = run.output.at;
    answer.at = run.answer.at;
    output_lines += run.output_lines;
    answer_lines += run.answer_lines;
    return run.pairs;
}

// A kernel's one real, settled as read_short_real promises.
template <typename Window>
[[gnu::always_inline]] inline const unsigned char* read_in_window(const SpanAtHand& span, const CharSet& ends,
                                                                  ShortReal& real) {
    if (span.end - span.at >= word_wise_reach) {
        if (const unsigned char* end = Window::read(span.at, ends, real)) {
            real = settled(real);
            return end;
        }
    }
    return read_seldom(span, ends, real);
}

}  // namespace runtime_detail::short_reals

namespace runtime_detail {

using namespace short_reals;

namespace {

const unsigned char* read_plain(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    return read_in_window<PlainWindow>(span, ends, real);
}

int pairs_plain(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    return pairs_in_spans<PlainWindow>(output, answer, ends, tolerance, most, output_lines, answer_lines);
}

#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
struct Avx2Window {
    template <typename Ends>
    SCAN_KERNELS_AVX2_TARGET static bool usual_pair(const unsigned char* x, const unsigned char* y, const Ends& ends,
                                                   const UsualBound& bound, const unsigned char*& x_end,
                                                   const unsigned char*& y_end) {
        return usual_pair_avx2(x, y, ends, bound, x_end, y_end);
    }
    template <typename Ends>
    SCAN_KERNELS_AVX2_TARGET static const unsigned char* read(const unsigned char* token, const Ends& ends,
                                                             ShortReal& real) {
        return read_window_avx2(token, ends, real);
    }
};

SCAN_KERNELS_AVX2_TARGET __attribute__((flatten)) const unsigned char* read_avx2(const SpanAtHand& span,
                                                                                const CharSet& ends,
                                                                                ShortReal& real) {
    return read_in_window<Avx2Window>(span, ends, real);
}

SCAN_KERNELS_AVX2_TARGET __attribute__((flatten)) int pairs_avx2(SpanAtHand& output, SpanAtHand& answer,
                                                                const CharSet& ends, const ShortTolerance& tolerance,
                                                                int most, std::int64_t& output_lines,
                                                                std::int64_t& answer_lines) {
    return pairs_in_spans<Avx2Window>(output, answer, ends, tolerance, most, output_lines, answer_lines);
}
#endif

const ShortRealKernel kernels[] = {
    {"plain", {read_plain, pairs_plain}, platform::always_usable},
#if SCAN_KERNELS_AVX2 && defined(__SIZEOF_INT128__)
    {"avx2", {read_avx2, pairs_avx2}, platform::avx2_usable},
#endif
};

const unsigned char* first_read(const SpanAtHand& span, const CharSet& ends, ShortReal& real);
int first_pairs(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                int most, std::int64_t& output_lines, std::int64_t& answer_lines);
platform::KernelChoice<ShortRealWays> choice{kernels, {first_read, first_pairs}};

// Each chooses the kernel and hands this call to it.
const unsigned char* first_read(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    return platform::choose_kernel(choice).read(span, ends, real);
}

int first_pairs(SpanAtHand& output, SpanAtHand& answer, const CharSet& ends, const ShortTolerance& tolerance,
                int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    return platform::choose_kernel(choice).pairs(output, answer, ends, tolerance, most, output_lines, answer_lines);
}

}  // namespace

std::span<const ShortRealKernel> short_real_kernels() { return kernels; }

bool force_short_reals(const char* name) { return platform::force_kernel(choice, name); }

const unsigned char* read_short_real(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    return choice.chosen.read(span, ends, real);
}

int take_close_pairs(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance,
                     int most, std::int64_t& output_lines, std::int64_t& answer_lines) {
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a)) return 0;
    int pairs = choice.chosen.pairs(o, a, ends, tolerance, most, output_lines, answer_lines);
    move_within_span(output, o.at);
    move_within_span(answer, a.at);
    return pairs;
}

bool take_close_pair(TestStream& output, TestStream& answer, const CharSet& ends, const ShortTolerance& tolerance) {
    std::int64_t no_lines = 0;
    return take_close_pairs(output, answer, ends, tolerance, 1, no_lines, no_lines) == 1;
}

}  // namespace runtime_detail
// platform/console_text.cpp
// platform/console_text.h
// The bytes that reach a terminal: colour sequences for the palette colours,
// and the program's code page 866 texts in the character set of the user's
// locale. Plain functions without system headers, so that they can be tested
// apart from any terminal.

#include <cstddef>

namespace platform {

enum class CharsetKind : unsigned char {
    as_they_stand,  // the C locale: code page 866 bytes, as in the result file
    utf8,
    eight_bit,  // one byte a character, ASCII below 128
};

// The character set that the console's texts are written in.
struct ConsoleCharset {
    CharsetKind kind = CharsetKind::as_they_stand;
    // For eight_bit: the code points of the bytes 128 to 255, 0 for a byte
    // that has none; null for a set of which only ASCII is known.
    const char16_t* upper_half = nullptr;
};

// The character set for the locale that setlocale() named (null when it
// failed, which leaves the C locale) and its nl_langinfo(CODESET).
ConsoleCharset console_charset(const char* locale_name, const char* codeset);

// Whether colour is written: on a terminal, unless NO_COLOR is set and not
// empty or TERM is "dumb" (either may be null when unset).
bool colour_wanted(bool terminal, const char* no_color, const char* term);

// The ANSI foreground number (SGR parameter) for a colour of the 16-colour
// text palette: 30 to 37 and 90 to 97, with light grey (7) as the terminal's
// own default foreground, 39.
unsigned ansi_foreground(unsigned colour);

// Room that a converted byte may take: three bytes of UTF-8 at most.
inline constexpr std::size_t console_bytes_per_byte = 3;
// Room that a colour sequence may take.
inline constexpr std::size_t colour_sequence_capacity = 8;

// Writes ESC [ n m for `colour` into `into`; returns its length.
std::size_t put_colour_sequence(unsigned colour, unsigned char* into);

// Converts `count` bytes of code page 866 into `charset`, leaving the bytes
// marked in `outside` (marked_outside) as they are; a character the
// set lacks becomes '?'. `into` holds count * console_bytes_per_byte bytes;
// returns the length written.
std::size_t convert_for_console(ConsoleCharset charset, const unsigned char* bytes,
                                std::size_t count, const unsigned char* outside,
                                unsigned char* into);

}  // namespace platform

// platform/cp866.h
// Code page 866, the program's own character set, as Unicode: what a console
// that does not speak it needs to show the program's texts. No system header,
// so that every platform's console can use it.

namespace platform {

// The code points of the bytes 128 to 255; the bytes 0 to 127 are ASCII.
inline constexpr char16_t cp866_upper_half[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// The Unicode code point of a code page 866 byte.
constexpr char16_t cp866_to_unicode(unsigned char byte) {
    return byte < 0x80 ? char16_t{byte} : cp866_upper_half[byte - 0x80];
}

}  // namespace platform
// platform/platform.h
// The operating system, as the checker sees it, by job: the command line
// (command_line.h), files (files.h) and windows on them (mapping.h), the
// bytes of a text (text_bytes.h), the console and the standard streams
// (console_writes.h), and this process (process.h). The pipes of an
// interactor (pipes.h) and a pair of programs run together
// (program_pair.h) are the platform's too, beside them. Everything is a
// free function over plain values; nothing else in the program includes a
// system header. The headers a jury's program is built on include only the
// parts they need, and only those are installed.

// platform/console_writes.h
// Writing to the console and the standard streams, and the tone.

#include <cstddef>


namespace platform {

// Writes up to console_text_limit bytes to the console in a colour of the
// 16-colour text palette, where the console shows colour, with the program's
// own code page 866 bytes in the console's character set. The outside bytes
// are written unchanged (on a Windows console, read in the ANSI code page,
// and a judge's name shown in its own characters, "?" or not).
void console_write(unsigned colour, TextBytes text);
// The most bytes that utf8_text writes for one byte: a name's character that
// the ANSI code page shows as one "?" takes four in UTF-8 when it lies beyond
// the first 65536.
inline constexpr std::size_t utf8_bytes_per_byte = 4;
// A text in UTF-8, for a file that a judge shows: the program's own code
// page 866 bytes converted, the outside bytes as they are, except on
// Windows, where a judge's name is written from its UTF-16 form, as
// console_write shows it. `into` holds count * utf8_bytes_per_byte bytes;
// returns the length written.
std::size_t utf8_text(TextBytes text, unsigned char* into);

// The standard streams that a judge reads a report from, beside the exit
// status.
enum class StandardStream : unsigned char { output, error };
// Writes `bytes` to standard output or standard error as they are: no
// colour, no conversion, but for a Windows console, which is given the
// characters of the UTF-8 bytes that a judge's report is written in. True
// when every byte was written; a stream that would block is waited for as a
// console write is. A process started without the stream writes into
// nothing, as into the null device that stands in for it.
bool write_standard(StandardStream stream, const unsigned char* bytes, std::size_t count);

// Sounds a tone, where the console has one (a terminal's bell, the speaker of
// a Windows console).
void console_tone(unsigned hertz, unsigned milliseconds);

}  // namespace platform

namespace platform {
namespace {

// The upper halves of the Cyrillic character sets that a locale may use
// besides UTF-8; code page 866 itself is the program's own table.
const char16_t koi8_r_upper_half[128] = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,
    0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,
    0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,
    0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555, 0x2556,
    0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565,
    0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9,
    0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,
    0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,
    0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,
    0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};

const char16_t koi8_u_upper_half[128] = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,
    0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,
    0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,
    0x2550, 0x2551, 0x2552, 0x0451, 0x0454, 0x2554, 0x0456, 0x0457,
    0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x0491, 0x255D, 0x255E,
    0x255F, 0x2560, 0x2561, 0x0401, 0x0404, 0x2563, 0x0406, 0x0407,
    0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x0490, 0x256C, 0x00A9,
    0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,
    0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,
    0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,
    0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,
};

// Byte 152 has no character.
const char16_t cp1251_upper_half[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Bytes 128 to 159 are the C1 control characters.
const char16_t iso8859_5_upper_half[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x008D, 0x008E, 0x008F,
    0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F,
    0x00A0, 0x0401, 0x0402, 0x0403, 0x0404, 0x0405, 0x0406, 0x0407,
    0x0408, 0x0409, 0x040A, 0x040B, 0x040C, 0x00AD, 0x040E, 0x040F,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x2116, 0x0451, 0x0452, 0x0453, 0x0454, 0x0455, 0x0456, 0x0457,
    0x0458, 0x0459, 0x045A, 0x045B, 0x045C, 0x00A7, 0x045E, 0x045F,
};

struct NamedSet {
    const char* name;  // upper case, without '-' and '_'
    const char16_t* upper_half;
};

const NamedSet eight_bit_sets[] = {
    {"KOI8R", koi8_r_upper_half},       {"KOI8U", koi8_u_upper_half},
    {"CP1251", cp1251_upper_half},      {"WINDOWS1251", cp1251_upper_half},
    {"ISO88595", iso8859_5_upper_half}, {"CP866", cp866_upper_half},
    {"IBM866", cp866_upper_half},
};

// Whether a character set name means `plain`, in any case and with or without
// '-' and '_' ("UTF-8", "utf8").
bool same_name(const char* given, const char* plain) {
    for (;; ++given) {
        char c = *given;
        if (c == '-' || c == '_') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != *plain) return false;
        if (c == 0) return true;
        ++plain;
    }
}

bool equal(const char* left, const char* right) {
    if (left == nullptr) return false;
    while (*left != 0 && *left == *right) {
        ++left;
        ++right;
    }
    return *left == *right;
}

// setlocale() gives null when the user's locale is missing; the C locale stays.
bool is_c_locale(const char* locale_name) {
    return locale_name == nullptr || equal(locale_name, "C") || equal(locale_name, "POSIX");
}

std::size_t put_utf8(char16_t point, unsigned char* into) {
    if (point < 0x80) {
        into[0] = static_cast<unsigned char>(point);
        return 1;
    }
    if (point < 0x800) {
        into[0] = static_cast<unsigned char>(0xC0 | (point >> 6));
        into[1] = static_cast<unsigned char>(0x80 | (point & 0x3F));
        return 2;
    }
    into[0] = static_cast<unsigned char>(0xE0 | (point >> 12));
    into[1] = static_cast<unsigned char>(0x80 | ((point >> 6) & 0x3F));
    into[2] = static_cast<unsigned char>(0x80 | (point & 0x3F));
    return 3;
}

// The byte of `point` in an eight-bit set, or '?' where the set lacks it.
unsigned char eight_bit_byte(const char16_t* upper_half, char16_t point) {
    if (point < 0x80) return static_cast<unsigned char>(point);
    if (upper_half == nullptr) return '?';
    for (int i = 0; i < 128; ++i) {
        if (upper_half[i] == point) return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

}  // namespace

ConsoleCharset console_charset(const char* locale_name, const char* codeset) {
    if (is_c_locale(locale_name)) return {CharsetKind::as_they_stand, nullptr};
    if (codeset == nullptr) codeset = "";
    if (same_name(codeset, "UTF8")) return {CharsetKind::utf8, nullptr};
    for (const NamedSet& set : eight_bit_sets) {
        if (same_name(codeset, set.name)) return {CharsetKind::eight_bit, set.upper_half};
    }
    return {CharsetKind::eight_bit, nullptr};
}

bool colour_wanted(bool terminal, const char* no_color, const char* term) {
    if (!terminal) return false;
    if (no_color != nullptr && no_color[0] != 0) return false;
    return !equal(term, "dumb");
}

unsigned ansi_foreground(unsigned colour) {
    // The palette counts blue, green, red as bits 0, 1, 2; ANSI counts red,
    // green, blue. Bit 3 is brightness. Light grey, the old screen's default,
    // becomes the terminal's own default, readable on a light background too.
    static const unsigned base[8] = {30, 34, 32, 36, 31, 35, 33, 39};
    static const unsigned bright[8] = {90, 94, 92, 96, 91, 95, 93, 97};
    colour &= 15;
    return colour < 8 ? base[colour] : bright[colour - 8];
}

std::size_t put_colour_sequence(unsigned colour, unsigned char* into) {
    unsigned number = ansi_foreground(colour);
    into[0] = 0x1B;
    into[1] = '[';
    into[2] = static_cast<unsigned char>('0' + number / 10);
    into[3] = static_cast<unsigned char>('0' + number % 10);
    into[4] = 'm';
    return 5;
}

std::size_t convert_for_console(ConsoleCharset charset, const unsigned char* bytes,
                                std::size_t count, const unsigned char* outside,
                                unsigned char* into) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char byte = bytes[i];
        bool from_outside = marked_outside(outside, i);
        if (from_outside || byte < 0x80 || charset.kind == CharsetKind::as_they_stand) {
            into[length++] = byte;
        } else if (charset.kind == CharsetKind::utf8) {
            length += put_utf8(cp866_to_unicode(byte), into + length);
        } else {
            into[length++] = eight_bit_byte(charset.upper_half, cp866_to_unicode(byte));
        }
    }
    return length;
}

}  // namespace platform
// platform/shared.cpp
// The parts of the platform layer that do not depend on the system, linked
// with either system's folder: the file status, the joining of a folder's
// name and a leaf, and the table of mapped windows.
// platform/shared.h
// What the POSIX and the Windows layers share, written once: the file status
// and the table of mapped windows. Each system supplies the few calls
// declared at the end.

#include <cstddef>
#include <cstdint>


namespace platform {

// Records a failure for file_failed() to report.
void note_failure();
// Records a failure from inside a signal handler.
void note_failure_in_handler();

// A window mapped now.
struct WindowSlot {
    unsigned char* start = nullptr;
    std::size_t length = 0;
};

// The slot whose window holds the byte at `at`, or null; safe to call in a
// signal handler.
const WindowSlot* window_slot_holding(const unsigned char* at);

// Opens the null device as each of standard input, output and error that
// the process was started without (on Windows, output and error; standard
// input is then no file to read).
void reserve_standard_streams();

// Each system's own part of the shared operations.
// True when the file names of the folder that argument `folder` names
// follow its name with no separator between them: it ends with one, or it
// is empty.
bool joins_without_separator(int folder);
// Maps `length` bytes of the file from `offset`; null when the system refuses.
unsigned char* map_view(File file, std::int64_t offset, std::int64_t length);
// Unmaps what map_view mapped.
void unmap_view(unsigned char* start, std::size_t length);

}  // namespace platform

#include <csignal>

namespace platform {
namespace {

bool failure_pending = false;

// Set by a signal handler (a bus error under a window), which may run in the
// middle of any read of a window.
volatile std::sig_atomic_t failure_in_handler = 0;

// The bus-error handler cannot allocate, so the windows it must find are kept
// in a fixed table. A reader holds one window at a time; the table leaves room
// for more readers than a checker's three streams, so that a checker reading
// one more file beside them still maps them all. Past it, mapping fails
// quietly and the reader reads in blocks.
constexpr int window_slot_count = 8;

WindowSlot window_slots[window_slot_count];

}  // namespace

void note_failure() { failure_pending = true; }

void note_failure_in_handler() { failure_in_handler = 1; }

bool file_failed() {
    bool failed = failure_pending || failure_in_handler != 0;
    failure_pending = false;
    failure_in_handler = 0;
    return failed;
}

namespace {

// Appends `from` to the `length` bytes in `into`, as much of it as fits
// before the NUL; false when it is cut.
bool put_bytes(const char* from, char* into, std::size_t capacity, std::size_t& length) {
    for (; *from != '\0'; ++from) {
        if (length + 1 >= capacity) return false;
        into[length++] = *from;
    }
    return true;
}

}  // namespace

bool judge_name_bytes(JudgeName name, char* into, std::size_t capacity) {
    if (capacity == 0) return false;
    std::size_t length = 0;
    bool whole = put_bytes(argument(name.argument), into, capacity, length);
    if (whole && name.leaf != nullptr) {
        if (!joins_without_separator(name.argument)) whole = put_bytes("/", into, capacity, length);
        whole = whole && put_bytes(name.leaf, into, capacity, length);
    }
    into[length] = '\0';
    return whole;
}

const WindowSlot* window_slot_holding(const unsigned char* at) {
    for (const WindowSlot& slot : window_slots) {
        if (slot.start != nullptr && at >= slot.start && at < slot.start + slot.length) return &slot;
    }
    return nullptr;
}

Window map_window(File file, std::int64_t offset, std::int64_t length) {
    WindowSlot* free_slot = nullptr;
    for (WindowSlot& slot : window_slots) {
        if (slot.start == nullptr) free_slot = &slot;
    }
    if (free_slot == nullptr || length <= 0) return Window{};
    unsigned char* start = map_view(file, offset, length);
    if (start == nullptr) return Window{};
    free_slot->length = static_cast<std::size_t>(length);
    free_slot->start = start;
    return Window{start, length};
}

void unmap_window(Window window) {
    if (window.bytes == nullptr) return;
    for (WindowSlot& slot : window_slots) {
        if (slot.start != window.bytes) continue;
        unmap_view(slot.start, slot.length);
        slot = WindowSlot{};
    }
}

}  // namespace platform
// runtime/feedback/feedback_folder.cpp
// runtime/feedback/feedback_folder.h
// The feedback directory of the problem-package judges, argument 3, once
// start-up has found that it is one: the output validator's and the
// interactor's, whose start-ups find it and whose report writes into it.
// Only their folders, the next pass's input and tests that stand in for
// their start-up see it.


namespace runtime_detail {

inline constexpr int feedback_folder_argument = 3;
extern bool feedback_folder_found;

// How the report writes judgemessage.txt: written over, or appended to, as
// an interactor's is, for the passes of a multi-pass problem share the
// feedback directory.
enum class JudgeMessage : unsigned char { written, appended };

// Finds the feedback directory: with fewer than three arguments, or a third
// that is no directory, the run ends with the usage and `parameters`.
void find_feedback_folder(const ShortText& parameters, JudgeMessage judge_message);

// How the report writes judgemessage.txt.
JudgeMessage judge_message_way();

}  // namespace runtime_detail

// runtime/report/report.h
// What the reports of every protocol are made of: a verdict as `finish`
// decided it, the console report, a report file and the usage error.

#include <cstddef>

// runtime/texts/pieces.h
// The pieces that the runtime shares with the other programs built on its
// texts (the interaction runner, checker-runtime-copy): the texts and their
// language (runtime/texts.h), names as messages show them, and the console
// writes in the report's colours. They are the library checker_pieces,
// which each runtime library holds and those programs link instead of a
// runtime; the runtime's own plumbing (runtime_detail) takes them as its
// own.

#include <cstddef>


namespace checker_pieces {

// Colours of the 16-colour text palette used by the reports.
inline constexpr unsigned colour_light_grey = 7;
inline constexpr unsigned colour_light_green = 10;
inline constexpr unsigned colour_light_cyan = 11;
inline constexpr unsigned colour_light_red = 12;
inline constexpr unsigned colour_yellow = 14;

// The name that the judge gave, as messages show it: its first 255 bytes.
ShortText judge_name_text(platform::JudgeName name);

// The program's own name, argument 0 without its folders, as messages show
// it.
ShortText program_name_text();

// A text's bytes, their origins and names, as the platform takes them.
template <typename Text>
platform::TextBytes text_bytes_of(const Text& text) {
    return {text.bytes, static_cast<std::size_t>(text.length), text.outside, text.names,
            static_cast<std::size_t>(text.name_count)};
}

// Writes `text` to the console in `colour`.
void console_write(unsigned colour, const ShortText& text);

// Chooses the language from the environment and `flags`, the protocol's
// (protocol_flags) or none for a program without a judge's flags, and
// returns the checker error that the choice makes (a language that the
// runtime has no texts for, a "language" flag without its value or given
// twice), empty when there is none. The caller reports it once it knows
// where its report goes.
ShortText choose_language(const JudgeFlags& flags);

// Where the "language" flag stands among `flags`, the protocol's own, or -1
// when it is not there: the main body's flags are the others.
int language_flag(const JudgeFlags& flags);

}  // namespace checker_pieces

namespace runtime_detail {
using namespace checker_pieces;
}  // namespace runtime_detail

namespace runtime_detail {

// The palette, names and console writes are the shared pieces
// (runtime/texts/pieces.h).

// A verdict as `finish` decided it: the code, the description in its colour,
// and the comment.
struct Verdict {
    VerdictCode code;
    unsigned colour;
    ShortText description;
    Comment comment;
};

// The checker error with the comment `text`.
Verdict checker_error_verdict(const Comment& text);

// Writes `verdict` to the console: the description in its colour, the tone
// of a checker error, then a blank, the comment, a blank and CR LF in light
// grey, the three cut at 255 bytes as one ShortText: the console takes
// every report at that length, a comment longer than that only its head.
void report_on_console(const Verdict& verdict);

// Creates or writes over the named file with `bytes`, through a link at its
// name or never; true when every step, the close included, worked. A report
// that fails leaves no part of itself behind. The platform's status is left
// clear.
bool write_report_file(platform::JudgeName name, const unsigned char* bytes, std::size_t count,
                       platform::Links links);

// Whether a verdict that `finish` decided is partial credit: 6 and every
// code from 7 to 127 and from -128 to -1.
bool is_partial_credit(VerdictCode code);

// The checker error for partial credit that a judge of points cannot take
// without them: it names the verdict, so that no wrong status stands in for
// it.
Verdict unscored_partial_credit(const Verdict& verdict);

// A verdict as a judge shows it in UTF-8: the description, and a blank and
// the whole comment when there is one. The program's own texts are
// converted, bytes from the test files go as they are (see
// platform::utf8_text). There is room for a line end after them.
struct Utf8Verdict {
    unsigned char bytes[(ShortText::capacity + 1 + Comment::capacity) * platform::utf8_bytes_per_byte + 1];
    std::size_t length = 0;
};
Utf8Verdict utf8_verdict(const Verdict& verdict);
// A comment alone, the same way.
Utf8Verdict utf8_comment(const Comment& comment);

// Ends the run with the checker error for a wrong command line: the usage
// text, the program's file name and `parameters`.
[[noreturn]] void report_usage(const ShortText& parameters);

}  // namespace runtime_detail

namespace runtime_detail {

bool feedback_folder_found = false;

namespace {

JudgeMessage judge_message_kept = JudgeMessage::written;

}  // namespace

void find_feedback_folder(const ShortText& parameters, JudgeMessage judge_message) {
    judge_message_kept = judge_message;
    const platform::JudgeName folder{feedback_folder_argument};
    if (platform::argument_count() < 3 || !platform::is_directory(folder)) report_usage(parameters);
    feedback_folder_found = true;
}

JudgeMessage judge_message_way() { return judge_message_kept; }

}  // namespace runtime_detail

const char* feedback_directory() {
    using namespace runtime_detail;
    return feedback_folder_found ? platform::argument(feedback_folder_argument) : nullptr;
}
// runtime/feedback/next_pass.cpp
// The input of a multi-pass problem's next pass (tell_next_pass): not an
// interaction's, for a multi-pass output validator gathers one too, and
// only the judges that give a feedback directory run passes.
#include <cstring>


namespace runtime_detail {

namespace {

bool next_pass_given = false;
std::int64_t next_pass_length = 0;
unsigned char next_pass[message_capacity];

}  // namespace

// Kept whole: a part of the next pass's input would be another test.
void add_to_next_pass(const unsigned char* bytes, std::int64_t count) {
    if (feedback_directory() == nullptr) finish(verdict_checker_error, text_no_passes);
    next_pass_given = true;
    if (count > message_capacity - next_pass_length) finish(verdict_checker_error, text_next_pass_too_long);
    std::memcpy(next_pass + next_pass_length, bytes, static_cast<std::size_t>(count));
    next_pass_length += count;
}

bool next_pass_input(const unsigned char*& bytes, std::int64_t& length) {
    bytes = next_pass;
    length = next_pass_length;
    return next_pass_given;
}

}  // namespace runtime_detail
// runtime/protocols/default/byte_26_at_end.cpp
// A byte 26 amid a file is a byte of it; only one that closes the file ends
// it. The classic checker's judges alone still close files by a 26 that ends
// them wherever it stands. The solution's output in an interaction is read
// without looking ahead, where no 26 could be told to be its last, and the
// validators of test data refuse a 26 wherever it stands, the last byte
// too, as strict reading says.
// runtime/protocols/protocol.h
// The seam between the shared runtime and the protocol a program was linked
// for.
//
// A protocol is a folder of runtime/protocols/ that holds what is its own,
// and its line in cmake/protocols.cmake names the bases it shares with other
// protocols: the hooks most protocols write alike (protocols/default/), the
// feedback directory (runtime/feedback/), the data validators' base
// (runtime/data_validation/), the interaction (runtime/interaction/), or a
// file of another protocol's folder. Its library is the shared runtime, that
// folder and those bases: a program links one, and nothing is chosen at run
// time. The protocols today:
// - classic/: a checker, "<input> <output> <answer> [<result>]", the
//   console or a result file (checker_runtime);
// - validator/: an output validator, the output on standard input, the
//   report in files of a feedback directory (checker_runtime::validator);
// - ejudge/ and cms/: a checker as ejudge and CMS call one
//   (checker_runtime::ejudge, checker_runtime::cms);
// - input_validator/ and answer_validator/: a validator of the jury's test
//   data, the file it judges on standard input, read strictly
//   (runtime/data_validation/data_validation.h);
// - interactor/, ejudge_interactor/ and cms_interactor/: an interactor as
//   each judge runs one (runtime/interaction.h), whose folder holds its
//   start-up and what else differs from the checker protocol of the same
//   judge, whose report it shares.
//
// The hooks every protocol defines, in its folder or a base, and nothing
// else:
// - start_up() and feedback_directory(), which a main body calls
//   (runtime/start_up.h);
// - protocol_flags(), the flags the judge gave, of which judge_flags
//   (runtime/readers.h) leaves out the "language" pair;
// - report_score(), report_verdict(), close_solution() and
//   byte_26_ends_files, below;
// - the rules of reading and their calls (runtime/readers/reading_rules.h),
//   lenient or strict, and await_solution (runtime/test_stream.h).
// `finish` decides the verdict alike for every protocol and is the one
// caller of report_verdict, which builds the report from the pieces in
// report.h (and score.h, for a protocol that carries points) and never
// calls back up; no file of the shared runtime calls into a feature but
// through these hooks.


namespace runtime_detail {

// Whether a byte 26 ends a test file wherever it stands (the classic
// checker), or only as the file's very last byte, being elsewhere a byte
// like any other (every other protocol); see end_marker.
extern const bool byte_26_ends_files;

// The flags that the judge gave, the "language" pair among them.
JudgeFlags protocol_flags();

// Reports `verdict` the protocol's way and returns the exit status. A report
// that cannot be written is reported instead as the checker error that says
// so.
int report_verdict(const Verdict& verdict);

// The protocol's part of finish_with_score, for 0 <= points <= maximum
// (declared with it in readers.h): none is a wrong answer in every
// protocol.
[[noreturn]] void report_score(long long points, long long maximum, const Comment& comment);

// Closes the talk with the solution as "ok" is decided: the interactors'
// protocols end their interaction (runtime/interaction.h); every other
// protocol has none and does nothing.
void close_solution();

// As finish, but extra output after the values is a presentation error
// whatever `code` is, as it is for "ok": for a score that a protocol
// reports as a verdict of its own.
[[noreturn]] void finish_after_output(VerdictCode code, const Comment& comment);

}  // namespace runtime_detail

const bool runtime_detail::byte_26_ends_files = false;
// runtime/protocols/default/no_solution.cpp
// A program that talks to no solution: only the interactors do
// (runtime/interaction.h), and no stream of any other program reads from a
// solution, so nothing is closed, and a silence that cannot come is a
// checker error.

void runtime_detail::close_solution() {}

std::int64_t runtime_detail::solution_wait() { return 0; }

void runtime_detail::report_silent_solution(const unsigned char*, std::int64_t) {
    finish(verdict_checker_error, text_no_interaction);
}
// runtime/protocols/default/points.cpp
// A score reported as points beside the verdict (runtime/report/score.h), as the
// output validators', ejudge's and CMS's judges take one.
// runtime/report/score.h
// The points of finish_with_score, kept for the report of a protocol that
// carries them beside the verdict: an output validator's score.txt,
// ejudge's standard output, CMS's outcome. Only the protocol folders see
// them.


namespace runtime_detail {

struct Score {
    bool given = false;
    long long points = 0;
    long long maximum = 0;
};

extern Score given_score;

// The report_score of a protocol that carries points: keeps them and ends
// the run with a wrong answer for none and "ok" for any, which extra output
// turns into a presentation error that carries none.
[[noreturn]] void finish_keeping_score(long long points, long long maximum, const Comment& comment);

// Whether the points kept stand beside `verdict`: a score was given and the
// verdict is the one it ended with, not a presentation error or a checker
// error met on the way.
bool score_stands(const Verdict& verdict);

// "3 из 4".
ShortText points_of_maximum(long long points, long long maximum);

// The verdict as a report writes it: fewer than full points, which end in
// "ok", say what was given, "PC Частично верный ответ (3 из 4)", before the
// comment; any other verdict is itself.
Verdict scored_verdict(const Verdict& verdict);

}  // namespace runtime_detail

void runtime_detail::report_score(long long points, long long maximum, const Comment& comment) {
    finish_keeping_score(points, maximum, comment);
}
// runtime/protocols/validator/flags.cpp
// An output validator's flags: the arguments after the feedback directory.

JudgeFlags runtime_detail::protocol_flags() {
    int count = platform::argument_count() - runtime_detail::feedback_folder_argument;
    return JudgeFlags{runtime_detail::feedback_folder_argument + 1, count > 0 ? count : 0};
}
// runtime/protocols/validator/report.cpp
// The report of an output validator: exit status 42 for accepted and 43 for
// any other verdict, with "judgemessage.txt" in the feedback directory (and
// "teammessage.txt" when the jury gave the team a message); a
// checker error is exit status 1, with "judgeerror.txt" and the console.
// The judge shows the files as UTF-8: the program's own texts are converted,
// bytes from the test files go as they are, and so do names from the command
// line, except on Windows, where they are written from their UTF-16 form.
// runtime/readers/verdict_extras.h
// What a jury gives beside its verdict that only some protocols carry, kept
// for them: the message to the team (an output validator's
// teammessage.txt), and whether a score is a fraction of the test's maximum
// (an output validator's score_multiplier.txt in place of score.txt). The
// other protocols leave them unread.


namespace runtime_detail {

struct TeamMessage {
    bool given = false;
    Comment text;
};

extern TeamMessage team_message;
// Set by finish_with_fraction before the protocol's report_score.
extern bool score_as_fraction;

// points / maximum in decimal, cut after 18 significant digits,
// without trailing zeros: "1", "0.25", "0.333333333333333333"; for 0 <= points <= maximum.
ShortText fraction_text(long long points, long long maximum);

}  // namespace runtime_detail
// runtime/protocols/validator/exit_status.h
// The exit statuses of an output validator: accepted, any other verdict, and
// a checker error (a judge error to the judge).

inline constexpr int exit_status_validator_accepted = 42;
inline constexpr int exit_status_validator_rejected = 43;
inline constexpr int exit_status_validator_error = 1;

namespace runtime_detail {


namespace {

// Writes the verdict into a file of the feedback directory; true when every
// step, the close included, worked.
bool write_feedback(platform::JudgeName file, const Verdict& verdict) {
    Utf8Verdict text = utf8_verdict(verdict);
    // A feedback file is never written through a link: one that leads to the
    // answer file would have the verdict written over the answer.
    return write_report_file(file, text.bytes, text.length, platform::Links::refused);
}

const platform::JudgeName judge_message{feedback_folder_argument, "judgemessage.txt"};
const platform::JudgeName judge_error{feedback_folder_argument, "judgeerror.txt"};
const platform::JudgeName score_file{feedback_folder_argument, "score.txt"};
const platform::JudgeName multiplier_file{feedback_folder_argument, "score_multiplier.txt"};
const platform::JudgeName team_file{feedback_folder_argument, "teammessage.txt"};
const platform::JudgeName next_pass_file{feedback_folder_argument, "nextpass.in"};

// The next pass's input, whole, beside an accepting verdict alone.
bool write_next_pass() {
    const unsigned char* bytes = nullptr;
    std::int64_t length = 0;
    if (!next_pass_input(bytes, length)) return true;
    return write_report_file(next_pass_file, bytes, static_cast<std::size_t>(length), platform::Links::refused);
}

// What the earlier passes wrote into judgemessage.txt and the verdict after
// it, on a line of its own, written whole; false when the file holds more
// than is kept here or cannot be read.
bool append_judge_message(const Verdict& verdict) {
    static unsigned char bytes[(1 << 16) + sizeof(Utf8Verdict::bytes)];
    std::int64_t length = 0;
    platform::OpenedFile old = platform::open_for_reading(judge_message);
    if (old.status == platform::OpenStatus::refused) return false;
    if (old.status == platform::OpenStatus::opened) {
        std::int64_t got = 0;
        while ((got = platform::read_block(old.file, bytes + length, (1 << 16) + 1 - length)) > 0) length += got;
        platform::close_file(old.file);
        if (got < 0 || length > 1 << 16) {
            platform::file_failed();
            return false;
        }
    }
    if (length > 0 && bytes[length - 1] != '\n') bytes[length++] = '\n';
    Utf8Verdict text = utf8_verdict(verdict);
    for (std::size_t i = 0; i < text.length; ++i) bytes[length++] = text.bytes[i];
    return write_report_file(judge_message, bytes, static_cast<std::size_t>(length), platform::Links::refused);
}

// The points, in decimal, alone in score.txt; or the fraction of the test's
// maximum alone in score_multiplier.txt, never both.
const platform::JudgeName& score_file_used() { return score_as_fraction ? multiplier_file : score_file; }
bool write_score() {
    ShortText score = score_as_fraction ? fraction_text(given_score.points, given_score.maximum)
                                        : decimal_text(given_score.points);
    return write_report_file(score_file_used(), score.bytes, score.length, platform::Links::refused);
}

// The jury's message to the team, alone in teammessage.txt: converted as a
// verdict's comment is.
bool write_team_message() {
    Utf8Verdict text = utf8_comment(team_message.text);
    return write_report_file(team_file, text.bytes, text.length, platform::Links::refused);
}

// A checker error: in judgeerror.txt and on the console. Without the
// directory (a wrong command line) the console alone tells; a judge error
// file that cannot be written leaves the console and the exit status to
// tell.
int report_judge_error(const Verdict& verdict) {
    if (feedback_folder_found) write_feedback(judge_error, verdict);
    report_on_console(verdict);
    return exit_status_validator_error;
}

}  // namespace

int report_verdict(const Verdict& verdict) {
    if (verdict.code == verdict_checker_error) return report_judge_error(verdict);
    // Before start-up has found the feedback directory (a main body that
    // ends before it starts up) there is no place for the report: a name
    // joined to a missing argument would be a file of the current folder.
    if (!feedback_folder_found) return report_judge_error(checker_error_verdict(Comment{text_report_before_start_up}));
    // The points stand beside an accepting verdict only.
    if (verdict.code == verdict_ok && given_score.given && !write_score()) {
        return report_judge_error(checker_error_verdict(text_cannot_write_result + judge_name_text(score_file_used())));
    }
    if (team_message.given && !write_team_message()) {
        return report_judge_error(checker_error_verdict(text_cannot_write_result + judge_name_text(team_file)));
    }
    if (verdict.code == verdict_ok && !write_next_pass()) {
        return report_judge_error(checker_error_verdict(text_cannot_write_result + judge_name_text(next_pass_file)));
    }
    // Fewer than full points say what was given, not "ok".
    const Verdict said = scored_verdict(verdict);
    const bool appended = judge_message_way() == JudgeMessage::appended;
    if (appended ? append_judge_message(said) : write_feedback(judge_message, said)) {
        return verdict.code == verdict_ok ? exit_status_validator_accepted : exit_status_validator_rejected;
    }
    const ShortText& cannot = appended ? text_cannot_append : text_cannot_write_result;
    return report_judge_error(checker_error_verdict(cannot + judge_name_text(judge_message)));
}

}  // namespace runtime_detail
// runtime/protocols/validator/start_up.cpp
// The start-up of an output validator, called by the judge as
//     <program> <input file> <answer file> <feedback directory> [<flags>...] < <output file>


using namespace runtime_detail;

void start_up() {
    find_feedback_folder(text_validator_usage_parameters, JudgeMessage::written);
    input_stream.open(platform::JudgeName{1}, role_input);
    output_stream.open_standard_input(role_output);
    answer_stream.open(platform::JudgeName{2}, role_answer);
}
// runtime/readers/failures.cpp
// runtime/readers/toolbox.h
// What the readers' files share: how a value is named and quoted in a
// message and the failures every reader ends with, a tolerance's bound read
// from a text, and the judge's tolerance flags, which the token comparison
// reads in its own pass over the flags.

#include <cstdint>

// runtime/streams/excerpts.h
// The heads of values for messages: the first bytes a reader took, quoted
// so that two fit in one message.

#include <cstdint>


namespace runtime_detail {

// The first bytes of what a reader took, for its message.
struct Head {
    static constexpr int capacity = 32;
    // Not a character type: a store here is known to leave the stream's
    // fields alone, which the reading loops then keep in registers.
    std::uint16_t bytes[capacity];
    int length = 0;
    bool more = false;

    void put(unsigned char byte) {
        if (length < capacity) {
            bytes[length++] = byte;
        } else {
            more = true;
        }
    }
};

// The head in quotes: printable ASCII but the backslash and whole UTF-8
// characters as they are, every other byte as \xNN, so that an escape reads
// back as the byte it stands for; so too the bytes of a character that shows
// as nothing or as a plain space (unseen_character), which a jury must see;
// short enough for two in one message.
ShortText quoted(const Head& head);

// Takes the stream's current byte into the head.
inline void take(TestStream& stream, Head& head) { head.put(next_byte(stream)); }

}  // namespace runtime_detail
// runtime/reals/scanner.h
// A real's token taken a byte at a time, for the readers and for a program
// that compares tokens of two streams in step and learns only at a token's
// end whether it was a real.

#include <cstdint>


namespace runtime_detail {

// A token fed byte by byte against the readers' grammar of a real, keeping
// its first `keep` significant digits (at most Decimal::capacity).
struct RealScanner {
    enum State : unsigned char {
        at_start,
        after_sign,
        in_integer,
        after_point,           // "1."
        after_leading_point,   // "."
        in_fraction,
        after_exponent_mark,
        after_exponent_sign,
        in_exponent,
        malformed,
    };
    State state = at_start;
    bool negative = false;
    bool exponent_negative = false;
    bool seen = false;  // a significant digit was fed
    // Some digit other than zero follows the digits kept.
    bool more = false;
    int keep = Decimal::capacity;
    std::int64_t integer_places = 0;  // integer digits from the first significant one
    std::int64_t fraction_zeros = 0;  // fraction zeros before it, when the integer part has none
    std::int64_t integer_zeros = 0;   // the integer part's leading zeros
    std::int64_t pending_zeros = 0;   // zeros after the last significant digit kept
    std::int64_t written_exponent = 0;
    // Its digits as fed; sign and exponent are set by end_real.
    Decimal value;
};

void start_real(RealScanner& scanner, int keep);
void feed_real(RealScanner& scanner, unsigned char byte);
// The token has ended: true when it was a real, its value then in
// scanner.value, the exponent saturated far beyond any bound's.
bool end_real(RealScanner& scanner);

}  // namespace runtime_detail

namespace runtime_detail {

inline constexpr ShortText text_range_separator = cp866(", ");
inline constexpr ShortText text_name_end = cp866(": ");

// Whether the stream is within a token: not at the end, not at a blank.
inline bool in_token(TestStream& stream) { return !stream.at_end() && !blank_chars.contains(stream.current()); }

// Fills the head up from the rest of the run the stream is in, up to a byte
// of `stop`, and marks it when more follows.
void fill_head(TestStream& stream, Head& head, const CharSet& stop);

// "a[3]: "
ShortText label(const ValueName& name);
// What the stream holds from here, as a message quotes it.
ShortText found_here(TestStream& stream);

// What a reader of a value does before it: skips the blanks the rules of
// reading skip, and notes where the value begins. True when a value may
// start there.
bool value_may_start(TestStream& stream);
// Skips the blanks before a value; a failure at the end.
void start_value(TestStream& stream, const ValueName& name, const ShortText& expected);
// The value is missing: the stream is at its end, or in strict reading at a
// blank or a byte 26.
[[noreturn]] void fail_missing(TestStream& stream, const ValueName& name, const ShortText& expected);
// A malformed token: the head is filled up from the rest of the token.
[[noreturn]] void fail_malformed(TestStream& stream, const ValueName& name, const ShortText& expected, Head& head);
// A range with low above high is the jury's fault, a checker error, unless
// it may have come from the output's own values: on the output, for a value
// whose read began past the output's first byte (`start`). There the value
// is out of the range, as out of any other.
void check_integer_range(const TestStream& stream, std::int64_t start, std::int64_t low, std::int64_t high);
// A well-formed value outside [low, high], the ends as the jury wrote them.
[[noreturn]] void fail_out_of_range(TestStream& stream, const ValueName& name, const ShortText& value,
                                    const ShortText& low, const ShortText& high);
// The output's value is not the answer's: a wrong answer quoting both, as
// quoted() gives them.
[[noreturn]] void fail_differ(const ValueName& name, const ShortText& output, const ShortText& answer,
                              const ShortText& tail);

// ---- Reals ----

struct RealScan {
    Head head;
    bool malformed = false;
    // The first significant digits, as many as were asked for, with the
    // exponent of the whole value, saturated far beyond any bound's, and
    // whether a digit other than zero follows them (scanner.more).
    RealScanner scanner;
    Decimal& value = scanner.value;
};

// Takes the token the stream is at as a real, keeping its first `keep`
// significant digits; scan.malformed when it is none.
void scan_real_token(TestStream& stream, int keep, RealScan& scan);
// A real from the stream with its first `keep` significant digits, in the
// form asked for when reading is strict; a malformed one fails.
void read_real_scan(TestStream& stream, const ValueName& name, int keep, RealScan& scan, const RealForm& form = {});
// A real from a text of the jury's; false when it is no real or beyond what
// is computed with (a range's end must leave room for the digit after it).
bool parse_decimal(const char* text, Decimal& into);
// A range's ends as the jury wrote them, and as short reals where both fit
// one (`short_ends`).
struct RealRange {
    Decimal low;
    Decimal high;
    bool short_ends = false;
    ShortReal short_low;
    ShortReal short_high;
};
// The range of the jury's texts, parsed on its first use and then kept by
// its texts: a validator reads a column of values with the same range, and
// a text of the same bytes finds the same ends. Ends that are no reals, or
// low above high, are a checker error.
const RealRange& kept_range(const char* low, const char* high);
// The ends of the interval that `tolerance` allows around the answer's
// value `a`; one beyond what is computed with is a checker error on the
// answer.
void interval_around(TestStream& answer, const ValueName& name, const Decimal& a, const Tolerance& tolerance,
                     Decimal& low, Decimal& high);
// The end of a wrong answer's message on the output's value outside
// `tolerance` of the answer's (both as held, `output_more` as for
// compare_prefix): the difference, the tolerance and the bound it makes
// here, as difference_text (runtime/reals/interval.h) gives them.
ShortText beyond_tolerance(const Decimal& output, bool output_more, const Decimal& answer, const Tolerance& tolerance);
// The double nearest to the value whose first digits `prefix` holds, ties to
// even; `more` as for compare_prefix; a zero of the sign written,
// `negative`.
double nearest_double(const Decimal& prefix, bool more, bool negative);

// A tolerance's bound from a text of the jury's or the judge's: a real that
// is not negative, within what is computed with.
bool parse_bound(const char* text, Decimal& into);

// ---- The judge's tolerance flags ----

// The values of the tolerance flags taken so far, and the first fault found
// among them, which tolerance_from_flags reports.
struct ToleranceFlags {
    const char* values[3] = {nullptr, nullptr, nullptr};
    ShortText fault;
    bool faulty = false;
};

// When flag `at` is one of the tolerance flags, takes it and the flag after
// it, its value (`at` then names the value), and returns true; a fault in
// them is kept for later, so that a pass over the flags goes on over the same
// flags whatever their values.
bool take_tolerance_flag(const JudgeFlags& flags, int& at, ToleranceFlags& taken);
// The tolerance the flags taken set, `fallback` with none; a checker error
// for the first fault among them.
Tolerance tolerance_from_flags(const ToleranceFlags& taken, const Tolerance& fallback);

}  // namespace runtime_detail

#include <charconv>

// runtime/readers/reading_rules.h
// How a program's readers take what lies between and around the values: a
// constant of its protocol, known at link time as byte_26_ends_files is, and
// the few calls that go with it. Every program but the validators of the
// jury's test data reads leniently (readers/lenient_reading.cpp): blanks are
// skipped before a value and a line end is CR, LF or CR LF. The data
// validators read strictly (data_validation/strict_reading.cpp): nothing is
// skipped, a blank is one space, a line end one line feed, a control byte
// ends every token and line, and the lines of the judged stream are counted
// for the messages. The readers take the sets below as data and call the
// hooks where the two ways differ in what they do, never asking which way
// is linked.

#include <cstdint>


namespace runtime_detail {

struct RealScan;

struct ReadingRules {
    // The blanks skipped before a value, and those skipped before it on a
    // stream that keeps to its lines (read_by_lines).
    const CharSet* skipped_before_value;
    const CharSet* skipped_within_line;
    // What at_line_end skips before it looks for a line end.
    const CharSet* skipped_before_line_end;
    // The blank that expect_blank takes.
    const CharSet* blank;
    // The bytes a line end starts with, and whether the end of the stream
    // ends a line too.
    const CharSet* line_end;
    bool end_ends_line;
    // The bytes that end a token and a line that a reader takes whole.
    const CharSet* token_end;
    const CharSet* line_text_end;
    // Whether a stream that stopped at a byte 26 is at its end; where it is
    // not, the 26 is a byte that no reader takes.
    bool byte_26_is_end;
    // The loosest form of an integer that read_integer takes, whatever form
    // is asked for.
    IntegerForm loosest_integer_form;
    // Whether one blank (expect_blank) stands between the values of
    // read_integers.
    bool blank_between_values;
};

extern const ReadingRules reading_rules;

// The bytes that strict reading never takes inside a token or a line: the
// control bytes (the line feed among them) and DEL.
inline constexpr CharSet control_chars{{0xFFFFFFFFu, std::uint64_t{1} << 63, 0, 0}};

// Notes that a read of `stream` begins at its current byte, for a message
// that names where.
void note_read_start(const TestStream& stream);
// Takes the line end that is the stream's current byte.
void take_line_end(TestStream& stream);
// Skips the blanks before the end that expect_end allows, across lines.
void skip_blanks_before_end(TestStream& stream);
// Notes that the stream was read to its end by expect_end.
void note_end_reached(const TestStream& stream);
// What a reader of a value does before it in the ways at hand, within the
// span at hand: on a stream that keeps to its lines, no line end is
// skipped, though the next line's value may be at hand.
inline void start_value_at_hand(TestStream& stream) {
    note_read_start(stream);
    std::int64_t lines = 0;
    skip_at_hand(stream, stream.keeps_to_lines() ? *reading_rules.skipped_within_line : *reading_rules.skipped_before_value,
                 lines);
}
// Where the last read of a stream began, by line, for a value read first
// and judged after: its line and where that line starts, as strict reading
// counts them for the judged stream.
struct ReadLine {
    std::int64_t line = 1;
    std::int64_t line_start = 0;
};
ReadLine last_read_line();
// Notes that the read of `stream` whose failure is reported next began at
// `offset`, on `line`: a value read earlier.
void note_read_start_at(const TestStream& stream, ReadLine line, std::int64_t offset);
// Says that the failure about to be reported has no place in a stream.
void forget_read_place();

// Takes a real's token as read_real_scan reads it, keeping its first `keep`
// significant digits; a token that is not of `form` where the way of reading
// checks the form as written is malformed too.
void scan_real_in_form(TestStream& stream, int keep, RealScan& scan, const RealForm& form);
// Whether the token [token, end), which the way at hand read as a real of the
// readers' grammar (with a digit other than zero: `nonzero`), is of `form`
// where the way of reading checks the form as written: false leaves it to
// the exact way, which decides it and says why.
bool real_form_at_hand(const unsigned char* token, const unsigned char* end, bool nonzero, const RealForm& form);
// What a malformed real's message says was expected.
ShortText expected_real_text(const RealForm& form);
// A form of a real that allows no number of decimals, where the way of
// reading checks the form, is the jury's fault.
void check_real_form(const RealForm& form);

// The constraints that a validator of test data notes (see
// data_validation/constraints.h); nothing anywhere else. Notes `value`, read
// as `name` within [low, high].
void note_bounds(const char* name, std::int64_t low, std::int64_t high, std::int64_t value);
// Whether the reals read with bounds are noted, so that a real keeps every
// digit it can for the note.
bool recording_constraints();
// Notes the real `value` (with `more`, some digit other than zero follows
// the ones it holds), read as `name` within [low, high].
void note_real_bounds(const char* name, const Decimal& low, const Decimal& high, const Decimal& value, bool more);

}  // namespace runtime_detail

namespace runtime_detail {
namespace {

constexpr ShortText text_range_end = cp866("]");

}  // namespace

void fill_head(TestStream& stream, Head& head, const CharSet& stop) {
    // Only bytes at hand: a solution's next byte may come only once it is
    // answered.
    while (!stream.nothing_at_hand() && !stop.contains(stream.current()) && head.length < Head::capacity) {
        take(stream, head);
    }
    if (!stream.nothing_at_hand() && !stop.contains(stream.current())) head.more = true;
}

ShortText label(const ValueName& name) {
    ShortText text = outside_text(name.name);
    if (name.number >= 0) {
        append(text, '[', false);
        text = text + decimal_text(name.number);
        append(text, ']', false);
    }
    return text + text_name_end;
}

ShortText found_here(TestStream& stream) {
    Head head;
    // In strict reading a byte 26 is a byte like the others that no reader
    // takes, not the end.
    if (!reading_rules.byte_26_is_end && ended_at_byte_26(stream)) {
        head.put(end_marker);
        return quoted(head);
    }
    if (stream.at_end()) return text_end_of_file;
    if (stream.keeps_to_lines() && line_break_chars.contains(stream.current())) return text_end_of_line;
    while (!stream.nothing_at_hand() && head.length < Head::capacity) take(stream, head);
    if (!stream.nothing_at_hand()) head.more = true;
    return quoted(head);
}

bool value_may_start(TestStream& stream) {
    note_read_start(stream);
    stream.skip_over(stream.keeps_to_lines() ? *reading_rules.skipped_within_line : *reading_rules.skipped_before_value);
    return !stream.at_end() && !blank_chars.contains(stream.current());
}

void start_value(TestStream& stream, const ValueName& name, const ShortText& expected) {
    if (!value_may_start(stream)) fail_missing(stream, name, expected);
}

void fail_missing(TestStream& stream, const ValueName& name, const ShortText& expected) {
    // A solution that stops writing before the interaction is over has not
    // answered.
    if (stream.is_from_solution() && stream.at_end()) {
        finish(verdict_wrong_answer, text_solution_ended + label(name) + expected);
    }
    stream.report_failure(verdict_presentation_error, label(name) + expected + text_instead + found_here(stream));
}

void fail_malformed(TestStream& stream, const ValueName& name, const ShortText& expected, Head& head) {
    fill_head(stream, head, blank_chars);
    stream.report_failure(verdict_presentation_error, label(name) + expected + text_instead + quoted(head));
}

void check_integer_range(const TestStream& stream, std::int64_t start, std::int64_t low, std::int64_t high) {
    if (low > high && stream.role() == role_output && start > 0) return;
    if (low > high) finish(verdict_checker_error, text_bad_range + decimal_text(low) + text_range_separator + decimal_text(high));
}

void fail_out_of_range(TestStream& stream, const ValueName& name, const ShortText& value, const ShortText& low,
                       const ShortText& high) {
    stream.report_failure(verdict_wrong_answer, label(name) + value + text_out_of_range + low +
                                                    text_range_separator + high + text_range_end);
}

void fail_differ(const ValueName& name, const ShortText& output, const ShortText& answer, const ShortText& tail) {
    finish(verdict_wrong_answer, label(name) + output + text_instead + answer + tail);
}

}  // namespace runtime_detail

// ---- Texts for messages ----

ShortText integer_text(long long number) { return decimal_text(number); }

ShortText real_text(double number) {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, number).ptr;
    ShortText result;
    for (char* at = text; at != end; ++at) append(result, static_cast<unsigned char>(*at), false);
    return result;
}

ShortText jury_text(const char* utf8) { return outside_text(utf8); }
// runtime/readers/flags.cpp
// The judge's flags, the tolerance they set, and a score to end with.
#include <cstring>
#include <initializer_list>

// runtime/texts/language.h
// The language of the runtime's texts, as the judge chooses it: the
// program's default (use_language, in texts.h), the CHECKER_LANGUAGE
// environment variable over it, and a "language" flag over both.


namespace runtime_detail {

// The language is chosen by choose_language (runtime/texts/pieces.h).

// The argument number of the main body's flag `index` (judge_flags), past
// the "language" pair.
int judge_flag_argument(const JudgeFlags& flags, int index);

}  // namespace runtime_detail

using namespace runtime_detail;

namespace {

// The one list of the tolerance flags' names, in the order of
// ToleranceFlags::values: both bounds, the absolute one, the relative one.
constexpr const char* tolerance_flag_names[3] = {"float_tolerance", "float_absolute_tolerance",
                                                 "float_relative_tolerance"};

// The flags that the judges give every output validator, which a validator
// of reals may ignore.
constexpr std::initializer_list<const char*> judges_flags = {"case_sensitive", "space_change_sensitive"};

bool listed(const char* flag, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (std::strcmp(flag, name) == 0) return true;
    }
    return false;
}

void keep_fault(ToleranceFlags& taken, const ShortText& fault) {
    taken.fault = fault;
    taken.faulty = true;
}

}  // namespace

JudgeFlags judge_flags() {
    JudgeFlags flags = protocol_flags();
    const int at = language_flag(flags);
    if (at < 0) return flags;
    flags.skipped = flags.first_argument + at;
    flags.count -= flags.count - at < 2 ? flags.count - at : 2;
    return flags;
}

int runtime_detail::judge_flag_argument(const JudgeFlags& flags, int index) {
    const int argument = flags.first_argument + index;
    return flags.skipped != 0 && argument >= flags.skipped ? argument + 2 : argument;
}

const char* judge_flag(const JudgeFlags& flags, int index) { return platform::argument(judge_flag_argument(flags, index)); }

bool runtime_detail::take_tolerance_flag(const JudgeFlags& flags, int& at, ToleranceFlags& taken) {
    const char* flag = judge_flag(flags, at);
    int kind = 0;
    while (kind < 3 && std::strcmp(flag, tolerance_flag_names[kind]) != 0) ++kind;
    if (kind == 3) return false;
    ++at;
    if (taken.faulty) return true;
    ShortText flag_text = outside_text(flag);
    Decimal check;
    if (taken.values[kind] != nullptr) {
        keep_fault(taken, text_flag_twice + flag_text);
    } else if (at == flags.count) {
        keep_fault(taken, text_flag_without_value + flag_text);
    } else if (!parse_bound(judge_flag(flags, at), check)) {
        keep_fault(taken, text_bad_flag_value + flag_text);
    } else {
        taken.values[kind] = judge_flag(flags, at);
    }
    return true;
}

Tolerance runtime_detail::tolerance_from_flags(const ToleranceFlags& taken, const Tolerance& fallback) {
    if (taken.faulty) finish(verdict_checker_error, taken.fault);
    const char* const* values = taken.values;
    if (values[0] != nullptr && (values[1] != nullptr || values[2] != nullptr)) {
        finish(verdict_checker_error, text_flag_beside_tolerance +
                                          outside_text(tolerance_flag_names[values[1] != nullptr ? 1 : 2]));
    }
    if (values[0] != nullptr) return tolerance(values[0], values[0]);
    if (values[1] != nullptr || values[2] != nullptr) return tolerance(values[1], values[2]);
    return fallback;
}

Tolerance judge_tolerance(const Tolerance& fallback, std::initializer_list<const char*> own_flags,
                          std::initializer_list<const char*> own_flags_with_value) {
    JudgeFlags flags = judge_flags();
    ToleranceFlags taken;
    for (int i = 0; i < flags.count; ++i) {
        if (take_tolerance_flag(flags, i, taken)) continue;
        const char* flag = judge_flag(flags, i);
        if (listed(flag, own_flags_with_value)) {
            // Its value, whatever it is, is the main body's.
            ++i;
            continue;
        }
        // A misspelt flag, taken for none, would judge with the fallback.
        if (!listed(flag, own_flags) && !listed(flag, judges_flags)) {
            finish(verdict_checker_error, text_unknown_flag + outside_text(flag));
        }
    }
    return tolerance_from_flags(taken, fallback);
}

// ---- A score ----

void finish_with_score(long long points, long long maximum, const Comment& comment) {
    if (maximum < 1 || points < 0 || points > maximum) {
        finish(verdict_checker_error, text_bad_score + decimal_text(points) + text_score_out_of + decimal_text(maximum));
    }
    report_score(points, maximum, comment);
}
// runtime/readers/integers.cpp
// The readers of integers: of 64 bits in a range, many of them into the
// jury's storage, and an output's against an answer's of any length, each with a way at hand for the usual case in the
// stream's span.
#include <algorithm>
#include <cstdint>
#include <initializer_list>


using namespace runtime_detail;

namespace {


struct IntegerScan {
    Head head;
    bool negative = false;
    std::int64_t leading_zeros = 0;
    // Digits after the leading zeros: the first is not a zero.
    std::int64_t digits = 0;
};

// Up to the significant digits: the blanks, the sign and the leading zeros.
// False at the end, where the value is missing.
bool start_integer(TestStream& stream, IntegerScan& scan) {
    if (!value_may_start(stream)) return false;
    if (stream.current() == '-') {
        scan.negative = true;
        take(stream, scan.head);
    }
    while (in_token(stream) && stream.current() == '0') {
        ++scan.leading_zeros;
        take(stream, scan.head);
    }
    return true;
}

// After the digits: the token must end, in the form asked for.
void end_integer(TestStream& stream, const ValueName& name, IntegerScan& scan, IntegerForm form) {
    bool malformed = in_token(stream) || (scan.leading_zeros == 0 && scan.digits == 0);
    if (form == integer_strict && scan.leading_zeros > 0 && (scan.digits > 0 || scan.leading_zeros > 1 || scan.negative)) {
        malformed = true;
    }
    if (malformed) fail_malformed(stream, name, text_expected_integer, scan.head);
}

// The way at hand of the usual case, in the spans: the answer's integer
// well-formed and the output's the same bytes, each followed by a blank.
// Both are then taken; otherwise nothing but blanks is.
bool same_integer_at_hand(TestStream& output, TestStream& answer, IntegerForm form) {
    start_value_at_hand(answer);
    start_value_at_hand(output);
    SpanAtHand a;
    SpanAtHand o;
    if (!span_at_hand(answer, a) || !span_at_hand(output, o)) return false;
    std::int64_t room = std::min(a.end - a.at, o.end - o.at);
    std::int64_t i = 0;
    if (a.at[0] == '-') {
        if (o.at[0] != '-') return false;
        i = 1;
    }
    const std::int64_t first_digit = i;
    while (i < room && is_digit(a.at[i]) && a.at[i] == o.at[i]) ++i;
    if (i == room || i == first_digit || !blank_chars.contains(a.at[i]) || !blank_chars.contains(o.at[i])) return false;
    if (form == integer_strict && a.at[first_digit] == '0' && (i - first_digit > 1 || first_digit == 1)) return false;
    move_within_span(answer, a.at + i);
    move_within_span(output, o.at + i);
    return true;
}

// The two integers compared; `alike` is then the number of their digits
// after the leading zeros that are the same in step, up to the first that
// differs or the end of the shorter run.
int compare_integer_scans(TestStream& output, TestStream& answer, const ValueName& name, IntegerForm form,
                          IntegerScan& output_scan, IntegerScan& answer_scan, std::int64_t& alike) {
    alike = 0;
    if (same_integer_at_hand(output, answer, form)) return 0;
    // The answer is judged first: with the answer malformed, no fault of the
    // output is the verdict.
    if (!start_integer(answer, answer_scan)) fail_missing(answer, name, text_expected_integer);
    bool output_there = start_integer(output, output_scan);
    // In lockstep, keeping the first differing digit.
    int first = 0;
    while (in_token(output) && in_token(answer) && is_digit(output.current()) && is_digit(answer.current())) {
        if (first == 0 && output.current() != answer.current()) {
            first = output.current() < answer.current() ? -1 : 1;
            alike = output_scan.digits;
        }
        take(output, output_scan.head);
        take(answer, answer_scan.head);
        ++output_scan.digits;
        ++answer_scan.digits;
    }
    if (first == 0) alike = output_scan.digits;
    for (IntegerScan* scan : {&output_scan, &answer_scan}) {
        TestStream& stream = scan == &output_scan ? output : answer;
        while (in_token(stream) && is_digit(stream.current())) {
            take(stream, scan->head);
            ++scan->digits;
        }
    }
    end_integer(answer, name, answer_scan, form);
    if (!output_there) fail_missing(output, name, text_expected_integer);
    end_integer(output, name, output_scan, form);
    int magnitude = first;
    if (output_scan.digits != answer_scan.digits) magnitude = output_scan.digits < answer_scan.digits ? -1 : 1;
    int output_sign = output_scan.digits == 0 ? 0 : (output_scan.negative ? -1 : 1);
    int answer_sign = answer_scan.digits == 0 ? 0 : (answer_scan.negative ? -1 : 1);
    if (output_sign != answer_sign) return output_sign < answer_sign ? -1 : 1;
    return output_sign * magnitude;
}

// The number of the first byte at which two integers' texts differ, for
// integers that are not the same text.
std::int64_t first_differing_byte(const IntegerScan& output, const IntegerScan& answer, std::int64_t alike) {
    if (output.negative != answer.negative) return 1;
    std::int64_t sign = output.negative ? 1 : 0;
    if (output.leading_zeros != answer.leading_zeros) {
        return sign + std::min(output.leading_zeros, answer.leading_zeros) + 1;
    }
    return sign + output.leading_zeros + alike + 1;
}

// The way at hand of read_integer, in the span: a well-formed integer in
// [low, high] followed by a blank there is taken; otherwise nothing but
// blanks is.
bool integer_at_hand(TestStream& stream, std::int64_t low, std::int64_t high, IntegerForm form, std::int64_t& value) {
    start_value_at_hand(stream);
    SpanAtHand span;
    if (!span_at_hand(stream, span)) return false;
    const unsigned char* at = span.at;
    bool negative = *at == '-';
    if (negative) ++at;
    const unsigned char* first_digit = at;
    // Eighteen digits cannot pass the 64 bits; a longer integer takes the
    // long way, which is the only one that can find one beyond them.
    const unsigned char* digits_end = span.end - first_digit > 18 ? first_digit + 18 : span.end;
    std::int64_t magnitude = 0;
    while (at < digits_end && is_digit(*at)) magnitude = magnitude * 10 + (*at++ - '0');
    if (at == first_digit || at == span.end || !blank_chars.contains(*at)) return false;
    if (form == integer_strict && *first_digit == '0' && (at - first_digit > 1 || negative)) return false;
    value = negative ? -magnitude : magnitude;
    if (value < low || value > high) return false;
    move_within_span(stream, at);
    return true;
}

}  // namespace

std::int64_t read_integer(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high, IntegerForm form) {
    check_integer_range(stream, current_offset(stream), low, high);
    form = std::min(form, reading_rules.loosest_integer_form);
    std::int64_t at_hand = 0;
    if (integer_at_hand(stream, low, high, form, at_hand)) {
        note_bounds(name.name, low, high, at_hand);
        return at_hand;
    }
    IntegerScan scan;
    if (!start_integer(stream, scan)) fail_missing(stream, name, text_expected_integer);
    // The magnitude in unsigned arithmetic, up to the limit of its sign.
    std::uint64_t limit = scan.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    bool beyond = false;
    while (in_token(stream) && is_digit(stream.current())) {
        unsigned d = stream.current() - '0';
        if (!beyond && magnitude > (limit - d) / 10) beyond = true;
        if (!beyond) magnitude = magnitude * 10 + d;
        take(stream, scan.head);
        ++scan.digits;
    }
    end_integer(stream, name, scan, form);
    std::int64_t value = static_cast<std::int64_t>(scan.negative ? 0 - magnitude : magnitude);
    if (beyond || value < low || value > high) fail_out_of_range(stream, name, quoted(scan.head), decimal_text(low), decimal_text(high));
    note_bounds(name.name, low, high, value);
    return value;
}

void read_integers(TestStream& stream, ValueName name, std::int64_t* into, std::int64_t count, std::int64_t low,
                   std::int64_t high, IntegerForm form) {
    const std::int64_t first = name.number >= 0 ? name.number : 1;
    for (std::int64_t k = 0; k < count; ++k) {
        if (k > 0 && reading_rules.blank_between_values) expect_blank(stream);
        into[k] = read_integer(stream, ValueName{name.name, first + k}, low, high, form);
    }
}

int compare_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form) {
    IntegerScan output_scan;
    IntegerScan answer_scan;
    std::int64_t alike = 0;
    return compare_integer_scans(output, answer, name, form, output_scan, answer_scan, alike);
}

void expect_same_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form) {
    IntegerScan output_scan;
    IntegerScan answer_scan;
    std::int64_t alike = 0;
    if (compare_integer_scans(output, answer, name, form, output_scan, answer_scan, alike) != 0) {
        // Where the heads differ, they show it; past them, the place says it.
        std::int64_t differ_at = first_differing_byte(output_scan, answer_scan, alike);
        ShortText place = differ_at > Head::capacity ? text_first_difference + decimal_text(differ_at) : ShortText{};
        fail_differ(name, quoted(output_scan.head), quoted(answer_scan.head), place);
    }
}
// runtime/readers/keywords.cpp
// The keyword reader: the next token against the jury's words, matched as
// its bytes stream past, so that a token of any length costs no storage.
#include <cstdint>


using namespace runtime_detail;

namespace {

constexpr int most_words = 64;

unsigned char folded(unsigned char byte, LetterCase letter_case) {
    if (letter_case == letter_case_any && byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 32);
    return byte;
}

// "ожидалось YES или NO", "ожидалось A, B или C".
ShortText expected_words(std::initializer_list<const char*> words) {
    ShortText text = text_expected;
    int at = 0;
    for (const char* word : words) {
        if (at > 0) text = text + (at + 1 == static_cast<int>(words.size()) ? text_or : text_range_separator);
        text = text + outside_text(word);
        ++at;
    }
    return text;
}

}  // namespace

int read_keyword(TestStream& stream, ValueName name, std::initializer_list<const char*> words,
                 LetterCase letter_case) {
    if (words.size() > most_words) finish(verdict_checker_error, text_too_many_words);
    // The list of words is joined for a message only.
    if (!value_may_start(stream)) fail_missing(stream, name, expected_words(words));
    // The words still alike with the token taken so far, a bit each.
    std::uint64_t alive = words.size() == most_words ? ~std::uint64_t{0} : (std::uint64_t{1} << words.size()) - 1;
    Head head;
    std::int64_t position = 0;
    while (in_token(stream)) {
        unsigned char byte = folded(stream.current(), letter_case);
        int index = 0;
        for (const char* word : words) {
            std::uint64_t bit = std::uint64_t{1} << index++;
            // A word no longer alike may be shorter than the token so far.
            if ((alive & bit) == 0) continue;
            unsigned char expected = static_cast<unsigned char>(word[position]);
            // A word ends its life at its end, even against a zero byte.
            if (expected == 0 || folded(expected, letter_case) != byte) alive &= ~bit;
        }
        // Past every word, only the head is still wanted.
        if (alive == 0) break;
        take(stream, head);
        ++position;
    }
    int index = 0;
    for (const char* word : words) {
        if ((alive >> index & 1) != 0 && word[position] == 0) return index;
        ++index;
    }
    fail_malformed(stream, name, expected_words(words), head);
}
// runtime/readers/lenient_reading.cpp
// Lenient reading, the way of every program but the validators of the
// jury's test data (readers/reading_rules.h): the blanks before a value are
// skipped across lines, a line end is CR, LF or CR LF, and the end is the
// end wherever it comes. No place is kept and no constraint noted.

namespace runtime_detail {

const ReadingRules reading_rules{
    .skipped_before_value = &blank_chars,
    .skipped_within_line = &spaces_and_tabs,
    .skipped_before_line_end = &spaces_and_tabs,
    .blank = &spaces_and_tabs,
    .line_end = &line_break_chars,
    .end_ends_line = true,
    .token_end = &blank_chars,
    .line_text_end = &line_break_chars,
    .byte_26_is_end = true,
    .loosest_integer_form = integer_lenient,
    .blank_between_values = false,
};

void note_read_start(const TestStream&) {}

void take_line_end(TestStream& stream) { stream.to_next_line(); }

void skip_blanks_before_end(TestStream& stream) { stream.skip_over(blank_chars); }

void note_end_reached(const TestStream&) {}

void forget_read_place() {}

ReadLine last_read_line() { return ReadLine{}; }

void note_read_start_at(const TestStream&, ReadLine, std::int64_t) {}

void scan_real_in_form(TestStream& stream, int keep, RealScan& scan, const RealForm&) {
    scan_real_token(stream, keep, scan);
}

bool real_form_at_hand(const unsigned char*, const unsigned char*, bool, const RealForm&) { return true; }

ShortText expected_real_text(const RealForm&) { return text_expected_real; }

void check_real_form(const RealForm&) {}

void note_bounds(const char*, std::int64_t, std::int64_t, std::int64_t) {}

bool recording_constraints() { return false; }

void note_real_bounds(const char*, const Decimal&, const Decimal&, const Decimal&, bool) {}

}  // namespace runtime_detail
// runtime/readers/ranges.cpp
// The ranges of reals that the jury gives as texts, each parsed once: a
// validator that reads 10^7 values in one range would otherwise parse its
// ends 10^7 times, and spend more on them than on the values.
#include <cstring>


namespace runtime_detail {
namespace {

// Texts this long are kept; a longer one, which no jury writes for a range
// read in a loop, is parsed at each call.
constexpr std::size_t kept_text_capacity = 64;
constexpr int kept_ranges = 8;

struct KeptRange {
    char low_text[kept_text_capacity];
    char high_text[kept_text_capacity];
    RealRange range;
};

MadeLater<KeptRange> kept[kept_ranges];
int kept_count = 0;
// The slot found last, looked at first, and the slot the next new range takes.
int last_found = 0;
int next_slot = 0;
MadeLater<RealRange> unkept;

// The texts are a few bytes: compared here, without a call for each.
bool same_text(const char* kept_text, const char* text) {
    for (int i = 0;; ++i) {
        if (kept_text[i] != text[i]) return false;
        if (text[i] == 0) return true;
    }
}

bool kept_as(const KeptRange& slot, const char* low, const char* high) {
    return same_text(slot.low_text, low) && same_text(slot.high_text, high);
}

void parse_range(const char* low, const char* high, RealRange& into) {
    if (!parse_decimal(low, into.low)) finish(verdict_checker_error, text_bad_range + outside_text(low));
    if (!parse_decimal(high, into.high)) finish(verdict_checker_error, text_bad_range + outside_text(high));
    if (compare_values(into.low, into.high) > 0) {
        finish(verdict_checker_error, text_bad_range + outside_text(low) + text_range_separator + outside_text(high));
    }
    into.short_ends = short_real_from(into.low, into.short_low) && short_real_from(into.high, into.short_high);
}

}  // namespace

const RealRange& kept_range(const char* low, const char* high) {
    if (kept_count > 0 && kept_as(kept[last_found].value, low, high)) return kept[last_found].value.range;
    for (int i = 0; i < kept_count; ++i) {
        if (kept_as(kept[i].value, low, high)) {
            last_found = i;
            return kept[i].value.range;
        }
    }
    if (std::strlen(low) >= kept_text_capacity || std::strlen(high) >= kept_text_capacity) {
        RealRange& range = unkept.make();
        parse_range(low, high, range);
        return range;
    }
    KeptRange& slot = kept[next_slot].make();
    parse_range(low, high, slot.range);
    std::strcpy(slot.low_text, low);
    std::strcpy(slot.high_text, high);
    last_found = next_slot;
    next_slot = (next_slot + 1) % kept_ranges;
    if (kept_count < kept_ranges) ++kept_count;
    return slot.range;
}

}  // namespace runtime_detail
// runtime/readers/reals.cpp
// The readers of reals: an output's real against an answer's within a
// tolerance, with a way at hand for short reals in the streams' spans, and a
// real read as the nearest double, in a range or not.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

// runtime/reals/interval.h
// The interval a tolerance allows around an answer's real, how many of an
// output's digits decide against it, and a value's text for a message.

#include <cstdint>


namespace runtime_detail {

// The interval [low, high] of the values within `tolerance` of `answer`, and
// the bound on the distance (the larger of the absolute bound and the
// relative bound times |answer|); false when the exact interval spans more
// places than a Decimal holds, or an end leaves no room for the digit that
// decides against it.
bool tolerance_interval(const Decimal& answer, const Tolerance& tolerance, Decimal& bound, Decimal& low,
                        Decimal& high);

// An upper bound on the digits of either end of the interval [a - bound,
// a + bound], plus one, from the places of the answer and of the
// tolerance's bounds alone: the output's prefix cut after that many digits
// decides. Decimal::capacity when it is past that.
int interval_digits(const Decimal& a, const Tolerance& tolerance);

// A value for a message: "0", or its first digits in scientific form, such as
// "1.25e-7", and "..." when more digits follow.
ShortText real_value_text(const Decimal& value);

// The end of a message on an output's value `output` (`output_more`: digits
// other than zero follow those held) outside `tolerance` of the answer's:
// the difference, then the tolerance as the jury or the flags gave it
// ("1e-6"; "1e-3 и 1e-6", absolute and relative, when they differ), and the
// bound on the difference that tolerance_interval found for this answer
// where that is another value: ", разность 2e-6 больше допуска 1e-6 (для
// этого ответа 1.5e-6)". Without the difference where the output's value is
// not held whole or the exact difference does not fit.
ShortText difference_text(const Decimal& output, bool output_more, const Decimal& answer,
                          const Tolerance& tolerance, const Decimal& bound);

}  // namespace runtime_detail

using namespace runtime_detail;

namespace {

// The bytes of a real, from a stream or from a text.
struct StreamSource {
    TestStream& stream;
    bool in_token() const { return runtime_detail::in_token(stream); }
    unsigned char current() const { return stream.current(); }
    void take(Head& head) { runtime_detail::take(stream, head); }
};

struct TextSource {
    const char* at;
    bool in_token() const { return *at != 0 && !blank_chars.contains(static_cast<unsigned char>(*at)); }
    unsigned char current() const { return static_cast<unsigned char>(*at); }
    void take(Head& head) { head.put(static_cast<unsigned char>(*at++)); }
};

// Takes a real's token, keeping its first `keep` significant digits.
template <typename Source>
void scan_real(Source& source, int keep, RealScan& scan) {
    start_real(scan.scanner, keep);
    while (source.in_token() && scan.scanner.state != RealScanner::malformed) {
        feed_real(scan.scanner, source.current());
        source.take(scan.head);
    }
    scan.malformed = !end_real(scan.scanner);
}

}  // namespace

void runtime_detail::read_real_scan(TestStream& stream, const ValueName& name, int keep, RealScan& scan,
                                    const RealForm& form) {
    check_real_form(form);
    start_value(stream, name, text_expected_real);
    scan_real_in_form(stream, keep, scan, form);
    if (scan.malformed) fail_malformed(stream, name, expected_real_text(form), scan.head);
}

namespace {

// The answer's real, kept exactly.
void read_exact_real(TestStream& stream, const ValueName& name, RealScan& scan) {
    read_real_scan(stream, name, Decimal::capacity, scan);
    if (scan.scanner.more || !exponent_in_limit(scan.value)) {
        stream.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
}

// A value past the largest double is an infinity, one below the least a
// zero, of its sign.
double beyond_doubles(bool above, bool negative) {
    double magnitude = above ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

// Correct rounding can depend on the 768th significant digit; past the
// digits kept, a 1 stands for the digits that are not all zeros, which moves
// the value off a tie exactly as they do.
constexpr int double_digits = 800;

// The way at hand of the usual case, in the spans: both reals short and whole
// there, and the output's value surely within the tolerance. Both are then
// taken; otherwise nothing but blanks is.
bool close_at_hand(TestStream& output, TestStream& answer, const Tolerance& tolerance) {
    start_value_at_hand(answer);
    start_value_at_hand(output);
    return take_close_pair(output, answer, blank_chars, short_tolerance(tolerance));
}

// Whether the output's next real is within the tolerance of the answer's.
bool within(TestStream& output, TestStream& answer, const ValueName& name, const Tolerance& tolerance,
            RealScan& output_scan, RealScan& answer_scan) {
    if (close_at_hand(output, answer, tolerance)) return true;
    read_exact_real(answer, name, answer_scan);
    const Decimal& a = answer_scan.value;
    // Where the ends surely fit, the output is read first, and a value equal
    // to the answer needs no bound computed.
    int keep = interval_digits(a, tolerance);
    bool read = keep < Decimal::capacity;
    if (read) {
        read_real_scan(output, name, keep, output_scan);
        if (!output_scan.scanner.more && compare_values(output_scan.value, a) == 0) return true;
    }
    Decimal low;
    Decimal high;
    interval_around(answer, name, a, tolerance, low, high);
    if (!read) read_real_scan(output, name, std::max(low.count, high.count) + 1, output_scan);
    return within_bounds(output_scan.value, output_scan.scanner.more, low, high);
}

// The double nearest to the short real `real` whose token is [token, end),
// as nearest_double gives it. Where its digits and the power of ten are
// both doubles exactly, one product or quotient is that double (IEEE
// arithmetic rounds each operation correctly); otherwise the token is
// parsed, which rounds correctly too.
double short_real_double(const unsigned char* token, const unsigned char* end, const ShortReal& real) {
    static constexpr double exact_powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::int64_t most_exact_power = 22;
    constexpr std::uint64_t exact_digits = std::uint64_t{1} << 53;
    const bool negative = *token == '-';
    if (real.digits <= exact_digits && real.exponent >= -most_exact_power && real.exponent <= most_exact_power) {
        double magnitude = static_cast<double>(real.digits);
        magnitude = real.exponent >= 0 ? magnitude * exact_powers[real.exponent] : magnitude / exact_powers[-real.exponent];
        return negative ? -magnitude : magnitude;
    }
    const char* first = reinterpret_cast<const char*>(token + (*token == '+' ? 1 : 0));
    double value = 0;
    std::from_chars_result parsed =
        std::from_chars(first, reinterpret_cast<const char*>(end), value, std::chars_format::general);
    return parsed.ec == std::errc::result_out_of_range ? beyond_doubles(real.exponent > 0, negative) : value;
}

// The way at hand of read_real, in the span: a short real in the form asked
// for, followed by a blank there and within the range where one is given,
// is taken and its double given; otherwise nothing but blanks is, and the
// exact way reads the real and says what is wrong with it.
bool real_at_hand(TestStream& stream, const RealForm& form, const RealRange* range, double& value) {
    start_value_at_hand(stream);
    SpanAtHand span;
    if (!span_at_hand(stream, span)) return false;
    ShortReal real;
    const unsigned char* end = read_short_real(span, blank_chars, real);
    if (end == nullptr || !real_form_at_hand(span.at, end, real.digits != 0, form)) return false;
    if (range != nullptr && (!range->short_ends || !short_in_range(real, range->short_low, range->short_high))) return false;
    value = short_real_double(span.at, end, real);
    move_within_span(stream, end);
    return true;
}

}  // namespace

void runtime_detail::scan_real_token(TestStream& stream, int keep, RealScan& scan) {
    StreamSource source{stream};
    scan_real(source, keep, scan);
}

bool runtime_detail::parse_decimal(const char* text, Decimal& into) {
    TextSource source{text};
    RealScan scan;
    scan_real(source, Decimal::capacity - 1, scan);
    if (scan.malformed || *source.at != 0 || scan.scanner.more || !exponent_in_limit(scan.value)) return false;
    assign(into, scan.value);
    return true;
}

void runtime_detail::interval_around(TestStream& answer, const ValueName& name, const Decimal& a,
                                     const Tolerance& tolerance, Decimal& low, Decimal& high) {
    Decimal bound;
    if (!tolerance_interval(a, tolerance, bound, low, high)) {
        answer.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
}

double runtime_detail::nearest_double(const Decimal& value, bool more, bool negative) {
    constexpr std::int64_t exponent_clamp = 1000;
    // A Decimal's zero has no sign; the zero written keeps its own.
    if (value.count == 0) return negative ? -0.0 : 0.0;
    char text[double_digits + 40];
    char* at = text;
    if (value.negative) *at++ = '-';
    *at++ = '0';
    *at++ = '.';
    int written = std::min(value.count, double_digits);
    for (int i = 0; i < written; ++i) *at++ = static_cast<char>('0' + value.digits[i]);
    // The last digit kept is never a zero: past the written ones, some are not.
    if (more || written < value.count) *at++ = '1';
    *at++ = 'e';
    std::int64_t exponent = std::clamp(value.exponent, -exponent_clamp, exponent_clamp);
    at = std::to_chars(at, text + sizeof text, exponent).ptr;
    double result = 0;
    std::from_chars_result parsed = std::from_chars(text, at, result, std::chars_format::general);
    return parsed.ec == std::errc::result_out_of_range ? beyond_doubles(value.exponent > 0, value.negative) : result;
}

ShortText runtime_detail::beyond_tolerance(const Decimal& output, bool output_more, const Decimal& answer,
                                          const Tolerance& tolerance) {
    // Only a wrong answer comes here, whose answer's interval was found.
    static Decimal bound;
    static Decimal low;
    static Decimal high;
    tolerance_interval(answer, tolerance, bound, low, high);
    return difference_text(output, output_more, answer, tolerance, bound);
}

bool runtime_detail::parse_bound(const char* text, Decimal& into) { return parse_decimal(text, into) && !into.negative; }

Tolerance tolerance(const char* absolute, const char* relative) {
    Tolerance result;
    result.has_absolute = absolute != nullptr;
    result.has_relative = relative != nullptr;
    if (result.has_absolute && !parse_bound(absolute, result.absolute)) {
        finish(verdict_checker_error, text_bad_tolerance + outside_text(absolute));
    }
    if (result.has_relative && !parse_bound(relative, result.relative)) {
        finish(verdict_checker_error, text_bad_tolerance + outside_text(relative));
    }
    return result;
}

bool real_within(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance) {
    RealScan output_scan;
    RealScan answer_scan;
    return within(output, answer, name, tolerance, output_scan, answer_scan);
}

void expect_close_real(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance) {
    RealScan output_scan;
    RealScan answer_scan;
    if (!within(output, answer, name, tolerance, output_scan, answer_scan)) {
        fail_differ(name, quoted(output_scan.head), quoted(answer_scan.head),
                    beyond_tolerance(output_scan.value, output_scan.scanner.more, answer_scan.value, tolerance));
    }
}

// The way at hand needs no check of the form: one that allows no number of
// decimals keeps no token, and the exact way reports it.
double read_real(TestStream& stream, ValueName name, RealForm form) {
    double at_hand = 0;
    if (real_at_hand(stream, form, nullptr, at_hand)) return at_hand;
    RealScan scan;
    read_real_scan(stream, name, double_digits, scan, form);
    return nearest_double(scan.value, scan.scanner.more, scan.scanner.negative);
}

double read_real(TestStream& stream, ValueName name, const char* low, const char* high, RealForm form) {
    const RealRange& range = kept_range(low, high);
    // A constraints file shows the extreme values exactly.
    const bool noting = recording_constraints();
    double at_hand = 0;
    if (!noting && real_at_hand(stream, form, &range, at_hand)) return at_hand;
    RealScan scan;
    const int keep = noting ? Decimal::capacity : std::max({double_digits, range.low.count + 1, range.high.count + 1});
    read_real_scan(stream, name, keep, scan, form);
    if (!within_bounds(scan.value, scan.scanner.more, range.low, range.high)) {
        fail_out_of_range(stream, name, quoted(scan.head), outside_text(low), outside_text(high));
    }
    if (noting) note_real_bounds(name.name, range.low, range.high, scan.value, scan.scanner.more);
    return nearest_double(scan.value, scan.scanner.more, scan.scanner.negative);
}
// runtime/readers/tokens.cpp
// The readers of tokens and lines of any length, and of the layout between
// values.
#include <cstring>

// runtime/streams/lockstep.h
// The one loop that compares two runs of bytes as they stream, whatever
// their lengths: the readers' tokens and lines and the token comparison's
// tokens and whitespace. What differs between them is
// a rule: which bytes a run holds, when two bytes are the same, and what is
// done with each byte taken.

#include <algorithm>
#include <cstdint>


namespace runtime_detail {

// What the loop found: the heads of both runs, for a message, and the number
// of the first byte where they differ (from 1), 0 when they do not.
struct Lockstep {
    Head output;
    Head answer;
    std::int64_t differ_at = 0;
};

// A rule has
//   bool in_run(unsigned char byte): whether the byte belongs to a run;
//   bool bytes_match(unsigned char output_byte, unsigned char answer_byte);
//   void took_output(unsigned char byte), void took_answer(unsigned char byte):
//     seen before the byte is taken;
//   bool keep_on(): whether to go on taking once the runs differ and the
//     heads are full (a scanner of the bytes may still need them);
//   bool quiet(): whether took_output and took_answer do nothing, so that
//     alike bytes past the heads may be taken without them.
// The readers' rule: a run ends at a byte of `stop`, its bytes compared as
// they are. The set is part of the rule's type: the rule holds nothing, and
// the loop of each set is compiled for it.
template <const CharSet& stop>
struct RunUntil {
    bool in_run(unsigned char byte) const { return !stop.contains(byte); }
    bool bytes_match(unsigned char output_byte, unsigned char answer_byte) const { return output_byte == answer_byte; }
    void took_output(unsigned char) {}
    void took_answer(unsigned char) {}
    bool keep_on() const { return false; }
    bool quiet() const { return true; }
};

// Past the full heads of two runs alike so far, takes the bytes at hand in
// both spans that are still alike, each of the run and the same as the rule
// says: a byte of each at a time, as the loop below would, up to one whose
// next is a 0 or a 26 (the stream's own step takes those) or the last of a
// span. Returns how many it took.
template <typename Rule>
std::int64_t take_alike_at_hand(TestStream& output, TestStream& answer, const Rule& rule) {
    SpanAtHand o;
    SpanAtHand a;
    if (!span_at_hand(output, o) || !span_at_hand(answer, a)) return 0;
    std::int64_t last = std::min(o.end - o.at, a.end - a.at) - 1;
    std::int64_t i = 0;
    while (i < last) {
        unsigned char x = o.at[i];
        unsigned char y = a.at[i];
        unsigned char next_x = o.at[i + 1];
        unsigned char next_y = a.at[i + 1];
        if (!rule.in_run(x) || !rule.in_run(y) || !rule.bytes_match(x, y) || next_x == 0 || next_x == end_marker ||
            next_y == 0 || next_y == end_marker) {
            break;
        }
        ++i;
    }
    if (i > 0) {
        move_within_span(output, o.at + i);
        move_within_span(answer, a.at + i);
    }
    return i;
}

// Takes the runs both streams are at, in lockstep, up to the end of the
// longer one, or once they differ up to the end of the heads. The heads are
// kept in locals while the loop runs: a stream's byte stored anywhere else
// might alias them, and they would be read again at every byte.
template <typename Rule>
Lockstep compare_in_lockstep(TestStream& output, TestStream& answer, Rule rule) {
    Head output_head;
    Head answer_head;
    std::int64_t differ_at = 0;
    std::int64_t position = 0;
    while (true) {
        bool output_in = !output.at_end() && rule.in_run(output.current());
        bool answer_in = !answer.at_end() && rule.in_run(answer.current());
        if (!output_in && !answer_in) break;
        if (differ_at == 0 && (output_in != answer_in || !rule.bytes_match(output.current(), answer.current()))) {
            differ_at = position + 1;
        }
        // Once they differ, the heads are all a message needs.
        if (differ_at != 0 && position >= Head::capacity && !rule.keep_on()) {
            output_head.more = output_in;
            answer_head.more = answer_in;
            break;
        }
        // A long run alike is taken a span at a time: past the heads, only
        // its length counts, and that the heads have more.
        if (differ_at == 0 && position >= Head::capacity && rule.quiet()) {
            std::int64_t alike = take_alike_at_hand(output, answer, rule);
            if (alike > 0) {
                output_head.more = true;
                answer_head.more = true;
                position += alike;
                continue;
            }
        }
        if (output_in) {
            rule.took_output(output.current());
            take(output, output_head);
        }
        if (answer_in) {
            rule.took_answer(answer.current());
            take(answer, answer_head);
        }
        ++position;
    }
    return Lockstep{output_head, answer_head, differ_at};
}

}  // namespace runtime_detail

using namespace runtime_detail;

namespace {


template <const CharSet& stop>
void compare_runs(TestStream& output, TestStream& answer, const ValueName& name) {
    Lockstep found = compare_in_lockstep(output, answer, RunUntil<stop>{});
    if (found.differ_at != 0) {
        fail_differ(name, quoted(found.output), quoted(found.answer), text_first_difference + decimal_text(found.differ_at));
    }
}

// The run up to a byte of `stop` into `into`, at most `capacity` bytes; a
// longer one ends the run naming the bound. In strict reading every control
// byte is in `stop`: what reads next finds it where it expects a blank or a
// line end, and names its place.
std::int64_t read_run(TestStream& stream, const ValueName& name, unsigned char* into, std::int64_t capacity,
                      const CharSet& stop, const ShortText& too_long) {
    Head head;
    std::int64_t length = 0;
    while (!stream.at_end() && !stop.contains(stream.current())) {
        if (length == capacity) {
            fill_head(stream, head, stop);
            stream.report_failure(verdict_presentation_error, label(name) + too_long + decimal_text(capacity) +
                                                                  text_bytes + text_name_end + quoted(head));
        }
        if (head.length < Head::capacity) head.put(stream.current());
        into[length++] = next_byte(stream);
    }
    return length;
}

static_assert(sizeof TextCursor{}.head == Head::capacity, "a cursor keeps a message's head");

const CharSet& cursor_stop(const TextCursor& cursor) { return cursor.line ? line_break_chars : blank_chars; }

}  // namespace

// ---- Tokens and lines ----

void expect_same_token(TestStream& output, TestStream& answer, ValueName name) {
    start_value(answer, name, text_expected_token);
    start_value(output, name, text_expected_token);
    compare_runs<blank_chars>(output, answer, name);
}

void expect_same_line(TestStream& output, TestStream& answer, ValueName name) {
    compare_runs<line_break_chars>(output, answer, name);
    output.to_next_line();
    answer.to_next_line();
}

bool operator==(const LongText& text, const char* string) {
    std::size_t length = std::strlen(string);
    return length == static_cast<std::size_t>(text.length) && std::memcmp(text.bytes, string, length) == 0;
}

void read_token(TestStream& stream, ValueName name, LongText& into) {
    into.length = static_cast<int>(read_token(stream, name, into.bytes, LongText::capacity));
}

namespace {

// A line's bytes, and then its end, taken as expect_line_end takes one:
// between the two a check of the line still has the place where it began.
std::int64_t read_line_bytes(TestStream& stream, const ValueName& name, unsigned char* into, std::int64_t capacity) {
    note_read_start(stream);
    return read_run(stream, name, into, capacity, *reading_rules.line_text_end, text_long_line);
}
void end_line(TestStream& stream) { expect_line_end(stream, blanks_refused); }

}  // namespace

void read_line(TestStream& stream, ValueName name, LongText& into) {
    into.length = static_cast<int>(read_line(stream, name, into.bytes, LongText::capacity));
}

std::int64_t read_token(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity) {
    start_value(stream, name, text_expected_token);
    return read_run(stream, name, into, capacity, *reading_rules.token_end, text_long_token);
}

std::int64_t read_line(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity) {
    std::int64_t length = read_line_bytes(stream, name, into, capacity);
    end_line(stream);
    return length;
}

namespace {

// A text read whole, within the jury's length bounds and of its bytes.
void expect_fits(TestStream& stream, const ValueName& name, const LongText& text, int min_length, int max_length,
                 const CharSet* allowed, const ShortText& expected) {
    bool fits = text.length >= min_length && text.length <= max_length;
    for (int i = 0; fits && allowed != nullptr && i < text.length; ++i) fits = allowed->contains(text.bytes[i]);
    if (fits) return;
    Head head;
    for (int i = 0; i < text.length; ++i) head.put(text.bytes[i]);
    ShortText bounds = text_length_from + decimal_text(min_length) + text_length_to + decimal_text(max_length);
    if (allowed != nullptr) bounds = bounds + text_allowed_bytes;
    stream.report_failure(verdict_presentation_error,
                          label(name) + expected + bounds + text_closing_parenthesis + text_instead + quoted(head));
}

}  // namespace

void read_token(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
                const CharSet* allowed) {
    read_token(stream, name, into);
    expect_fits(stream, name, into, min_length, max_length, allowed, text_expected_token);
}

void read_line(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
               const CharSet* allowed) {
    into.length = static_cast<int>(read_line_bytes(stream, name, into.bytes, LongText::capacity));
    expect_fits(stream, name, into, min_length, max_length, allowed, text_expected_line);
    end_line(stream);
}

// ---- A token or line a byte at a time ----

TextCursor start_token(TestStream& stream, ValueName name) {
    start_value(stream, name, text_expected_token);
    return TextCursor{};
}

TextCursor start_line(TestStream& stream) {
    note_read_start(stream);
    TextCursor cursor;
    cursor.line = true;
    return cursor;
}

bool next_text_byte(TestStream& stream, TextCursor& cursor, unsigned char& byte) {
    if (stream.at_end() || cursor_stop(cursor).contains(stream.current())) {
        if (cursor.line) end_line(stream);
        return false;
    }
    if (cursor.head_length < Head::capacity) cursor.head[cursor.head_length++] = stream.current();
    ++cursor.position;
    byte = next_byte(stream);
    return true;
}

void fail_text(TestStream& stream, ValueName name, TextCursor& cursor, VerdictCode code, const ShortText& why) {
    Head head;
    for (int i = 0; i < cursor.head_length; ++i) head.put(cursor.head[i]);
    fill_head(stream, head, cursor_stop(cursor));
    if (cursor.position > cursor.head_length) head.more = true;
    stream.report_failure(code, label(name) + why + text_at_byte + decimal_text(cursor.position) + text_name_end +
                                    quoted(head));
}

// ---- A token against the answer's, a byte at a time ----

void runtime_detail::compare_output_byte(TestStream& answer, TokenComparison& comparison, std::int64_t position,
                                         unsigned char byte) {
    unsigned char expected = 0;
    comparison.answer_left = comparison.answer_left && next_text_byte(answer, comparison.answer, expected);
    TokenOrder& order = comparison.order;
    if (order.order != 0 || (comparison.answer_left && byte == expected)) return;
    order.order = !comparison.answer_left || byte > expected ? 1 : -1;
    order.differs_at = position;
}

TokenOrder runtime_detail::end_token_comparison(TestStream& answer, TokenComparison& comparison,
                                                std::int64_t output_length) {
    // The rest of the answer's token, for its length.
    unsigned char rest = 0;
    while (comparison.answer_left && next_text_byte(answer, comparison.answer, rest)) {
    }
    TokenOrder order = comparison.order;
    if (order.order == 0 && comparison.answer.position > output_length) {
        order.order = -1;
        order.differs_at = output_length + 1;
    }
    order.length = output_length;
    order.answer_length = comparison.answer.position;
    return order;
}

// ---- Layout ----

// The layout is taken as the rules of reading say: in strict reading
// exactly as written, a blank one space, a line end one line feed (the end
// is none), and nothing skipped.
bool at_line_end(TestStream& stream) {
    stream.skip_over(*reading_rules.skipped_before_line_end);
    return stream.at_end() || reading_rules.line_end->contains(stream.current());
}

void expect_blank(TestStream& stream) {
    note_read_start(stream);
    if (!stream.at_end() && reading_rules.blank->contains(stream.current())) {
        stream.advance();
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_blank + text_instead + found_here(stream));
}

void expect_line_end(TestStream& stream, BlanksBefore blanks) {
    note_read_start(stream);
    if (blanks == blanks_allowed) stream.skip_over(spaces_and_tabs);
    if (stream.at_end() && reading_rules.end_ends_line) return;
    if (!stream.at_end() && reading_rules.line_end->contains(stream.current())) {
        take_line_end(stream);
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_line_end + text_instead + found_here(stream));
}

void expect_end(TestStream& stream, BlanksBefore blanks) {
    note_read_start(stream);
    if (blanks == blanks_allowed) skip_blanks_before_end(stream);
    if (stream.at_end() && (reading_rules.byte_26_is_end || !ended_at_byte_26(stream))) {
        note_end_reached(stream);
        return;
    }
    stream.report_failure(verdict_presentation_error, text_expected_end + text_instead + found_here(stream));
}
// runtime/readers/value_checks.cpp

#include <algorithm>
#include <vector>


using namespace runtime_detail;

namespace {

constexpr ShortText text_equals = cp866(" = ");

// "a[3] = 7", the value numbered from 1.
ShortText named_value(const ValueName& name, std::int64_t index, std::int64_t value) {
    ShortText text = label(ValueName{name.name, index + 1});
    text.length -= 2;  // the label's ": "
    return text + text_equals + decimal_text(value);
}

[[noreturn]] void fail_values(const ShortText& message) {
    forget_read_place();
    finish(verdict_wrong_answer, message);
}

// Whether `next` may follow `previous` in `order`, and what is said if not.
bool in_order(std::int64_t previous, std::int64_t next, Order order, ShortText& relation) {
    switch (order) {
        case order_ascending: relation = text_less; return next >= previous;
        case order_strictly_ascending: relation = text_not_greater; return next > previous;
        case order_descending: relation = text_greater; return next <= previous;
        case order_strictly_descending: relation = text_not_less; return next < previous;
    }
    return true;
}

}  // namespace

void expect_sorted(const std::int64_t* values, std::int64_t count, ValueName name, Order order) {
    ShortText relation;
    for (std::int64_t i = 1; i < count; ++i) {
        if (!in_order(values[i - 1], values[i], order, relation)) {
            fail_values(named_value(name, i, values[i]) + relation + named_value(name, i - 1, values[i - 1]));
        }
    }
}

void expect_distinct(const std::int64_t* values, std::int64_t count, ValueName name) {
    std::vector<std::int64_t> order(static_cast<std::size_t>(count > 0 ? count : 0));
    for (std::int64_t i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    std::sort(order.begin(), order.end(), [&](std::int64_t x, std::int64_t y) {
        return values[x] != values[y] ? values[x] < values[y] : x < y;
    });
    // Among the runs of equal values, each in the order read, the one whose
    // second value comes first.
    std::int64_t first = -1;
    std::int64_t second = -1;
    for (std::size_t i = 1; i < order.size(); ++i) {
        bool starts_run = values[order[i]] == values[order[i - 1]] && (i == 1 || values[order[i - 1]] != values[order[i - 2]]);
        if (starts_run && (second < 0 || order[i] < second)) {
            first = order[i - 1];
            second = order[i];
        }
    }
    if (second >= 0) fail_values(named_value(name, second, values[second]) + text_same_as +
                                 named_value(name, first, values[first]));
}

void expect_one_of(std::int64_t value, std::initializer_list<std::int64_t> allowed, ValueName name) {
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
    ShortText text = label(name) + decimal_text(value) + text_not_allowed;
    fail_values(text);
}
// runtime/readers/values.cpp
// Values read first and judged after: an integer or a real kept exactly as
// it was written, then compared, tested against a tolerance or a range with
// the pieces that the one-call readers judge with.
#include <algorithm>
#include <cstdint>


using namespace runtime_detail;

namespace {

// Whether an integer's token, a real to the scanner, is in the form asked
// for: digits and an optional "-", without leading zeros when strict. The
// head holds the first bytes, enough for the sign and two digits.
bool integer_form(const RealScan& scan, IntegerForm form) {
    const Head& head = scan.head;
    if (scan.scanner.state != RealScanner::in_integer || head.bytes[0] == '+') return false;
    int first_digit = head.bytes[0] == '-' ? 1 : 0;
    bool leading_zero = head.bytes[first_digit] == '0' && (head.length > first_digit + 1 || first_digit == 1);
    return form == integer_lenient || !leading_zero;
}

// Keeps the scanned value; one of the jury's files must be kept whole, with
// room for the digit that decides a comparison against it.
void keep_value(TestStream& stream, std::int64_t start, const ValueName& name, RealScan& scan, NumberValue& into) {
    bool cut = scan.scanner.more;
    bool whole = !cut && scan.value.count < Decimal::capacity && exponent_in_limit(scan.value);
    if (stream.role() != role_output && !whole) {
        stream.report_failure(verdict_checker_error, label(name) + text_long_number);
    }
    into.stream = &stream;
    into.start = start;
    // Strict reading has just noted where the value began.
    const ReadLine line = last_read_line();
    into.line = line.line;
    into.line_start = line.line_start;
    into.name = name;
    into.cut = cut;
    into.negative = scan.scanner.negative;
    into.quoted = quoted(scan.head);
    assign(into.value, scan.value);
    const bool integer_text = scan.scanner.state == RealScanner::in_integer;
    into.signed_text = scan.head.bytes[0] == '-' || scan.head.bytes[0] == '+';
    into.leading_zeros = integer_text ? scan.scanner.integer_zeros : -1;
}

// The number of the first byte at which the texts of two integers that
// differ part, as expect_same_integer gives it; 0 when one is another text,
// or a cut one parts past the digits it keeps.
std::int64_t first_differing_byte(const NumberValue& output, const NumberValue& answer) {
    if (output.leading_zeros < 0 || answer.leading_zeros < 0) return 0;
    if (output.signed_text != answer.signed_text || output.negative != answer.negative) return 1;
    const std::int64_t lead = (output.signed_text ? 1 : 0) + std::min(output.leading_zeros, answer.leading_zeros);
    if (output.leading_zeros != answer.leading_zeros) return lead + 1;
    const Decimal& o = output.value;
    const Decimal& a = answer.value;
    // An integer's text holds its digits, then the zeros up to its places.
    const std::int64_t places = std::min(o.count == 0 ? 0 : o.exponent, a.count == 0 ? 0 : a.exponent);
    for (std::int64_t i = 0; i < places; ++i) {
        if ((i >= o.count && output.cut) || (i >= a.count && answer.cut)) return 0;
        if ((i < o.count ? o.digits[i] : 0) != (i < a.count ? a.digits[i] : 0)) return lead + i + 1;
    }
    return lead + places + 1;
}

// A value outside a range fails at the place where it was read, not at the
// last read's.
[[noreturn]] void fail_value_out_of_range(const NumberValue& value, const ShortText& low, const ShortText& high) {
    note_read_start_at(*value.stream, ReadLine{value.line, value.line_start}, value.start);
    fail_out_of_range(*value.stream, value.name, value.quoted, low, high);
}

// The decimal text of the jury's, a checker error when it is no real.
void jury_number(const char* text, Decimal& into) {
    if (!parse_decimal(text, into)) finish(verdict_checker_error, text_bad_number + outside_text(text));
}

}  // namespace

void read_integer_value(TestStream& stream, ValueName name, NumberValue& into, IntegerForm form) {
    const std::int64_t start = current_offset(stream);
    start_value(stream, name, text_expected_integer);
    RealScan scan;
    scan_real_token(stream, Decimal::capacity, scan);
    if (scan.malformed || !integer_form(scan, form)) fail_malformed(stream, name, text_expected_integer, scan.head);
    keep_value(stream, start, name, scan, into);
}

void read_real_value(TestStream& stream, ValueName name, NumberValue& into, RealForm form) {
    const std::int64_t start = current_offset(stream);
    RealScan scan;
    read_real_scan(stream, name, Decimal::capacity, scan, form);
    keep_value(stream, start, name, scan, into);
}

bool value_is(const NumberValue& value, long long number) {
    ShortText digits = decimal_text(number);
    char text[ShortText::capacity + 1];
    for (int i = 0; i < digits.length; ++i) text[i] = static_cast<char>(digits.bytes[i]);
    text[digits.length] = 0;
    return value_is(value, text);
}

bool value_is(const NumberValue& value, const char* number) {
    Decimal wanted;
    jury_number(number, wanted);
    return !value.cut && compare_values(value.value, wanted) == 0;
}

int compare_value(const NumberValue& output, const NumberValue& answer) {
    if (!output.cut && !answer.cut) return compare_values(output.value, answer.value);
    // A cut value is compared with one that has fewer digits than it keeps.
    if (output.cut && !answer.cut && answer.value.count < Decimal::capacity) {
        return compare_prefix(output.value, true, answer.value);
    }
    if (answer.cut && !output.cut && output.value.count < Decimal::capacity) {
        return -compare_prefix(answer.value, true, output.value);
    }
    answer.stream->report_failure(verdict_checker_error, label(answer.name) + text_long_number);
}

void expect_same_value(const NumberValue& output, const NumberValue& answer) {
    if (compare_value(output, answer) == 0) return;
    // Where the quotes show it, they say it; past them, the place says it.
    const std::int64_t differ_at = first_differing_byte(output, answer);
    ShortText place = differ_at > Head::capacity ? text_first_difference + decimal_text(differ_at) : ShortText{};
    fail_differ(output.name, output.quoted, answer.quoted, place);
}

bool value_within(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance) {
    if (answer.cut) answer.stream->report_failure(verdict_checker_error, label(answer.name) + text_long_number);
    Decimal low;
    Decimal high;
    interval_around(*answer.stream, answer.name, answer.value, tolerance, low, high);
    return within_bounds(output.value, output.cut, low, high);
}

void expect_close_value(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance) {
    if (!value_within(output, answer, tolerance)) {
        fail_differ(output.name, output.quoted, answer.quoted,
                    beyond_tolerance(output.value, output.cut, answer.value, tolerance));
    }
}

void expect_value_in_range(const NumberValue& value, const char* low, const char* high) {
    const RealRange& range = kept_range(low, high);
    if (!within_bounds(value.value, value.cut, range.low, range.high)) {
        fail_value_out_of_range(value, outside_text(low), outside_text(high));
    }
}

std::int64_t value_integer(const NumberValue& value, std::int64_t low, std::int64_t high) {
    check_integer_range(*value.stream, value.start, low, high);
    const Decimal& v = value.value;
    // A whole number of at most 19 places (a cut one has more), below 10^19
    // and so within 64 unsigned bits: its digits, then its exponent's zeros.
    bool whole = v.exponent >= v.count && v.exponent <= 19;
    std::uint64_t magnitude = 0;
    for (std::int64_t place = 0; whole && place < v.exponent; ++place) {
        magnitude = magnitude * 10 + (place < v.count ? v.digits[place] : 0);
    }
    std::uint64_t limit = v.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::int64_t number = static_cast<std::int64_t>(v.negative ? 0 - magnitude : magnitude);
    if (!whole || magnitude > limit || number < low || number > high) {
        fail_value_out_of_range(value, decimal_text(low), decimal_text(high));
    }
    return number;
}

std::int64_t read_integer_or(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                             std::int64_t other, IntegerForm form) {
    // Read whole first, since "-1" and "-12" are told apart only at the end.
    static NumberValue value;
    read_integer_value(stream, name, value, form);
    if (value_is(value, other)) return other;
    return value_integer(value, low, high);
}

double value_double(const NumberValue& value) { return nearest_double(value.value, value.cut, value.negative); }
// runtime/readers/verdict_extras.cpp

#include <cstdint>


namespace runtime_detail {

TeamMessage team_message;
bool score_as_fraction = false;

ShortText fraction_text(long long points, long long maximum) {
    if (points == 0 || points == maximum) return decimal_text(points == 0 ? 0 : 1);
    ShortText text = decimal_text(0);
    append(text, '.', false);
    const auto m = static_cast<std::uint64_t>(maximum);
    auto remainder = static_cast<std::uint64_t>(points);
    // Each digit is how often ten remainders pass the maximum: added one at
    // a time, so that nothing beyond 64 bits is needed for any maximum.
    for (int significant = 0; significant < 18 && remainder != 0;) {
        std::uint64_t next = 0;
        unsigned char digit = 0;
        for (int i = 0; i < 10; ++i) {
            if (next >= m - remainder) {
                next -= m - remainder;
                ++digit;
            } else {
                next += remainder;
            }
        }
        append(text, static_cast<unsigned char>('0' + digit), false);
        if (digit != 0 || significant != 0) ++significant;
        remainder = next;
    }
    while (text.bytes[text.length - 1] == '0') --text.length;
    return text;
}

}  // namespace runtime_detail

void tell_team(const Comment& message) { runtime_detail::team_message = runtime_detail::TeamMessage{true, message}; }

void finish_with_fraction(long long points, long long maximum, const Comment& comment) {
    runtime_detail::score_as_fraction = true;
    finish_with_score(points, maximum, comment);
}
// runtime/reals/decimal.cpp

#include <algorithm>

namespace runtime_detail {
namespace {

// Digits worked on in a wider type, index 0 at place `top_exponent` - 1 and
// each next one place lower, already free of carries. Strips the zeros at
// both ends into `into`; false when what is left is longer than a Decimal.
bool normalize(const int* work, int width, std::int64_t top_exponent, bool negative, Decimal& into) {
    int first = 0;
    while (first < width && work[first] == 0) ++first;
    into.negative = false;
    into.exponent = 0;
    into.count = 0;
    if (first == width) return true;
    int last = width - 1;
    while (work[last] == 0) --last;
    if (last - first + 1 > Decimal::capacity) return false;
    into.negative = negative;
    into.exponent = top_exponent - first;
    into.count = last - first + 1;
    for (int i = 0; i < into.count; ++i) into.digits[i] = static_cast<unsigned char>(work[first + i]);
    return true;
}

int sign_of(const Decimal& x) {
    if (x.count == 0) return 0;
    return x.negative ? -1 : 1;
}

}  // namespace

void assign(Decimal& to, const Decimal& from) {
    to.negative = from.negative;
    to.exponent = from.exponent;
    to.count = from.count;
    std::copy_n(from.digits, from.count, to.digits);
}

int compare_magnitudes(const Decimal& x, const Decimal& y) {
    if (x.count == 0 || y.count == 0) return (x.count != 0) - (y.count != 0);
    if (x.exponent != y.exponent) return x.exponent < y.exponent ? -1 : 1;
    int common = std::min(x.count, y.count);
    for (int i = 0; i < common; ++i) {
        if (x.digits[i] != y.digits[i]) return x.digits[i] < y.digits[i] ? -1 : 1;
    }
    return (x.count > y.count) - (x.count < y.count);
}

int compare_values(const Decimal& x, const Decimal& y) {
    int sx = sign_of(x);
    int sy = sign_of(y);
    if (sx != sy) return sx < sy ? -1 : 1;
    return sx * compare_magnitudes(x, y);
}

bool add(const Decimal& x, const Decimal& y, Decimal& sum) {
    if (x.count == 0 || y.count == 0) {
        assign(sum, x.count == 0 ? y : x);
        return true;
    }
    // Place `high` takes the carry; digit i of a value is at place
    // exponent - 1 - i.
    std::int64_t high = std::max(x.exponent, y.exponent);
    std::int64_t low = std::min(x.exponent - x.count, y.exponent - y.count);
    if (high - low + 1 > Decimal::capacity + 1) return false;
    int width = static_cast<int>(high - low + 1);
    // Only the places in use are cleared: the sum of two short values is
    // made for every value read.
    int work[Decimal::capacity + 1];
    std::fill_n(work, width, 0);
    bool x_larger = compare_magnitudes(x, y) >= 0;
    const Decimal& larger = x_larger ? x : y;
    const Decimal& smaller = x_larger ? y : x;
    int step = larger.negative == smaller.negative ? 1 : -1;
    for (int i = 0; i < larger.count; ++i) work[high - (larger.exponent - 1 - i)] += larger.digits[i];
    for (int i = 0; i < smaller.count; ++i) work[high - (smaller.exponent - 1 - i)] += step * smaller.digits[i];
    for (int j = width - 1; j > 0; --j) {
        if (work[j] >= 10) {
            work[j] -= 10;
            ++work[j - 1];
        } else if (work[j] < 0) {
            work[j] += 10;
            --work[j - 1];
        }
    }
    return normalize(work, width, high + 1, larger.negative, sum);
}

bool multiply_magnitudes(const Decimal& x, const Decimal& y, Decimal& product) {
    if (x.count == 0 || y.count == 0) {
        product.negative = false;
        product.exponent = 0;
        product.count = 0;
        return true;
    }
    if (x.count + y.count > Decimal::capacity) return false;
    int width = x.count + y.count;
    int work[Decimal::capacity];
    std::fill_n(work, width, 0);
    for (int i = 0; i < x.count; ++i) {
        for (int j = 0; j < y.count; ++j) work[i + j + 1] += x.digits[i] * y.digits[j];
    }
    for (int k = width - 1; k > 0; --k) {
        work[k - 1] += work[k] / 10;
        work[k] %= 10;
    }
    return normalize(work, width, x.exponent + y.exponent, false, product);
}

int compare_prefix(const Decimal& prefix, bool more, const Decimal& bound) {
    int sp = sign_of(prefix);
    int sb = sign_of(bound);
    if (sp != sb) return sp < sb ? -1 : 1;
    int magnitude = compare_magnitudes(prefix, bound);
    if (magnitude == 0 && more) magnitude = 1;
    return sp * magnitude;
}

bool within_bounds(const Decimal& prefix, bool more, const Decimal& low, const Decimal& high) {
    return compare_prefix(prefix, more, low) >= 0 && compare_prefix(prefix, more, high) <= 0;
}

}  // namespace runtime_detail
// runtime/reals/interval.cpp

#include <algorithm>
#include <limits>


namespace runtime_detail {
namespace {

// The tolerance as difference_text names it.
ShortText tolerance_text(const Tolerance& tolerance, const Decimal& bound) {
    // With no bound given, only the answer's value itself is within.
    if (!tolerance.has_absolute && !tolerance.has_relative) return real_value_text(bound);
    const bool both = tolerance.has_absolute && tolerance.has_relative;
    const bool alike = both && compare_values(tolerance.absolute, tolerance.relative) == 0;
    const Decimal& given = tolerance.has_absolute ? tolerance.absolute : tolerance.relative;
    ShortText text = real_value_text(given);
    if (both && !alike) text = text + text_and + real_value_text(tolerance.relative);
    // An absolute bound, alone or the same as the relative one, that is the
    // bound here says all; a relative one alone is a ratio, whose bound here
    // is told beside it.
    if ((!tolerance.has_relative || alike) && compare_values(given, bound) == 0) return text;
    return text + text_for_this_answer + real_value_text(bound) + text_closing_parenthesis;
}

}  // namespace

bool tolerance_interval(const Decimal& answer, const Tolerance& tolerance, Decimal& bound, Decimal& low,
                        Decimal& high) {
    bound.negative = false;
    bound.exponent = 0;
    bound.count = 0;
    bool fits = true;
    if (tolerance.has_relative) fits = multiply_magnitudes(answer, tolerance.relative, bound);
    if (tolerance.has_absolute && (!tolerance.has_relative || compare_magnitudes(tolerance.absolute, bound) > 0)) {
        assign(bound, tolerance.absolute);
    }
    fits = fits && add(answer, bound, high);
    bound.negative = bound.count > 0;
    fits = fits && add(answer, bound, low);
    bound.negative = false;
    // A value is compared by a prefix cut after more digits than either end
    // has.
    return fits && std::max(low.count, high.count) < Decimal::capacity;
}

int interval_digits(const Decimal& a, const Tolerance& tolerance) {
    std::int64_t top = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom = std::numeric_limits<std::int64_t>::max();
    // A nonzero value's digits are at the places exponent - 1 down to
    // exponent - count; a product's, at most from the sum of the exponents
    // less one down to that sum less both counts.
    auto cover = [&](std::int64_t exponent, std::int64_t count) {
        top = std::max(top, exponent - 1);
        bottom = std::min(bottom, exponent - count);
    };
    if (a.count > 0) cover(a.exponent, a.count);
    if (tolerance.has_absolute && tolerance.absolute.count > 0) cover(tolerance.absolute.exponent, tolerance.absolute.count);
    if (tolerance.has_relative && tolerance.relative.count > 0 && a.count > 0) {
        cover(a.exponent + tolerance.relative.exponent, a.count + tolerance.relative.count);
    }
    if (a.count == 0 && top < bottom) return 1;
    // One place above for a carry, one digit beyond for the cut.
    std::int64_t digits = top + 1 - bottom + 2;
    return digits >= Decimal::capacity ? Decimal::capacity : static_cast<int>(digits);
}

ShortText real_value_text(const Decimal& value) {
    constexpr int shown_digits = 12;
    ShortText text;
    if (value.count == 0) {
        append(text, '0', false);
        return text;
    }
    if (value.negative) append(text, '-', false);
    int shown = std::min(value.count, shown_digits);
    for (int i = 0; i < shown; ++i) {
        append(text, static_cast<unsigned char>('0' + value.digits[i]), false);
        if (i == 0 && shown > 1) append(text, '.', false);
    }
    if (shown < value.count) text = text + cp866("...");
    std::int64_t exponent = value.exponent - 1;
    if (exponent != 0) {
        append(text, 'e', false);
        text = text + decimal_text(exponent);
    }
    return text;
}

ShortText difference_text(const Decimal& output, bool output_more, const Decimal& answer,
                          const Tolerance& tolerance, const Decimal& bound) {
    // Static: each holds some 2 KB.
    static Decimal minus_answer;
    static Decimal difference;
    assign(minus_answer, answer);
    minus_answer.negative = !answer.negative;
    if (output_more || !exponent_in_limit(output) || !add(output, minus_answer, difference)) {
        return text_difference_over + tolerance_text(tolerance, bound);
    }
    difference.negative = false;
    return text_difference + real_value_text(difference) + text_over_tolerance + tolerance_text(tolerance, bound);
}

}  // namespace runtime_detail
// runtime/reals/scanner.cpp

#include <algorithm>

namespace runtime_detail {
namespace {

constexpr std::int64_t written_exponent_saturation = 4 * Decimal::exponent_limit;

void digit(RealScanner& s, unsigned char d, bool integer_part) {
    Decimal& value = s.value;
    if (!s.seen) {
        if (d == 0) {
            ++(integer_part ? s.integer_zeros : s.fraction_zeros);
            return;
        }
        s.seen = true;
    }
    if (integer_part) ++s.integer_places;
    if (d == 0) {
        ++s.pending_zeros;
        return;
    }
    for (; s.pending_zeros > 0 && value.count < s.keep; --s.pending_zeros) value.digits[value.count++] = 0;
    s.pending_zeros = 0;
    if (value.count < s.keep) {
        value.digits[value.count++] = d;
    } else {
        s.more = true;
    }
}

void exponent_digit(RealScanner& s, unsigned char d) {
    if (s.written_exponent >= written_exponent_saturation / 10) {
        s.written_exponent = written_exponent_saturation;
    } else {
        s.written_exponent = s.written_exponent * 10 + d;
    }
}

}  // namespace

void start_real(RealScanner& scanner, int keep) {
    scanner.state = RealScanner::at_start;
    scanner.negative = false;
    scanner.exponent_negative = false;
    scanner.seen = false;
    scanner.more = false;
    scanner.keep = std::min(keep, Decimal::capacity);
    scanner.integer_places = 0;
    scanner.fraction_zeros = 0;
    scanner.integer_zeros = 0;
    scanner.pending_zeros = 0;
    scanner.written_exponent = 0;
    scanner.value.count = 0;
}

void feed_real(RealScanner& s, unsigned char byte) {
    using State = RealScanner::State;
    bool d = is_digit(byte);
    unsigned char value = static_cast<unsigned char>(byte - '0');
    bool exponent_mark = byte == 'e' || byte == 'E';
    bool sign = byte == '+' || byte == '-';
    State next = RealScanner::malformed;
    switch (s.state) {
        case RealScanner::at_start:
            if (sign) {
                s.negative = byte == '-';
                next = RealScanner::after_sign;
                break;
            }
            [[fallthrough]];
        case RealScanner::after_sign:
            if (d) {
                digit(s, value, true);
                next = RealScanner::in_integer;
            } else if (byte == '.') {
                next = RealScanner::after_leading_point;
            }
            break;
        case RealScanner::in_integer:
            if (d) {
                digit(s, value, true);
                next = RealScanner::in_integer;
            } else if (byte == '.') {
                next = RealScanner::after_point;
            } else if (exponent_mark) {
                next = RealScanner::after_exponent_mark;
            }
            break;
        case RealScanner::after_point:
        case RealScanner::in_fraction:
            if (d) {
                digit(s, value, false);
                next = RealScanner::in_fraction;
            } else if (exponent_mark) {
                next = RealScanner::after_exponent_mark;
            }
            break;
        case RealScanner::after_leading_point:
            if (d) {
                digit(s, value, false);
                next = RealScanner::in_fraction;
            }
            break;
        case RealScanner::after_exponent_mark:
            if (sign) {
                s.exponent_negative = byte == '-';
                next = RealScanner::after_exponent_sign;
                break;
            }
            [[fallthrough]];
        case RealScanner::after_exponent_sign:
        case RealScanner::in_exponent:
            if (d) {
                exponent_digit(s, value);
                next = RealScanner::in_exponent;
            }
            break;
        case RealScanner::malformed:
            break;
    }
    s.state = static_cast<State>(next);
}

bool end_real(RealScanner& s) {
    if (s.state != RealScanner::in_integer && s.state != RealScanner::after_point &&
        s.state != RealScanner::in_fraction && s.state != RealScanner::in_exponent) {
        return false;
    }
    Decimal& value = s.value;
    while (value.count > 0 && value.digits[value.count - 1] == 0) --value.count;
    std::int64_t written = s.exponent_negative ? -s.written_exponent : s.written_exponent;
    value.negative = value.count > 0 && s.negative;
    value.exponent = value.count == 0 ? 0 : (s.integer_places > 0 ? s.integer_places : -s.fraction_zeros) + written;
    return true;
}

}  // namespace runtime_detail
// runtime/reals/short_decision.cpp
// The decision of a pair of short reals: both brought to the lower of their
// exponents in 128-bit integers (at most 20 places apart, so each is below
// 10^38), their distance d exact, and d · 10^e compared with the bound
// T · 10^t by scaling the side with the higher exponent, an overflow
// deciding by itself; in 64 bits first where everything fits. Compilers
// without a 128-bit integer take the exact way for every token.
#include <algorithm>


namespace runtime_detail {

using namespace short_reals;

namespace {

#if defined(__SIZEOF_INT128__)
// The value scaled by 10^k, when it fits in 64 bits.
bool scaled_64(std::uint64_t digits, std::int64_t k, std::uint64_t& scaled) {
    if (k > most_places_64 || digits > powers_64.most_scaled[k]) return false;
    scaled = digits * powers_64.of_ten[k];
    return true;
}

// compare_short's decision in 64 bits, as the one in 128 bits decides it,
// where both values brought to the lower exponent, their distance and the
// bounds fit; unknown elsewhere.
ShortRealVerdict compare_64(const ShortReal& output, const ShortReal& answer, std::int64_t output_exponent,
                        std::int64_t answer_exponent, std::int64_t low, const ShortTolerance& tolerance) {
    std::uint64_t s;
    std::uint64_t a;
    if (!scaled_64(output.digits, output_exponent - low, s) || !scaled_64(answer.digits, answer_exponent - low, a)) {
        return ShortRealVerdict::unknown;
    }
    std::uint64_t d = s > a ? s - a : a - s;
    if (output.negative != answer.negative && __builtin_add_overflow(s, a, &d)) return ShortRealVerdict::unknown;
    if (tolerance.has_absolute && at_most(d, low, tolerance.absolute.digits, tolerance.absolute.exponent, powers_64)) {
        return ShortRealVerdict::within;
    }
    if (!tolerance.has_relative) return ShortRealVerdict::outside;
    std::uint64_t bound;
    if (__builtin_mul_overflow(tolerance.relative.digits, answer.digits, &bound)) return ShortRealVerdict::unknown;
    bool within = at_most(d, low, bound, tolerance.relative.exponent + answer.exponent, powers_64);
    return within ? ShortRealVerdict::within : ShortRealVerdict::outside;
}
#endif

}  // namespace

bool short_real_from(const Decimal& value, ShortReal& real) {
    if (value.count > most_digits) return false;
    real = {};
    for (int i = 0; i < value.count; ++i) real.digits = real.digits * 10 + value.digits[i];
    real.negative = value.negative && real.digits != 0;
    real.exponent = real.digits == 0 ? 0 : value.exponent - value.count;
    return near_one(real);
}

namespace {

// Whether x <= y, exactly.
bool short_at_most(const ShortReal& x, const ShortReal& y) {
    const bool x_negative = x.negative && x.digits != 0;
    const bool y_negative = y.negative && y.digits != 0;
    if (x_negative != y_negative) return x_negative;
    // Of the same sign, the magnitudes compared: the other way round below zero.
    return x_negative ? at_most(y.digits, y.exponent, x.digits, x.exponent, powers_64)
                      : at_most(x.digits, x.exponent, y.digits, y.exponent, powers_64);
}

}  // namespace

bool short_in_range(const ShortReal& real, const ShortReal& low, const ShortReal& high) {
    return short_at_most(low, real) && short_at_most(real, high);
}

ShortTolerance short_tolerance(const Tolerance& tolerance) {
    ShortTolerance bounds;
    bounds.has_absolute = tolerance.has_absolute;
    bounds.has_relative = tolerance.has_relative;
    bounds.usable = (!tolerance.has_absolute || short_real_from(tolerance.absolute, bounds.absolute)) &&
                    (!tolerance.has_relative || short_real_from(tolerance.relative, bounds.relative));
#if !defined(__SIZEOF_INT128__)
    bounds.usable = false;
#endif
    return bounds;
}

ShortRealVerdict compare_short(const ShortReal& output, const ShortReal& answer, const ShortTolerance& tolerance) {
#if defined(__SIZEOF_INT128__)
    if (!tolerance.usable || !near_one(answer)) return ShortRealVerdict::unknown;
    // A zero takes the other's exponent, which leaves it zero.
    std::int64_t output_exponent = output.digits != 0 ? output.exponent : answer.exponent;
    std::int64_t answer_exponent = answer.digits != 0 ? answer.exponent : output_exponent;
    std::int64_t low = std::min(output_exponent, answer_exponent);
    if (std::max(output_exponent, answer_exponent) - low > farthest_apart) return ShortRealVerdict::unknown;
    ShortRealVerdict narrow = compare_64(output, answer, output_exponent, answer_exponent, low, tolerance);
    if (narrow != ShortRealVerdict::unknown) return narrow;
    Wide s = Wide{output.digits} * powers.of_ten[output_exponent - low];
    Wide a = Wide{answer.digits} * powers.of_ten[answer_exponent - low];
    // |s - a| without a branch, which the closest pairs would make a guess.
    Wide below = s < a ? ~Wide{0} : 0;
    Wide d = output.negative != answer.negative ? s + a : ((s - a) ^ below) - below;
    bool within =
        (tolerance.has_absolute &&
         at_most(d, low, Wide{tolerance.absolute.digits}, tolerance.absolute.exponent, powers)) ||
        (tolerance.has_relative && at_most(d, low, Wide{tolerance.relative.digits} * answer.digits,
                                           tolerance.relative.exponent + answer.exponent, powers));
    return within ? ShortRealVerdict::within : ShortRealVerdict::outside;
#else
    (void)output;
    (void)answer;
    (void)tolerance;
    return ShortRealVerdict::unknown;
#endif
}

}  // namespace runtime_detail
// runtime/reals/short_pair_run.cpp
// The step of a run of short pairs that its loop does not take.

#include <bit>


namespace runtime_detail::short_reals {

namespace {

// The high bit of each byte of the word that is no digit, exactly for every
// byte: no sum carries out of a byte's low seven bits.
std::uint64_t no_digits_of(std::uint64_t word) {
    std::uint64_t t = word ^ 0x3030303030303030;
    return (((t & 0x7F7F7F7F7F7F7F7F) + 0x7676767676767676) | t) & 0x8080808080808080;
}

// Two reals of up to 32 bytes written alike but for a tail of digits after
// the point: the same bytes up to the first that differs, a sign, digits, a
// point and digits among them, then in each a run of digits that ends at
// the same place in a byte of `ends`. Their distance is that of the tails
// in units of the last decimal, however long the reals: the usual bound
// decides it as it decides the usual pair. False leaves the pair to the
// longer ways.
bool alike_tails(const unsigned char* x, const unsigned char* y, const CharSet& ends, const ShortTolerance& tolerance,
                 const unsigned char*& x_end, const unsigned char*& y_end) {
    constexpr int widest = 32;
    int first = 0;
    std::uint64_t difference = 0;
    for (; first < widest; first += 8) {
        difference = word_at(x + first) ^ word_at(y + first);
        if (difference != 0) break;
    }
    if (difference == 0) return false;
    first += std::countr_zero(difference) / 8;
    const int sign = *x == '-' || *x == '+' ? 1 : 0;
    int point = -1;
    for (int at = sign; at < first; at += 8) {
        std::uint64_t others = no_digits_of(word_at(x + at));
        if (first - at < 8) others &= (std::uint64_t{1} << (8 * (first - at))) - 1;
        for (; others != 0; others &= others - 1) {
            const int place = at + std::countr_zero(others) / 8;
            if (point >= 0 || x[place] != '.') return false;
            point = place;
        }
    }
    std::uint64_t s = 0;
    std::uint64_t r = 0;
    const int tail = point < 0 ? -1 : read_digit_run(x + first, s);
    const int end = first + tail;
    if (tail <= 0 || end > widest || read_digit_run(y + first, r) != tail || !ends.contains(x[end]) ||
        !ends.contains(y[end])) {
        return false;
    }
    std::uint64_t scaled;
    if (!usual_scaled(usual_bound(tolerance), point + 1 - end, scaled) || (s > r ? s - r : r - s) > scaled) return false;
    x_end = x + end;
    y_end = y + end;
    return true;
}

}  // namespace

[[gnu::noinline]] Step seldom_step(RunPlace& place, const unsigned char* x_stop, const unsigned char* y_stop,
                                   const CharSet& ends, const ShortTolerance& tolerance) {
    if (place.guessed) {
        place.guessed = false;
        --place.x;
        --place.y;
        place.output_lines -= *place.x == '\n' ? 1 : 0;
        place.answer_lines -= *place.y == '\n' ? 1 : 0;
        if (!skip_in_span(place.x, x_stop, ends, place.output_lines) ||
            !skip_in_span(place.y, y_stop, ends, place.answer_lines)) {
            return Step::stop;
        }
        return Step::again;
    }
    if constexpr (std::endian::native == std::endian::little) {
        const unsigned char* x_end;
        const unsigned char* y_end;
        if (x_stop - place.x >= word_wise_reach && y_stop - place.y >= word_wise_reach &&
            alike_tails(place.x, place.y, ends, tolerance, x_end, y_end)) {
            place.x = x_end;
            place.y = y_end;
            return Step::taken;
        }
    }
    ShortReal s;
    ShortReal r;
    const unsigned char* x_end = read_seldom(SpanAtHand{place.x, x_stop}, ends, s);
    if (x_end == nullptr) return Step::stop;
    const unsigned char* y_end = read_seldom(SpanAtHand{place.y, y_stop}, ends, r);
    // Even the same value is left to the exact way where the short reals cannot
    // tell: an answer far from 1 may be beyond what the exact way holds.
    if (y_end == nullptr || compare_short(s, r, tolerance) != ShortRealVerdict::within) return Step::stop;
    place.x = x_end;
    place.y = y_end;
    return Step::taken;
}

}  // namespace runtime_detail::short_reals
// runtime/reals/short_readers.cpp
// A short real the longer ways: a byte at a time, in the readers' grammar,
// and a word at a time where the span holds some 64 bytes after it.

namespace runtime_detail::short_reals {

namespace {

// The readers' grammar of a real: [sign] (digits [. [digits]] | . digits)
// [(e | E) [sign] digits], a byte at a time.
const unsigned char* read_bytewise(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    const unsigned char* at = span.at + 1;
    unsigned char byte = span.at[0];
    auto next = [&]() {
        if (at == span.end) return false;
        byte = *at++;
        return true;
    };
    bool negative = byte == '-';
    if ((byte == '+' || negative) && !next()) return nullptr;
    std::uint64_t digits = 0;
    int significant = 0;
    bool seen = false;
    std::int64_t fraction = 0;
    std::int64_t integer = 0;
    for (; is_digit(byte); seen = true, ++integer) {
        digits = digits * 10 + (byte - '0');
        significant += digits != 0;
        if (!next()) return nullptr;
    }
    if (byte == '.') {
        if (!next()) return nullptr;
        for (; is_digit(byte); seen = true, ++fraction) {
            digits = digits * 10 + (byte - '0');
            significant += digits != 0;
            if (!next()) return nullptr;
        }
    }
    if (!seen || significant > most_digits || integer > longest_run || fraction > longest_run) return nullptr;
    std::int64_t written = 0;
    if (byte == 'e' || byte == 'E') {
        if (!next()) return nullptr;
        bool exponent_negative = byte == '-';
        if ((byte == '+' || exponent_negative) && !next()) return nullptr;
        if (!is_digit(byte)) return nullptr;
        for (int count = 0; is_digit(byte); ++count) {
            if (count == most_exponent_digits) return nullptr;
            written = written * 10 + (byte - '0');
            if (!next()) return nullptr;
        }
        if (exponent_negative) written = -written;
    }
    if (!ends.contains(byte)) return nullptr;
    real.negative = negative && digits != 0;
    real.digits = digits;
    real.exponent = digits == 0 ? 0 : written - fraction;
    return at - 1;
}

const unsigned char* read_word_wise(const unsigned char* token, const CharSet& ends,
                                                                  ShortReal& real) {
#if defined(__SIZEOF_INT128__)
    if (const unsigned char* end = read_window(token, ends, real)) {
        real = settled(real);
        return end;
    }
#endif
    const unsigned char* at = token;
    bool negative = *at == '-';
    at += *at == '-' || *at == '+' ? 1 : 0;
    std::uint64_t digits = 0;
    int integer = read_digit_run(at, digits);
    if (integer < 0) return nullptr;
    at += integer;
    int fraction = 0;
    if (*at == '.') {
        fraction = read_digit_run(++at, digits);
        if (fraction < 0) return nullptr;
        at += fraction;
    }
    if (integer + fraction == 0) return nullptr;
    std::int64_t written = 0;
    if (*at == 'e' || *at == 'E') {
        bool exponent_negative = *++at == '-';
        at += *at == '-' || *at == '+' ? 1 : 0;
        if (!is_digit(*at)) return nullptr;
        for (int count = 0; is_digit(*at); ++count, ++at) {
            if (count == most_exponent_digits) return nullptr;
            written = written * 10 + (*at - '0');
        }
        if (exponent_negative) written = -written;
    }
    if (!ends.contains(*at)) return nullptr;
    real.negative = negative && digits != 0;
    real.digits = digits;
    real.exponent = digits == 0 ? 0 : written - fraction;
    return at;
}

}  // namespace

// Out of the kernels' code: the windows read the usual reals.
[[gnu::noinline]] const unsigned char* read_seldom(const SpanAtHand& span, const CharSet& ends, ShortReal& real) {
    if constexpr (std::endian::native == std::endian::little) {
        if (span.end - span.at >= word_wise_reach) return read_word_wise(span.at, ends, real);
    }
    return read_bytewise(span, ends, real);
}

}  // namespace runtime_detail::short_reals
// runtime/reals/strict_form.cpp
// runtime/reals/strict_form.h
// The strict form of a real, which strict reading asks for: an optional
// "-", an integer part without superfluous leading zeros, and a point only
// with digits on both sides of it; no "+", no negative zero, an exponent
// only where the jury allows one (then [eE] "-"? digits, no leading zeros),
// and, where the jury asks, exactly a number of decimals or a number within
// bounds, or decimals that do not end in a zero. Fed a byte at a time beside
// the reals' own scanner, which still decides the value.

#include <algorithm>
#include <cstdint>


namespace runtime_detail {

struct StrictRealForm {
    enum Part : unsigned char {
        at_start,
        after_minus,
        after_zero,  // an integer part "0"
        in_integer,
        after_point,
        in_fraction,
        after_exponent_mark,
        after_exponent_minus,
        after_exponent_zero,
        in_exponent,
        refused,
    };
    RealForm form;
    Part part = at_start;
    bool negative = false;
    bool nonzero = false;  // a digit other than zero before the exponent
    std::int64_t decimals = 0;
    bool last_decimal_zero = false;
};

void feed_strict_form(StrictRealForm& written, unsigned char byte);
// The token has ended: whether it was in the strict form.
bool strict_form_kept(const StrictRealForm& written);

// The fewest decimals the form allows, and the most, negative for no bound;
// the fewest above the most when none is allowed.
inline int least_decimals(const RealForm& form) { return std::max({form.decimals, form.least_decimals, 0}); }
inline int most_decimals(const RealForm& form) {
    if (form.decimals >= 0 && form.most_decimals >= 0) return std::min(form.decimals, form.most_decimals);
    return std::max(form.decimals, form.most_decimals);
}

}  // namespace runtime_detail

namespace runtime_detail {
namespace {

using Part = StrictRealForm::Part;

bool is_digit_byte(unsigned char byte) { return byte >= '0' && byte <= '9'; }

// The part after a digit of the integer part or the fraction: a digit may
// follow, and an exponent where the jury allows one.
Part after_digits(const StrictRealForm& written, unsigned char byte, Part digits) {
    if (is_digit_byte(byte)) return digits;
    if ((byte == 'e' || byte == 'E') && written.form.exponent) return StrictRealForm::after_exponent_mark;
    return StrictRealForm::refused;
}

Part next_part(StrictRealForm& written, unsigned char byte) {
    const bool digit = is_digit_byte(byte);
    switch (written.part) {
        case StrictRealForm::at_start:
            if (byte == '-') {
                written.negative = true;
                return StrictRealForm::after_minus;
            }
            [[fallthrough]];
        case StrictRealForm::after_minus:
            if (byte == '0') return StrictRealForm::after_zero;
            return digit ? StrictRealForm::in_integer : StrictRealForm::refused;
        case StrictRealForm::after_zero:
        case StrictRealForm::in_integer:
            if (byte == '.') return StrictRealForm::after_point;
            // "01" is refused: a digit may follow only a first digit that is
            // not a zero.
            if (written.part == StrictRealForm::after_zero && digit) return StrictRealForm::refused;
            return after_digits(written, byte, StrictRealForm::in_integer);
        case StrictRealForm::after_point:
        case StrictRealForm::in_fraction:
            if (digit) {
                ++written.decimals;
                written.last_decimal_zero = byte == '0';
            }
            return after_digits(written, byte, StrictRealForm::in_fraction);
        case StrictRealForm::after_exponent_mark:
            if (byte == '-') return StrictRealForm::after_exponent_minus;
            if (byte == '0') return StrictRealForm::after_exponent_zero;
            [[fallthrough]];
        case StrictRealForm::after_exponent_minus:
            return digit && byte != '0' ? StrictRealForm::in_exponent : StrictRealForm::refused;
        case StrictRealForm::in_exponent:
            return digit ? StrictRealForm::in_exponent : StrictRealForm::refused;
        default:
            return StrictRealForm::refused;
    }
}

}  // namespace

void feed_strict_form(StrictRealForm& written, unsigned char byte) {
    const bool mantissa = written.part < StrictRealForm::after_exponent_mark;
    written.part = next_part(written, byte);
    if (mantissa && byte >= '1' && byte <= '9') written.nonzero = true;
}

bool strict_form_kept(const StrictRealForm& written) {
    switch (written.part) {
        case StrictRealForm::after_zero:
        case StrictRealForm::in_integer:
        case StrictRealForm::in_fraction:
        case StrictRealForm::after_exponent_zero:
        case StrictRealForm::in_exponent:
            break;
        default:
            return false;
    }
    if (written.negative && !written.nonzero) return false;
    if (!written.form.trailing_zeros && written.last_decimal_zero) return false;
    const int most = most_decimals(written.form);
    return written.decimals >= least_decimals(written.form) && (most < 0 || written.decimals <= most);
}

}  // namespace runtime_detail
// runtime/report/comment.cpp

namespace {

bool continues_character(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The bytes of the UTF-8 character that `lead` begins; 1 for any other byte.
int character_length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

// The length that the first `length` bytes of the comment keep when the
// byte after them, `refused`, is cut: when that byte continues an outside
// character begun within them, the part of the character before it goes
// too. The program's own bytes (code page 866) are each a character; so is
// an outside byte that is not UTF-8.
int length_between_characters(const Comment& comment, int length, unsigned char refused, bool from_outside) {
    if (length == 0 || !from_outside || !continues_character(refused)) return length;
    int lead = length - 1;
    while (lead > 0 && length - lead < 4 && is_outside(comment, lead) && continues_character(comment.bytes[lead])) {
        --lead;
    }
    if (!is_outside(comment, lead)) return length;
    return character_length(comment.bytes[lead]) > length - lead ? lead : length;
}

// The comment is full and `refused` is the first byte it could not take.
void cut_between_characters(Comment& comment, unsigned char refused, bool from_outside) {
    comment.cut = true;
    comment.length = length_between_characters(comment, comment.length, refused, from_outside);
}

// Takes one byte; false, the comment then cut, when it has no room.
bool put(Comment& comment, unsigned char byte, bool from_outside) {
    if (comment.cut) return false;
    if (comment.length == Comment::capacity) {
        cut_between_characters(comment, byte, from_outside);
        return false;
    }
    const int at = comment.length++;
    comment.bytes[at] = byte;
    platform::mark_outside(comment.outside, static_cast<std::size_t>(at), from_outside);
    return true;
}

// A ShortText and a Comment hold their bytes, origins and names alike.
template <typename Text>
void append_text(Comment& comment, const Text& text) {
    const int at = comment.length;
    for (int i = 0; i < text.length; ++i) {
        if (!put(comment, text.bytes[i], platform::marked_outside(text.outside, static_cast<std::size_t>(i)))) break;
    }
    // A name moves with its bytes; one cut short keeps the part that stays.
    for (int n = 0; n < text.name_count && comment.name_count < Comment::name_capacity; ++n) {
        platform::NameSpan name = text.names[n];
        const int start = at + name.start;
        if (start >= comment.length) continue;
        if (start + name.length > comment.length) name.length = static_cast<std::uint16_t>(comment.length - start);
        name.start = static_cast<std::uint16_t>(start);
        comment.names[comment.name_count++] = name;
    }
}

}  // namespace

Comment::Comment(const ShortText& text) { append_text(*this, text); }

void append(Comment& comment, const ShortText& text) { append_text(comment, text); }

void append(Comment& comment, const Comment& text) { append_text(comment, text); }

void append_outside(Comment& comment, const char* utf8) {
    for (; *utf8 != 0; ++utf8) {
        if (!put(comment, static_cast<unsigned char>(*utf8), true)) return;
    }
}

Comment operator+(Comment left, const Comment& right) {
    append_text(left, right);
    return left;
}

ShortText short_head(const Comment& comment, int most) {
    int length = comment.length;
    if (length > most) length = length_between_characters(comment, most, comment.bytes[most], is_outside(comment, most));
    ShortText head;
    for (int i = 0; i < length; ++i) append(head, comment.bytes[i], is_outside(comment, i));
    for (int n = 0; n < comment.name_count; ++n) {
        const platform::NameSpan& name = comment.names[n];
        if (name.start >= head.length) continue;
        const int kept = name.start + name.length > head.length ? head.length - name.start : name.length;
        mark_name(head, name.start, kept, name.argument, name.from);
    }
    return head;
}
// runtime/report/finish.cpp


namespace {

using namespace runtime_detail;

Verdict extra_output_verdict() {
    return Verdict{verdict_presentation_error, colour_light_cyan, text_presentation_error,
                   Comment{text_extra_output}};
}

// The verdict for `code`, alike for every protocol: extra output turns "ok"
// into a presentation error, 3 and 4 into a checker error.
Verdict decide(VerdictCode code, const Comment& comment) {
    switch (code) {
        case verdict_ok:
            close_solution();
            if (output_stream.only_blanks_left()) return Verdict{code, colour_light_green, text_ok, comment};
            return extra_output_verdict();
        case verdict_wrong_answer:
            return Verdict{code, colour_light_red, text_wrong_answer, comment};
        case verdict_presentation_error:
            return Verdict{code, colour_light_red, text_presentation_error, comment};
        case verdict_invalid_low:
        case verdict_invalid_high:
            return checker_error_verdict(Comment{text_invalid_verdict});
        case verdict_checker_error:
            return checker_error_verdict(comment);
        default: {
            // In a wider integer: code -128 is partial credit -134.
            ShortText number;
            if (code != verdict_partial_credit) number = decimal_text(code - verdict_partial_credit);
            return Verdict{code, colour_yellow, text_partial_credit_prefix + number + text_partial_credit, comment};
        }
    }
}

// The one caller of the protocol: closes the streams, has the protocol
// report the verdict and ends the process with the status it returns.
[[noreturn]] void end_with(const Verdict& verdict) {
    // The verdict is known, and the test files are read no more. They are
    // closed before the report is written: a result file may be one of them,
    // and Windows will not cut a file while a window of it is mapped. After a
    // checker error the process ends at once; the system releases the files.
    if (verdict.code != verdict_checker_error) {
        input_stream.close();
        output_stream.close();
        answer_stream.close();
    }
    platform::end_process(report_verdict(verdict));
}

}  // namespace

// Deciding "ok" reads the rest of the output, and a read failure met there
// re-enters finish with the checker error and ends the run inside; no other
// call leads back up.
void finish(VerdictCode code, const Comment& comment) { end_with(decide(code, comment)); }

void finish(VerdictCode code, const ShortText& comment) { finish(code, Comment(comment)); }

void runtime_detail::finish_after_output(VerdictCode code, const Comment& comment) {
    close_solution();
    end_with(output_stream.only_blanks_left() ? decide(code, comment) : extra_output_verdict());
}
// runtime/report/report.cpp
// The pieces of every protocol's report. Each protocol's report_verdict
// builds on them; none of them calls up into `finish` but report_usage,
// which is a verdict of its own, as a main body's would be.


static_assert(ShortText::capacity == platform::console_text_limit, "the console takes any one text whole");

namespace runtime_detail {
namespace {

// The low buzz that marks a checker error on a console that has a speaker.
constexpr unsigned checker_error_tone_hertz = 100;
constexpr unsigned checker_error_tone_milliseconds = 30;

template <typename Text>
void put_utf8(Utf8Verdict& into, const Text& text) {
    into.length += platform::utf8_text(text_bytes_of(text), into.bytes + into.length);
}

}  // namespace

Verdict checker_error_verdict(const Comment& text) {
    return Verdict{verdict_checker_error, colour_light_red, text_checker_error, text};
}

void report_on_console(const Verdict& verdict) {
    console_write(verdict.colour, verdict.description);
    if (verdict.code == verdict_checker_error) {
        platform::console_tone(checker_error_tone_hertz, checker_error_tone_milliseconds);
    }
    // The line is one text, whose end is kept: the comment gives way.
    constexpr int comment_room = ShortText::capacity - 2 * text_blank.length - text_line_end.length;
    console_write(colour_light_grey, text_blank + short_head(verdict.comment, comment_room) + text_blank + text_line_end);
}

bool write_report_file(platform::JudgeName name, const unsigned char* bytes, std::size_t count,
                       platform::Links links) {
    platform::write_report(name, bytes, count, links);
    return !platform::file_failed();
}

bool is_partial_credit(VerdictCode code) { return code < verdict_ok || code >= verdict_partial_credit; }

Verdict unscored_partial_credit(const Verdict& verdict) {
    return checker_error_verdict(text_unscored_partial_credit + verdict.description);
}

Utf8Verdict utf8_verdict(const Verdict& verdict) {
    Utf8Verdict text;
    put_utf8(text, verdict.description);
    if (verdict.comment.length != 0) {
        put_utf8(text, text_blank);
        put_utf8(text, verdict.comment);
    }
    return text;
}

Utf8Verdict utf8_comment(const Comment& comment) {
    Utf8Verdict text;
    put_utf8(text, comment);
    return text;
}

void report_usage(const ShortText& parameters) {
    finish(verdict_checker_error, text_usage + text_line_end + program_name_text() + parameters);
}

}  // namespace runtime_detail
// runtime/report/score.cpp


namespace runtime_detail {

Score given_score;

void finish_keeping_score(long long points, long long maximum, const Comment& comment) {
    given_score = Score{true, points, maximum};
    finish(points == 0 ? verdict_wrong_answer : verdict_ok, comment);
}

bool score_stands(const Verdict& verdict) {
    return given_score.given && (verdict.code == verdict_ok || verdict.code == verdict_wrong_answer);
}

ShortText points_of_maximum(long long points, long long maximum) {
    return decimal_text(points) + text_points_of + decimal_text(maximum);
}

Verdict scored_verdict(const Verdict& verdict) {
    if (verdict.code != verdict_ok || !score_stands(verdict) || given_score.points == given_score.maximum) {
        return verdict;
    }
    Verdict partial = verdict;
    partial.description = text_partial_credit_prefix + text_partial_credit + text_opening_parenthesis +
                          points_of_maximum(given_score.points, given_score.maximum) + text_closing_parenthesis;
    return partial;
}

}  // namespace runtime_detail
// runtime/report/start_up.cpp
// The start-up that every protocol shares: the command line kept, the
// language of the texts chosen, then the protocol's own.


void start_up(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    // The language first, so that start-up's own failures are told in it;
    // an unknown one is told once the protocol knows where its report goes.
    const ShortText language_fault = runtime_detail::choose_language(runtime_detail::protocol_flags());
    start_up();
    if (language_fault.length > 0) finish(verdict_checker_error, language_fault);
}
// runtime/streams/excerpts.cpp

// runtime/texts/utf8.h
// The one test of a well-formed UTF-8 character and the one escape of a
// byte, for the texts that quote bytes of a test's files: the heads in
// messages and the CMS escape.

#include <cstddef>

namespace runtime_detail {

// The least lead byte of a two-byte character: 0xC2 takes every code point
// from U+0080 on; 0xC3 leaves out U+0080 to U+00BF, which CMS refuses.
inline constexpr unsigned utf8_any_lead = 0xC2;
inline constexpr unsigned utf8_lead_past_c1 = 0xC3;

// The length of the well-formed UTF-8 character of more than one byte at
// `at`, with `left` bytes there, or 0. The ranges of the second byte keep
// out overlong forms, surrogates and everything past U+10FFFF. `Byte` is the
// element of the caller's array, which may be wider than a byte.
template <typename Byte>
std::size_t utf8_length(const Byte* at, std::size_t left, unsigned least_two_byte_lead) {
    unsigned lead = at[0];
    std::size_t length = 0;
    unsigned second_low = 0x80;
    unsigned second_high = 0xBF;
    if (lead >= least_two_byte_lead && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) second_low = 0xA0;
        if (lead == 0xED) second_high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) second_low = 0x90;
        if (lead == 0xF4) second_high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || at[1] < second_low || at[1] > second_high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (at[i] < 0x80 || at[i] > 0xBF) return 0;
    }
    return length;
}

// How many bytes at `at` a quoting text keeps as they are: 1 for printable
// ASCII other than the backslash, a well-formed character's length, and 0
// for a byte to be written as its escape, so that every escape reads back as
// the byte it stands for.
template <typename Byte>
std::size_t kept_as_is(const Byte* at, std::size_t left, unsigned least_two_byte_lead) {
    unsigned byte = at[0];
    if (byte >= 0x20 && byte < 0x7F) return byte == '\\' ? 0 : 1;
    return utf8_length(at, left, least_two_byte_lead);
}

// Whether the well-formed character of `length` bytes at `at` shows as
// nothing or as something a reader takes for a plain space: C1 controls,
// the no-break and other spaces, zero widths and joiners, direction marks,
// the soft hyphen, variation selectors, the byte order mark and tags. A
// quoting text writes its bytes as escapes, so that "\xEF\xBB\xBF3" shows
// what "3" alone would hide.
template <typename Byte>
bool unseen_character(const Byte* at, std::size_t length) {
    constexpr unsigned marks[] = {0x80, 0x9F, 0xA0, 0xA0, 0xAD, 0xAD, 0x34F, 0x34F, 0x61C, 0x61C,
                                  0x115F, 0x1160, 0x1680, 0x1680, 0x180E, 0x180E, 0x2000, 0x200F,
                                  0x2028, 0x202F, 0x205F, 0x206F, 0x3000, 0x3000, 0x3164, 0x3164,
                                  0xFE00, 0xFE0F, 0xFEFF, 0xFEFF, 0xFFA0, 0xFFA0, 0xFFF0, 0xFFFB,
                                  0xE0000, 0xE0FFF};
    unsigned code = static_cast<unsigned>(at[0]) & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned>(at[i]) & 0x3F);
    for (std::size_t i = 0; i < sizeof marks / sizeof marks[0]; i += 2) {
        if (code >= marks[i] && code <= marks[i + 1]) return true;
    }
    return false;
}

// The escape of a byte: "\x" and two capital hexadecimal digits.
inline constexpr std::size_t escape_length = 4;
inline void write_escape(unsigned char byte, unsigned char* into) {
    constexpr char digits[] = "0123456789ABCDEF";
    into[0] = '\\';
    into[1] = 'x';
    into[2] = static_cast<unsigned char>(digits[byte >> 4]);
    into[3] = static_cast<unsigned char>(digits[byte & 15]);
}

}  // namespace runtime_detail

namespace runtime_detail {
namespace {

constexpr ShortText text_quote = cp866("\"");
constexpr ShortText text_cut = cp866("...");

}  // namespace

ShortText quoted(const Head& head) {
    constexpr int quoted_limit = 64;
    ShortText text = text_quote;
    int at = 0;
    while (at < head.length && text.length < quoted_limit) {
        std::size_t kept = kept_as_is(head.bytes + at, static_cast<std::size_t>(head.length - at), utf8_any_lead);
        if (kept > 1 && unseen_character(head.bytes + at, kept)) kept = 0;
        if (kept == 0) {
            unsigned char escape[escape_length];
            write_escape(static_cast<unsigned char>(head.bytes[at++]), escape);
            for (unsigned char byte : escape) append(text, byte, false);
            continue;
        }
        for (std::size_t i = 0; i < kept; ++i) append(text, static_cast<unsigned char>(head.bytes[at + i]), true);
        at += static_cast<int>(kept);
    }
    if (head.more || at < head.length) text = text + text_cut;
    return text + text_quote;
}

}  // namespace runtime_detail
// runtime/streams/stream_reader.cpp

namespace runtime_detail {

void start_reading(StreamReader& reader, platform::File file) {
    reader.file = file;
    reader.bytes = nullptr;
    reader.position = 0;
    reader.limit = 0;
    // A file that fits in one block is read, which costs less than mapping
    // a window over it.
    std::int64_t size = platform::mappable_size(file);
    reader.size = size > StreamReader::block_size ? size : -1;
    // Standard input may be a file that was partly read before the program
    // started: the rest is read in blocks from where that reading stopped,
    // and the file must still hold its size at the end, as from its start.
    reader.next_offset = reader.size >= 0 ? platform::read_position(file) : 0;
    bool from_start = reader.next_offset == 0;
    reader.mapping = reader.size >= 0 && from_start && reader.way != ReadWay::blocks;
    reader.cut_short = false;
    reader.trial = WayTrial{};
    reader.trial.trying =
        from_start && reader.way == ReadWay::measured && reader.size >= StreamReader::trial_file_size;
    reader.window = platform::Window{};
}

namespace {

// Moves the window on to the next part of the file. One window at a time
// keeps the memory a run needs the same for a kilobyte and for a gigabyte.
bool map_next_window(StreamReader& reader) {
    std::int64_t length = reader.size - reader.next_offset;
    if (length > StreamReader::window_size) length = StreamReader::window_size;
    reader.window = platform::map_window(reader.file, reader.next_offset, length);
    if (reader.window.bytes == nullptr) return false;
    reader.bytes = reader.window.bytes;
    reader.position = 0;
    reader.limit = length;
    reader.next_offset += length;
    return true;
}

bool read_next_block(StreamReader& reader, std::int64_t capacity) {
    std::int64_t got = platform::read_block(reader.file, reader.block, capacity);
    reader.bytes = reader.block;
    reader.position = 0;
    reader.limit = got > 0 ? got : 0;
    return got > 0;
}

// Reads a regular file's next block, up to its size and the end of the turn.
bool read_at_offset(StreamReader& reader) {
    std::int64_t end = reader.size;
    if (reader.trial.trying && reader.trial.edge < end) end = reader.trial.edge;
    std::int64_t capacity = end - reader.next_offset;
    if (capacity > StreamReader::block_size) capacity = StreamReader::block_size;
    if (!read_next_block(reader, capacity)) {
        // Nothing where the file had bytes: it was cut short (or the read
        // failed, which the status holds). Either way never the end.
        reader.cut_short = true;
        return false;
    }
    reader.next_offset += reader.limit;
    return true;
}

// Keeps the time of the turn that ends now if it was the fastest of its way
// in the set. The time of a turn runs from its first fetch to the one after
// its last, so that it holds what each way costs: a system call per block and
// the copy, or the mapping and its page faults, which come while the stream
// scans the window.
void end_turn(WayTrial& trial, bool mapped, std::int64_t now) {
    std::int64_t& fastest = mapped ? trial.fastest_mapped : trial.fastest_read;
    if (fastest < 0 || now - trial.turn_started < fastest) fastest = now - trial.turn_started;
}

// At the edge of a turn or a set: starts the next turn, or after a set's last
// keeps the faster way until the next set. Returns false if the file cannot
// be read on from here.
bool next_turn(StreamReader& reader) {
    WayTrial& trial = reader.trial;
    std::int64_t now = reader.clock();
    bool was_mapping = reader.mapping;
    if (trial.turn >= 0) end_turn(trial, was_mapping, now);
    if (++trial.turn == StreamReader::turns_in_a_set) {
        reader.mapping = trial.fastest_mapped <= trial.fastest_read;
        trial.turn = -1;
        trial.fastest_read = trial.fastest_mapped = -1;
        ++trial.sets_done;
        trial.set_start = 4 * trial.set_start + StreamReader::gap_between_sets;
        trial.edge = trial.set_start;
        trial.trying = trial.set_start < reader.size;
    } else {
        // Mapped, read, read, mapped: neighbouring parts of a file may cost
        // unlike, and each way meets both.
        reader.mapping = trial.turn == 0 || trial.turn == 3;
        trial.edge += StreamReader::window_size;
        trial.turn_started = now;
    }
    // Reading goes on from where the windows left off.
    return reader.mapping || !was_mapping || platform::seek_file(reader.file, reader.next_offset);
}

}  // namespace

void note_if_shrunk(const StreamReader& reader) {
    if (reader.size >= 0) platform::note_if_shrunk(reader.file, reader.size);
}

bool fetch_more(StreamReader& reader) {
    platform::unmap_window(reader.window);
    reader.window = platform::Window{};
    if (reader.size < 0) {
        bool first = reader.bytes == nullptr;
        bool more = read_next_block(reader, first ? StreamReader::first_read_size : StreamReader::block_size);
        // Never read at, but kept so that a byte's place in the file is
        // known the same way for every kind of file (runtime/streams/span_step.h).
        reader.next_offset += reader.limit;
        return more;
    }
    if (reader.next_offset >= reader.size) {
        // The end of the file's size is its end only if the file still
        // reaches that far: a window shows zeros where it was cut.
        note_if_shrunk(reader);
        return false;
    }
    if (reader.trial.trying && reader.next_offset == reader.trial.edge && !next_turn(reader)) return false;
    if (reader.mapping) {
        if (map_next_window(reader)) return true;
        // The system refused the window: the rest of the file is read, from
        // where the window would have started.
        reader.mapping = false;
        reader.trial.trying = false;
        if (!platform::seek_file(reader.file, reader.next_offset)) return false;
    }
    return read_at_offset(reader);
}

bool fetch_failed(StreamReader& reader) {
    bool failed = platform::file_failed() || reader.cut_short;
    reader.cut_short = false;
    return failed;
}

void stop_reading(StreamReader& reader) {
    platform::unmap_window(reader.window);
    reader.window = platform::Window{};
    platform::close_file(reader.file);
}

}  // namespace runtime_detail
// runtime/streams/test_stream.cpp


TestStream input_stream;
TestStream output_stream;
TestStream answer_stream;

using namespace runtime_detail;

std::int64_t runtime_detail::measure_file_size(platform::File file, const ShortText& file_name) {
    std::int64_t size = platform::measure_size(file);
    if (platform::file_failed()) finish(verdict_checker_error, text_open_error + file_name);
    return size;
}

void TestStream::open_named(const ShortText& file_name, platform::OpenedFile opened, StreamRole stream_role) {
    open_none(file_name, stream_role);
    if (opened.status == platform::OpenStatus::opened) {
        file_open = true;
        file_size = measure_file_size(opened.file, file_name_text);
        start(opened.file);
        return;
    }
    // Only a file that is not there is missing. One that is there but cannot
    // be opened (no permission, a loop of links, no descriptor left) is never
    // taken for an empty one: a correct output would be judged against an
    // empty answer.
    if (opened.status == platform::OpenStatus::refused) finish(verdict_checker_error, text_open_error + file_name_text);
    if (stream_role_kept == role_output) report_failure(verdict_presentation_error, text_missing_file + file_name_text);
}

void TestStream::start(platform::File file) {
    start_reading(reader, file);
    set_end(false);
    ended_by_26 = false;
    advance();
}

void TestStream::open(platform::JudgeName file_name, StreamRole stream_role) {
    open_named(judge_name_text(file_name), platform::open_for_reading(file_name), stream_role);
}

void TestStream::open(const char* file_name, StreamRole stream_role) {
    open_named(outside_text(file_name), platform::open_for_reading(file_name), stream_role);
}

// The size is left 0: nothing reads it after the open, and a pipe has none.
void TestStream::open_standard_input(StreamRole stream_role) {
    open_none(text_standard_input, stream_role);
    platform::File file = platform::standard_input();
    if (platform::file_failed()) finish(verdict_checker_error, text_open_error + file_name_text);
    file_open = true;
    start(file);
}

void TestStream::open_none(const ShortText& file_name, StreamRole stream_role) {
    file_name_text = file_name;
    stream_role_kept = stream_role;
    file_size = 0;
    file_open = false;
    from_solution = false;
    set_end(true);
}

void TestStream::open_from_solution(platform::File file, const ShortText& file_name, platform::ReadWatch watch) {
    open_none(file_name, role_output);
    read_watch = watch;
    file_open = true;
    from_solution = true;
    start_reading(reader, file);
    ended_by_26 = false;
    awaiting = true;
}

namespace {

// The stream whose solution is waited for, for the watch that may find it
// silent.
TestStream* awaited = nullptr;

[[noreturn]] void report_awaited_silence() { awaited->report_silence(); }

}  // namespace

void TestStream::report_silence() {
    std::int64_t from = reader.position > Head::capacity ? reader.position - Head::capacity : 0;
    report_silent_solution(reader.bytes + from, reader.position - from);
}

bool TestStream::take_awaited() {
    awaiting = false;
    awaited = this;
    if (reader.position == reader.limit) {
        // Only the read is watched: a failure is reported once the watch is
        // off. A failed read is never taken for the end.
        read_watch.begin(reader.file, solution_wait(), report_awaited_silence);
        const bool more = fetch_more(reader);
        read_watch.end();
        if (fetch_failed(reader)) report_failure(verdict_checker_error, text_read_error);
        if (!more) return false;
    }
    current_byte = reader.bytes[reader.position++];
    ended = false;
    return true;
}

void TestStream::close() {
    if (file_open) stop_reading(reader);
    file_open = false;
}

void TestStream::report_failure(VerdictCode code, const ShortText& message) {
    if (stream_role_kept == role_output) finish(code, message);
    finish(verdict_checker_error, message + text_opening_parenthesis + file_name_text + text_closing_parenthesis);
}

bool TestStream::byte_at_hand() {
    if (reader.position < reader.limit) return true;
    bool more = fetch_more(reader);
    // A failed read is never taken for the end: the rest of the file would be
    // judged as if it were absent.
    if (fetch_failed(reader)) report_failure(verdict_checker_error, text_read_error);
    return more;
}

// Under the classic rule nothing after the 26 is read, and no span after it
// is fetched. Otherwise it ends the file only when no byte follows it.
bool TestStream::ends_file_here() { return byte_26_ends_files || !byte_at_hand(); }

unsigned char TestStream::peek() {
    if (at_end() && !allow_read_past_end) report_failure(verdict_checker_error, text_read_past_end);
    return current_byte;
}

// A solution's next span is not fetched until a reader asks for its byte:
// the solution may write it only once it is answered.
bool TestStream::next_span() {
    set_end(true);
    if (from_solution) {
        awaiting = true;
        return false;
    }
    if (!byte_at_hand()) return false;
    ended = false;
    return true;
}

unsigned char TestStream::advance() {
    unsigned char c = peek();
    if (!file_open) return c;
    if (reader.position == reader.limit && !next_span()) return c;
    unsigned char next = reader.bytes[reader.position++];
    if (next == end_marker && !from_solution && ends_file_here()) {
        set_end(true);
        ended_by_26 = true;
        return c;
    }
    current_byte = next;
    // A mapped file that shrank under its window reads as zeros from its new
    // end on. Pages it lost set the status; a zero may also be one of those
    // after the new end on its last page, which only the file's size tells.
    if (current_byte == 0 && reader.window.bytes != nullptr) note_if_shrunk(reader);
    if (platform::file_failed()) report_failure(verdict_checker_error, text_read_error);
    return c;
}

void TestStream::skip_over(const CharSet& set) {
    if (set == blank_chars) {
        skip_blanks();
        return;
    }
    while (!at_end() && set.contains(current_byte)) advance();
}

// A solution may print its answer and then a gigabyte of blanks. They are
// skipped by the vector scan over each fetched span. The scan stops at the
// first other byte, a byte 26 among them, and advance() then takes that byte
// or ends the stream there, exactly as a byte-by-byte loop would: nothing
// after a 26 counts, and no span after it is fetched.
void TestStream::skip_blanks() {
    while (!at_end() && blank_chars.contains(current_byte)) {
        const unsigned char* from = reader.bytes + reader.position;
        reader.position += platform::skip_blanks(from, reader.bytes + reader.limit) - from;
        advance();
    }
}

bool TestStream::only_blanks_left() {
    skip_over(blank_chars);
    return at_end();
}

void TestStream::to_next_line() {
    while (!at_end() && current_byte != '\n' && current_byte != '\r') advance();
    if (!at_end() && current_byte == '\r') advance();
    if (!at_end() && current_byte == '\n') advance();
}

ShortText TestStream::read_until(const CharSet& skip_set, const CharSet& stop_set) {
    skip_over(skip_set);
    ShortText result;
    int n = 0;
    while (!at_end() && !stop_set.contains(current_byte)) {
        ++n;
        if (n > ShortText::capacity) report_failure(verdict_presentation_error, text_line_too_long);
        append(result, advance(), true);
    }
    return result;
}

ShortText TestStream::read_line() {
    ShortText line = read_until(no_chars, line_break_chars);
    to_next_line();
    return line;
}
// runtime/texts/language.cpp
// The language of the texts. The table in use is one pointer, read only
// where a message is built: reading a file never looks at it.

#include <cstring>


namespace {

const Texts* chosen = &russian_texts;

struct NamedLanguage {
    const char* name;
    const Texts* texts;
};

constexpr NamedLanguage languages[] = {{"ru", &russian_texts}, {"en", &english_texts}};

constexpr const char* language_flag_name = "language";

// The table of a language by its name, or null for one the runtime lacks.
const Texts* texts_named(const char* name) {
    for (const NamedLanguage& language : languages) {
        if (std::strcmp(name, language.name) == 0) return language.texts;
    }
    return nullptr;
}

// Takes `name` as the language; the fault when it names none.
ShortText take_language(const char* name) {
    const Texts* texts = texts_named(name);
    if (texts == nullptr) return text_unknown_language + outside_text(name);
    chosen = texts;
    return ShortText{};
}

}  // namespace

const Texts& checker_pieces::chosen_texts() { return *chosen; }

Language checker_pieces::chosen_language() { return chosen == &english_texts ? language_english : language_russian; }

void use_language(Language language) { chosen = language == language_english ? &english_texts : &russian_texts; }

int checker_pieces::language_flag(const JudgeFlags& flags) {
    for (int i = 0; i < flags.count; ++i) {
        if (std::strcmp(platform::argument(flags.first_argument + i), language_flag_name) == 0) return i;
    }
    return -1;
}

ShortText checker_pieces::choose_language(const JudgeFlags& flags) {
    // An empty value is no choice, as an unset one.
    const char* environment = platform::environment_variable("CHECKER_LANGUAGE");
    const bool in_environment = environment != nullptr && environment[0] != 0;
    const int at = language_flag(flags);
    if (at < 0) return in_environment ? take_language(environment) : ShortText{};
    // The flag decides; a fault in it is told in the environment's language.
    if (in_environment) take_language(environment);
    const ShortText name = outside_text(language_flag_name);
    if (at + 1 == flags.count) return text_flag_without_value + name;
    JudgeFlags rest{flags.first_argument + at + 2, flags.count - at - 2};
    if (language_flag(rest) >= 0) return text_flag_twice + name;
    return take_language(platform::argument(flags.first_argument + at + 1));
}
// runtime/texts/names.cpp
// Names as messages show them and the console writes: pieces that the
// runtime's reports and the programs on its texts share
// (runtime/texts/pieces.h).
#include <cstdint>


namespace checker_pieces {

namespace {

std::size_t length_of(const char* string) {
    std::size_t length = 0;
    while (string[length] != 0) ++length;
    return length;
}

}  // namespace

ShortText judge_name_text(platform::JudgeName name) {
    // Cut at 255 bytes, as every text is.
    char bytes[ShortText::capacity + 1];
    platform::judge_name_bytes(name, bytes, sizeof bytes);
    ShortText text = outside_text(bytes);
    const std::size_t folder = length_of(platform::argument(name.argument));
    mark_name(text, 0, static_cast<int>(folder < text.length ? folder : text.length), name.argument, 0);
    return text;
}

ShortText program_name_text() {
    const std::size_t from = platform::file_name_start(0);
    ShortText program_name = outside_text(platform::argument(0) + from);
    mark_name(program_name, 0, program_name.length, 0, static_cast<std::uint32_t>(from));
    return program_name;
}

void console_write(unsigned colour, const ShortText& text) { platform::console_write(colour, text_bytes_of(text)); }

}  // namespace checker_pieces
// runtime/texts/short_text.cpp

ShortText outside_text(const unsigned char* bytes, std::size_t count) {
    ShortText text;
    for (std::size_t i = 0; i < count && text.length < ShortText::capacity; ++i) {
        append(text, bytes[i], true);
    }
    return text;
}

ShortText outside_text(const char* string) {
    ShortText text;
    for (; *string != 0 && text.length < ShortText::capacity; ++string) {
        append(text, static_cast<unsigned char>(*string), true);
    }
    return text;
}

ShortText decimal_text(long long number) {
    // Built from the last digit backwards; unsigned arithmetic keeps the most
    // negative number representable.
    unsigned char digits[24];
    int count = 0;
    unsigned long long magnitude = number < 0 ? 0ull - static_cast<unsigned long long>(number)
                                              : static_cast<unsigned long long>(number);
    do {
        digits[count++] = static_cast<unsigned char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    ShortText text;
    if (number < 0) append(text, '-', false);
    while (count > 0) append(text, digits[--count], false);
    return text;
}
// runtime/texts/texts_english.cpp
// The English texts: ASCII alone, which a console of any code page shows and
// a judge of UTF-8 takes as it is.

using checker_pieces::ascii;

const Texts english_texts = {
    .wrong_answer = ascii("WA Wrong answer"),
    .presentation_error = ascii("PE Presentation error"),
    .checker_error = ascii("ERROR"),
    .partial_credit = ascii(" Partially correct answer"),
    .extra_output = ascii("Extra data in the output file"),
    .invalid_verdict = ascii("Invalid verdict code"),
    .cannot_write_result = ascii("Cannot create the result file "),
    .missing_file = ascii("Missing file "),
    .open_error = ascii("Cannot open file "),
    .read_error = ascii("Cannot read file"),
    .read_past_end = ascii("Read past the end of file"),
    .line_too_long = ascii("Line too long in the input file"),
    .usage = ascii("The checker must be called with these parameters:"),
    .instead = ascii(" instead of "),
    .first_difference = ascii(", first difference at byte "),
    .long_number = ascii("number too long"),
    .unscored_partial_credit = ascii("No points for the verdict "),
    .points_of = ascii(" of "),
    .report_before_start_up = ascii("Verdict reported before start_up"),
    .unknown_language = ascii("Unknown language "),
    .score_not_carried = ascii("Points not carried by the verdict code: "),

    .not_allowed = ascii(" not among the allowed values"),
    .less = ascii(" less than "),
    .not_greater = ascii(" not greater than "),
    .greater = ascii(" greater than "),
    .not_less = ascii(" not less than "),
    .same_as = ascii(", same as "),

    .invalid_input = ascii("Invalid input"),
    .invalid_answer = ascii("Invalid answer file"),
    .end_not_checked = ascii("The validator did not check the end of file (expect_end):"),
    .no_score = ascii("A data validator gives no points"),
    .constraints_flag = ascii("Flag --constraints_file has no path"),
    .too_many_names = ascii("Too many value names for the constraints file"),
    .name_with_blank = ascii("A value name for the constraints file holds a blank: "),
    .line = ascii("line "),
    .column = ascii(", column "),
    .at_end_of_file = ascii("at the end of file: "),

    .bad_flag_value = ascii("Bad value of flag "),
    .flag_without_value = ascii("No value of flag "),
    .flag_twice = ascii("Flag given twice: "),
    .flag_beside_tolerance = ascii("Flag float_tolerance given with flag "),
    .unknown_flag = ascii("Unknown flag "),
    .bad_score = ascii("Bad score "),
    .score_out_of = ascii(" of "),

    .end_of_file = ascii("end of file"),
    .end_of_line = ascii("end of line"),
    .out_of_range = ascii(" out of range ["),
    .bad_range = ascii("Bad range "),
    .expected_integer = ascii("expected an integer"),
    .expected_real = ascii("expected a real number"),
    .expected_token = ascii("expected a token"),
    .expected_line = ascii("expected a line"),
    .expected_blank = ascii("expected a blank"),
    .expected_line_end = ascii("expected a line end"),
    .expected_end = ascii("expected the end of file"),
    .long_token = ascii("token longer than "),
    .long_line = ascii("line longer than "),
    .bytes = ascii(" bytes"),
    .at_byte = ascii(" at byte "),
    .length_from = ascii(" (length from "),
    .length_to = ascii(" to "),
    .allowed_bytes = ascii(", of the allowed bytes"),
    .expected = ascii("expected "),
    .or_ = ascii(" or "),
    .too_many_words = ascii("More than 64 keywords"),
    .bad_tolerance = ascii("Bad tolerance "),
    .decimals = ascii(" (decimals: "),
    .decimals_from = ascii(" (decimals: from "),
    .decimals_at_least = ascii(" (decimals: at least "),
    .decimals_at_most = ascii(" (decimals: at most "),
    .bad_decimals = ascii("Bad number of decimals: from "),
    .bad_number = ascii("Bad number "),

    .token = ascii("token "),
    .output_line = ascii(" (line "),
    .answer_line = ascii(" of the output, line "),
    .answer_place_end = ascii(" of the answer): "),
    .space_after = ascii("blanks after token "),
    .space_at_start = ascii("blanks at the start"),
    .output_end = ascii("end of output"),
    .answer_end = ascii("end of answer"),
    .not_a_real = ascii(", expected a real number"),
    .difference = ascii(", difference "),
    .difference_over = ascii(", difference over tolerance "),
    .over_tolerance = ascii(" over tolerance "),
    .and_ = ascii(" and "),
    .for_this_answer = ascii(" (for this answer "),

    .silent_solution = ascii("Solution silent for more than "),
    .milliseconds = ascii(" ms"),
    .waited_first_byte = ascii(", expected the first byte of its output"),
    .waited_after = ascii(", expected output after "),
    .write_error = ascii("Cannot write to "),
    .solution_ended = ascii("Solution output ended before the interaction did: "),
    .no_interaction = ascii("Message to the solution outside an interaction"),
    .next_pass_too_long = ascii("Next pass input longer than 65536 bytes"),
    .no_passes = ascii("This judge has no multi-pass problems"),
    .cannot_append = ascii("Cannot append to file "),
    .interactor_score = ascii("An ejudge interactor gives no points"),

    .program_usage = ascii("The program must be called with these parameters:"),
    .cannot_write_file = ascii("Cannot write file "),
};
// runtime/texts/texts_russian.cpp
// The Russian texts, the default: code page 866 bytes, written in UTF-8.

const Texts russian_texts = {
    .wrong_answer = cp866("WA Неверный ответ"),
    .presentation_error = cp866("PE Неверный формат вывода"),
    .checker_error = cp866("ОШИБКА"),
    .partial_credit = cp866(" Частично верный ответ"),
    .extra_output = cp866("Лишняя информация в выходном файле"),
    .invalid_verdict = cp866("Неверный код результата проверки"),
    .cannot_write_result = cp866("Невозможно создать файл с результатом проверки "),
    .missing_file = cp866("Отсутствует файл "),
    .open_error = cp866("Ошибка открытия файла "),
    .read_error = cp866("Ошибка чтения файла"),
    .read_past_end = cp866("Чтение после конца файла"),
    .line_too_long = cp866("Слишком длинная строка во входном файле"),
    .usage = cp866("Тестирующая программа должна вызываться со следующими параметрами:"),
    .instead = cp866(" вместо "),
    .first_difference = cp866(", различие в байте "),
    .long_number = cp866("слишком длинное число"),
    .unscored_partial_credit = cp866("Нет числа баллов для результата "),
    .points_of = cp866(" из "),
    .report_before_start_up = cp866("Результат проверки сообщён до вызова start_up"),
    .unknown_language = cp866("Неизвестный язык "),
    .score_not_carried = cp866("Баллы не передаются кодом результата: "),

    .not_allowed = cp866(" не из допустимых значений"),
    .less = cp866(" меньше "),
    .not_greater = cp866(" не больше "),
    .greater = cp866(" больше "),
    .not_less = cp866(" не меньше "),
    .same_as = cp866(", как "),

    .invalid_input = cp866("Неверные входные данные"),
    .invalid_answer = cp866("Неверный файл ответа"),
    .end_not_checked = cp866("Валидатор не проверил конец файла (expect_end):"),
    .no_score = cp866("Валидатор данных не даёт баллов"),
    .constraints_flag = cp866("У флага --constraints_file нет пути"),
    .too_many_names = cp866("Слишком много имён значений для файла ограничений"),
    .name_with_blank = cp866("В имени значения для файла ограничений пробельный символ: "),
    .line = cp866("строка "),
    .column = cp866(", столбец "),
    .at_end_of_file = cp866("в конце файла: "),

    .bad_flag_value = cp866("Неверное значение флага "),
    .flag_without_value = cp866("Нет значения флага "),
    .flag_twice = cp866("Флаг задан дважды: "),
    .flag_beside_tolerance = cp866("Флаг float_tolerance задан вместе с флагом "),
    .unknown_flag = cp866("Неизвестный флаг "),
    .bad_score = cp866("Неверный балл "),
    .score_out_of = cp866(" из "),

    .end_of_file = cp866("конца файла"),
    .end_of_line = cp866("конца строки"),
    .out_of_range = cp866(" вне диапазона ["),
    .bad_range = cp866("Неверный диапазон "),
    .expected_integer = cp866("ожидалось целое число"),
    .expected_real = cp866("ожидалось вещественное число"),
    .expected_token = cp866("ожидалась лексема"),
    .expected_line = cp866("ожидалась строка"),
    .expected_blank = cp866("ожидался пробел"),
    .expected_line_end = cp866("ожидался конец строки"),
    .expected_end = cp866("ожидался конец файла"),
    .long_token = cp866("лексема длиннее "),
    .long_line = cp866("строка длиннее "),
    .bytes = cp866(" байт"),
    .at_byte = cp866(" в байте "),
    .length_from = cp866(" (длина от "),
    .length_to = cp866(" до "),
    .allowed_bytes = cp866(", из допустимых байтов"),
    .expected = cp866("ожидалось "),
    .or_ = cp866(" или "),
    .too_many_words = cp866("Больше 64 ключевых слов"),
    .bad_tolerance = cp866("Неверный допуск "),
    .decimals = cp866(" (знаков после точки: "),
    .decimals_from = cp866(" (знаков после точки: от "),
    .decimals_at_least = cp866(" (знаков после точки: не меньше "),
    .decimals_at_most = cp866(" (знаков после точки: не больше "),
    .bad_decimals = cp866("Неверное число знаков после точки: от "),
    .bad_number = cp866("Неверное число "),

    .token = cp866("лексема "),
    .output_line = cp866(" (строка "),
    .answer_line = cp866(" вывода, строка "),
    .answer_place_end = cp866(" ответа): "),
    .space_after = cp866("пробелы после лексемы "),
    .space_at_start = cp866("пробелы в начале"),
    .output_end = cp866("конец вывода"),
    .answer_end = cp866("конца ответа"),
    .not_a_real = cp866(", ожидалось вещественное число"),
    .difference = cp866(", разность "),
    .difference_over = cp866(", разность больше допуска "),
    .over_tolerance = cp866(" больше допуска "),
    .and_ = cp866(" и "),
    .for_this_answer = cp866(" (для этого ответа "),

    .silent_solution = cp866("Решение ничего не пишет дольше "),
    .milliseconds = cp866(" мс"),
    .waited_first_byte = cp866(", ожидался первый байт его вывода"),
    .waited_after = cp866(", ожидался вывод после "),
    .write_error = cp866("Ошибка записи в "),
    .solution_ended = cp866("Вывод решения кончился до конца взаимодействия: "),
    .no_interaction = cp866("Сообщение решению вне взаимодействия"),
    .next_pass_too_long = cp866("Вход следующего прохода длиннее 65536 байт"),
    .no_passes = cp866("У этой системы нет многопроходных задач"),
    .cannot_append = cp866("Невозможно дописать файл "),
    .interactor_score = cp866("Интерактор под ejudge не выставляет баллов"),

    .program_usage = cp866("Программа должна вызываться со следующими параметрами:"),
    .cannot_write_file = cp866("Невозможно записать файл "),
};
#if defined(_WIN32)

// platform/windows/command_line.cpp
// The command line on Windows, read in UTF-16, and the wide paths that open
// the files it names. The run-time library's arguments are in the ANSI code
// page, which cannot spell every name and spells some as another name
// ("resume.txt" for "résumé.txt" under code page 1251): they serve only when
// the wide command line cannot be had.
// platform/windows/command_line.h
// File names on Windows. The judge's command line is read in UTF-16, so that
// every name opens the file it names; the rest of the program sees each
// argument as bytes in the ANSI code page, which is what its messages show.

#include <cstddef>


namespace platform {

// `units` UTF-16 units in `code_page`, with "?" for a character that it has
// no form for, never a look-alike ("e" for "é" would name another file).
// Writes at most `capacity` bytes and returns how many (0 when they do not
// fit); with a capacity of 0, returns how many it would write.
int ansi_bytes(unsigned code_page, const wchar_t* units, int count, char* into, int capacity);

// The path that opens `name` with the wide calls: the argument's own UTF-16
// form, or for a leaf the file inside the folder's full path as Windows
// resolves the argument's own form; a name of the checker's own, its bytes
// read in the ANSI code page. Made absolute and marked "\\?\", so that no
// length limit applies. Empty, and so opening nothing, for a name that
// cannot name a file. Valid until the next call.
const wchar_t* wide_path(JudgeName name);
const wchar_t* wide_path(const char* name);

// The arguments of the wide command line, argument 0 included; none when it
// could not be had.
struct WideArguments {
    const wchar_t* const* arguments = nullptr;
    std::size_t count = 0;
};
WideArguments command_line_arguments();

}  // namespace platform

#include <windows.h>
#include <shellapi.h>

namespace platform {
namespace {

int saved_argc = 0;
char** saved_argv = nullptr;

// The arguments from the wide command line, and each as bytes in the ANSI
// code page; none when the wide command line could not be had.
int wide_count = 0;
wchar_t** wide_arguments = nullptr;
const char** byte_arguments = nullptr;

// Each argument's bytes, the terminating zero included.
int bytes_with_zero(const wchar_t* argument) {
    int size = ansi_bytes(GetACP(), argument, -1, nullptr, 0);
    return size > 0 ? size : 1;
}

// The pointers and the bytes of every argument in one block, kept for the run.
bool convert_arguments(wchar_t** wide, int count) {
    SIZE_T size = sizeof(const char*) * static_cast<SIZE_T>(count);
    for (int i = 0; i < count; ++i) size += static_cast<SIZE_T>(bytes_with_zero(wide[i]));
    void* block = HeapAlloc(GetProcessHeap(), 0, size);
    if (block == nullptr) return false;
    const char** pointers = static_cast<const char**>(block);
    char* bytes = reinterpret_cast<char*>(pointers + count);
    for (int i = 0; i < count; ++i) {
        int size_of_this = bytes_with_zero(wide[i]);
        if (ansi_bytes(GetACP(), wide[i], -1, bytes, size_of_this) == 0) bytes[0] = '\0';
        pointers[i] = bytes;
        bytes += size_of_this;
    }
    byte_arguments = pointers;
    return true;
}

// The most UTF-16 units in a path that the wide calls take.
constexpr DWORD longest_path = 32767;
// Room before a full path for its mark: "\\?\UNC\" takes the place of the
// "\\" of a network path, 6 units more.
constexpr DWORD mark_room = 6;

wchar_t name_units[longest_path + 1];
wchar_t path_units[mark_room + longest_path];
const wchar_t no_path[] = L"";

bool starts_with(const wchar_t* text, const wchar_t* head) {
    for (; *head != L'\0'; ++text, ++head) {
        if (*text != *head) return false;
    }
    return true;
}

bool is_separator(wchar_t c) { return c == L'/' || c == L'\\'; }

// True when Windows joins a file's name to the folder `folder` without a
// separator: the folder's name ends with one, or is a drive alone ("D:", the
// current folder of drive D), or is empty. Judged by characters, not bytes:
// in code page 932 the second byte of "ソ" is a backslash.
bool joins_without_separator(const wchar_t* folder) {
    std::size_t length = 0;
    while (folder[length] != L'\0') ++length;
    if (length == 0 || is_separator(folder[length - 1])) return true;
    wchar_t drive = static_cast<wchar_t>(folder[0] | 0x20);
    return length == 2 && folder[1] == L':' && drive >= L'a' && drive <= L'z';
}

// The folder argument's full path, as Windows resolves its own UTF-16 form
// (trailing blanks and points dropped, a drive alone taken as that drive's
// current folder), followed by the leaf, with one backslash between: a "/"
// would stay in a "\\?\" path, so a "/" of the leaf becomes one too.
const wchar_t* in_folder(JudgeName name) {
    const wchar_t* wide = wide_arguments[name.argument];
    DWORD units = 0;
    if (starts_with(wide, L"\\\\?\\")) {
        for (; wide[units] != L'\0' && units < longest_path; ++units) name_units[units] = wide[units];
        if (wide[units] != L'\0') return nullptr;
    } else {
        units = GetFullPathNameW(wide, longest_path, name_units, nullptr);
        if (units == 0 || units >= longest_path) return nullptr;
    }
    if (units == 0 || !is_separator(name_units[units - 1])) name_units[units++] = L'\\';
    if (units >= longest_path) return nullptr;
    int got = MultiByteToWideChar(CP_ACP, 0, name.leaf, -1, name_units + units, static_cast<int>(longest_path + 1 - units));
    if (got <= 0) return nullptr;
    for (wchar_t* unit = name_units + units; *unit != L'\0'; ++unit) {
        if (*unit == L'/') *unit = L'\\';
    }
    return name_units;
}

// The bytes in the ANSI code page, or null when they have no UTF-16 form.
const wchar_t* wide_bytes(const char* name) {
    int got = MultiByteToWideChar(CP_ACP, 0, name, -1, name_units, longest_path + 1);
    return got > 0 ? name_units : nullptr;
}

// The name's own UTF-16 form, or null when it has none: the argument's, or
// the leaf found in the folder as Windows resolves the argument's own form.
// Without the wide command line, the bytes are all there is.
const wchar_t* wide_name(JudgeName name) {
    if (name.argument < 0 || name.argument >= wide_count) {
        static char bytes[longest_path + 1];
        return judge_name_bytes(name, bytes, sizeof bytes) ? wide_bytes(bytes) : nullptr;
    }
    if (name.leaf == nullptr) return wide_arguments[name.argument];
    return in_folder(name);
}

// Puts `mark` in place of the first `replaced` units of `full`, in the room
// before it.
wchar_t* marked(wchar_t* full, const wchar_t* mark, DWORD mark_length, DWORD replaced) {
    wchar_t* start = full + replaced - mark_length;
    for (DWORD i = 0; i < mark_length; ++i) start[i] = mark[i];
    return start;
}

}  // namespace

int ansi_bytes(unsigned code_page, const wchar_t* units, int count, char* into, int capacity) {
    // UTF-8 has a form for every character, and takes neither the flag nor a
    // default character.
    bool utf8 = code_page == CP_UTF8;
    int got = WideCharToMultiByte(code_page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, units, count, into, capacity,
                                  utf8 ? nullptr : "?", nullptr);
    return got > 0 ? got : 0;
}

void keep_command_line(int argc, char** argv) {
    reserve_standard_streams();
    saved_argc = argc;
    saved_argv = argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return;
    if (count <= 0 || !convert_arguments(wide, count)) {
        LocalFree(wide);
        return;
    }
    wide_arguments = wide;
    wide_count = count;
}

int argument_count() {
    int count = wide_arguments != nullptr ? wide_count : saved_argc;
    return count > 0 ? count - 1 : 0;
}

const char* argument(int index) {
    if (wide_arguments != nullptr) return index >= 0 && index < wide_count ? byte_arguments[index] : "";
    if (index < 0 || index >= saved_argc || saved_argv[index] == nullptr) return "";
    return saved_argv[index];
}

namespace {

// "\\?\" lifts the length limit, and with it every change that Windows makes
// to a name on the way to the file system; so the name is first made
// absolute by those same rules: "/" read as "\", "." and ".." resolved,
// blanks and points at the end dropped, a device name (NUL, CON) found.
const wchar_t* marked_path(const wchar_t* wide) {
    if (wide == nullptr || *wide == L'\0') return no_path;
    if (starts_with(wide, L"\\\\?\\")) return wide;
    wchar_t* full = path_units + mark_room;
    DWORD length = GetFullPathNameW(wide, longest_path, full, nullptr);
    if (length == 0 || length >= longest_path) return no_path;
    if (starts_with(full, L"\\\\.\\") || starts_with(full, L"\\\\?\\")) return full;
    if (starts_with(full, L"\\\\")) return marked(full, L"\\\\?\\UNC\\", 8, 2);
    return marked(full, L"\\\\?\\", 4, 0);
}

}  // namespace

const wchar_t* wide_path(JudgeName name) { return marked_path(wide_name(name)); }

const wchar_t* wide_path(const char* name) { return marked_path(wide_bytes(name)); }

bool joins_without_separator(int folder) {
    if (folder >= 0 && folder < wide_count) return joins_without_separator(wide_arguments[folder]);
    const wchar_t* wide = wide_bytes(argument(folder));
    return wide == nullptr || joins_without_separator(wide);
}

WideArguments command_line_arguments() {
    return {wide_arguments, wide_arguments != nullptr ? static_cast<std::size_t>(wide_count) : 0};
}

std::size_t file_name_start(int index) {
    if (wide_arguments == nullptr || index < 0 || index >= wide_count) {
        // The bytes alone, stepped through a character at a time.
        const char* path = argument(index);
        const char* start = path;
        for (const char* at = path; *at != '\0'; at = CharNextExA(CP_ACP, at, 0)) {
            if (*at == '/' || *at == '\\') start = at + 1;
        }
        return static_cast<std::size_t>(start - path);
    }
    const wchar_t* wide = wide_arguments[index];
    int after = 0;
    for (int at = 0; wide[at] != L'\0'; ++at) {
        if (is_separator(wide[at])) after = at + 1;
    }
    return static_cast<std::size_t>(ansi_bytes(GetACP(), wide, after, nullptr, 0));
}

}  // namespace platform
// platform/windows/console.cpp
// The console on Windows: standard error in the console's colours and in
// UTF-16, names from the command line in their own characters, and the
// speaker.
// platform/windows/console.h
// The arithmetic behind the Windows console, kept apart from the console
// calls so that it can be tested: the attribute a colour gives, and the
// UTF-16 text that a console write shows; and the colour put back at the end.

#include <cstddef>
#include <cstdint>


namespace platform {

// The attribute that shows `colour` (0 to 15, the console's own palette) over
// `at_start`: its foreground bits replaced, its background and the rest kept.
std::uint16_t console_attribute(std::uint16_t at_start, unsigned colour);

// A text as UTF-16 for the console: the program's own bytes read in code
// page 866, the outside bytes in `outside_code_page`, each run of them
// converted as a whole so that a double-byte character stays whole, and
// each name that the text marks in the characters of its argument in `wide`
// (those whose bytes lie whole in the name's bytes), or as its bytes when
// `wide` has no such argument. Writes at most `capacity` units, which is
// enough when it is at least twice the text's count, and returns how many
// it wrote.
std::size_t console_text(TextBytes text, unsigned outside_code_page, const WideArguments& wide, wchar_t* into,
                         std::size_t capacity);

// Gives the console back the colour it had when the run first wrote to it.
void restore_console_colour();

}  // namespace platform
// platform/windows/files.h
// What the Windows files share with the mapping, the report files and the
// console, and what the file calls' answers mean, kept apart from the calls
// so that it can be tested where Wine does not give the answer.

#include <cstddef>


namespace platform {

// The system's handle of an open file, and the file of a handle.
void* handle_of(File file);
File file_of(void* handle);

// Writes all `count` bytes to `handle`; returns how many it wrote, fewer
// after a failure.
std::size_t write_all(void* handle, const unsigned char* bytes, std::size_t count);

// The sharing that every file is opened with: all of it.
extern const unsigned long share_all;

// True when a ReadFile that failed with `error` has reached the end of the
// file: a pipe whose writer has closed its end, as every judge's pipe ends.
bool failed_read_is_end(unsigned long error);

// True when a standard handle is a file: a process started without standard
// input has a null handle, which is no file to read.
bool is_open_handle(void* handle);

}  // namespace platform

#include <windows.h>

namespace platform {
namespace {

// Standard error, and whether it is a console: looked at once, on the first
// write, before the checker has changed anything.
struct Console {
    bool looked = false;
    bool is_console = false;
    bool coloured = false;
    HANDLE handle = INVALID_HANDLE_VALUE;
    WORD at_start = 0;
};

Console console;

Console& the_console() {
    if (!console.looked) {
        console.looked = true;
        console.handle = GetStdHandle(STD_ERROR_HANDLE);
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(console.handle, &info)) {
            console.is_console = true;
            console.at_start = info.wAttributes;
        }
    }
    return console;
}

// A run of outside bytes in UTF-16; the number of units written.
std::size_t convert_run(unsigned code_page, const unsigned char* bytes, std::size_t count, wchar_t* into,
                        std::size_t capacity) {
    int got = MultiByteToWideChar(code_page, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(count),
                                  into, static_cast<int>(capacity));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Room for the UTF-16 form of the longest text that the console is given at
// once: a name's character outside the ANSI code page may take two units,
// where its bytes show one "?".
constexpr std::size_t longest_console_text = 2 * console_text_limit;

// The UTF-16 units of the character at `units`: two for a surrogate pair.
std::size_t character_units(const wchar_t* units) {
    return units[0] >= 0xD800 && units[0] < 0xDC00 && units[1] >= 0xDC00 && units[1] < 0xE000 ? 2 : 1;
}

// The bytes of its ANSI form; 0 at the end of the text.
std::size_t character_bytes(unsigned code_page, const wchar_t* units) {
    if (units[0] == L'\0') return 0;
    char form[8];
    return static_cast<std::size_t>(ansi_bytes(code_page, units, static_cast<int>(character_units(units)), form, 8));
}

// Where byte `from` of a name's ANSI form starts in its UTF-16 form, or null
// when it falls inside a character.
const wchar_t* wide_at(unsigned code_page, const wchar_t* wide, std::size_t from) {
    std::size_t at = 0;
    while (at < from) {
        std::size_t bytes = character_bytes(code_page, wide);
        if (bytes == 0) return nullptr;
        at += bytes;
        wide += character_units(wide);
    }
    return at == from ? wide : nullptr;
}

// The real characters of the name that `span` marks: those whose bytes lie
// whole in its bytes, which a cut may have shortened. False, having written
// nothing, when the argument has no UTF-16 form to show.
bool copy_name_units(const NameSpan& span, unsigned code_page, const WideArguments& wide, wchar_t* into,
                     std::size_t capacity, std::size_t& written) {
    const wchar_t* name = span.argument < wide.count ? wide.arguments[span.argument] : nullptr;
    if (name != nullptr) name = wide_at(code_page, name, span.from);
    if (name == nullptr) return false;
    for (std::size_t shown = 0;;) {
        std::size_t bytes = character_bytes(code_page, name);
        std::size_t units = character_units(name);
        if (bytes == 0 || shown + bytes > span.length || written + units > capacity) break;
        for (std::size_t i = 0; i < units; ++i) into[written++] = name[i];
        shown += bytes;
        name += units;
    }
    return true;
}

// The name that starts at byte `at` of the text, or null.
const NameSpan* name_at(const TextBytes& text, std::size_t at) {
    for (std::size_t n = 0; n < text.name_count; ++n) {
        if (text.names[n].start == at && text.names[n].length != 0) return &text.names[n];
    }
    return nullptr;
}

// Where the run of bytes of the same origin that starts at `start` ends: at
// a change of origin or where a name starts.
std::size_t run_end(const TextBytes& text, std::size_t start) {
    std::size_t end = start + 1;
    bool from_outside = marked_outside(text.outside, start);
    while (end < text.count && marked_outside(text.outside, end) == from_outside && name_at(text, end) == nullptr) {
        ++end;
    }
    return end;
}

// The UTF-16 units of the piece of the text that starts at `start`: a name
// in its real characters, or a run of bytes of one origin, the program's own
// read in code page 866 and the outside bytes in `code_page`, converted as a
// whole so that a double-byte character stays whole. Returns where the
// piece ends.
std::size_t piece_units(const TextBytes& text, std::size_t start, unsigned code_page, const WideArguments& wide,
                        wchar_t* into, std::size_t capacity, std::size_t& written) {
    const NameSpan* name = name_at(text, start);
    std::size_t end = run_end(text, start);
    if (name != nullptr) {
        end = start + name->length < text.count ? start + name->length : text.count;
        if (copy_name_units(*name, code_page, wide, into, capacity, written)) return end;
    }
    if (marked_outside(text.outside, start)) {
        written += convert_run(code_page, text.bytes + start, end - start, into + written, capacity - written);
        return end;
    }
    for (std::size_t i = start; i < end && written < capacity; ++i) {
        into[written++] = static_cast<wchar_t>(cp866_to_unicode(text.bytes[i]));
    }
    return end;
}

}  // namespace

std::uint16_t console_attribute(std::uint16_t at_start, unsigned colour) {
    return static_cast<std::uint16_t>((at_start & ~0x000Fu) | (colour & 0x000Fu));
}

std::size_t console_text(TextBytes text, unsigned outside_code_page, const WideArguments& wide, wchar_t* into,
                         std::size_t capacity) {
    std::size_t written = 0;
    // A capacity of 0 would make MultiByteToWideChar report the room needed.
    for (std::size_t start = 0; start < text.count && written < capacity;) {
        start = piece_units(text, start, outside_code_page, wide, into, capacity, written);
    }
    return written;
}

std::size_t utf8_text(TextBytes text, unsigned char* into) {
    std::size_t length = 0;
    for (std::size_t start = 0; start < text.count;) {
        if (name_at(text, start) == nullptr && marked_outside(text.outside, start)) {
            std::size_t end = run_end(text, start);
            for (; start < end; ++start) into[length++] = text.bytes[start];
            continue;
        }
        // A verdict's comment may be longer than the console's text: it is
        // converted a console text's length at a time, which holds any name
        // whole (a name is cut at that length where it is put in a text).
        TextBytes piece = text;
        if (piece.count - start > console_text_limit) piece.count = start + console_text_limit;
        wchar_t units[longest_console_text];
        std::size_t unit_count = 0;
        std::size_t end = piece_units(piece, start, GetACP(), command_line_arguments(), units, longest_console_text,
                                      unit_count);
        int got = unit_count == 0 ? 0
                                  : WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(unit_count),
                                                        reinterpret_cast<char*>(into + length),
                                                        static_cast<int>((end - start) * utf8_bytes_per_byte),
                                                        nullptr, nullptr);
        length += got > 0 ? static_cast<std::size_t>(got) : 0;
        start = end;
    }
    return length;
}

void console_write(unsigned colour, TextBytes text) {
    Console& c = the_console();
    if (text.count > console_text_limit) text.count = console_text_limit;
    if (!c.is_console) {
        write_all(c.handle, text.bytes, text.count);
        return;
    }
    SetConsoleTextAttribute(c.handle, console_attribute(c.at_start, colour));
    c.coloured = true;
    wchar_t wide[longest_console_text];
    std::size_t units = console_text(text, GetACP(), command_line_arguments(), wide, longest_console_text);
    DWORD shown = 0;
    WriteConsoleW(c.handle, wide, static_cast<DWORD>(units), &shown, nullptr);
}

void console_tone(unsigned hertz, unsigned milliseconds) {
    if (the_console().is_console) Beep(hertz, milliseconds);
}

void restore_console_colour() {
    if (console.coloured) SetConsoleTextAttribute(console.handle, console.at_start);
}

}  // namespace platform
// platform/windows/environment.cpp
// The environment on Windows, read in the ANSI code page: the values the
// runtime asks for are ASCII words.
#include <windows.h>


namespace platform {

const char* environment_variable(const char* name) {
    // Room for any word that the runtime knows, and the first 255 bytes of
    // one it does not, which its message shows.
    static char value[256];
    const DWORD length = ::GetEnvironmentVariableA(name, value, sizeof value);
    if (length == 0) {
        // Set and empty, or not set at all.
        if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return nullptr;
        value[0] = 0;
        return value;
    }
    // Too long for the buffer: the length needed comes back, nothing written.
    if (length >= sizeof value) {
        static char cut[256];
        const DWORD needed = length;
        char* whole = static_cast<char*>(::HeapAlloc(::GetProcessHeap(), 0, needed));
        // No memory for the whole: a value that names no language still.
        if (whole == nullptr) return "?";
        ::GetEnvironmentVariableA(name, whole, needed);
        for (DWORD i = 0; i + 1 < sizeof cut; ++i) cut[i] = whole[i];
        cut[sizeof cut - 1] = 0;
        ::HeapFree(::GetProcessHeap(), 0, whole);
        return cut;
    }
    return value;
}

}  // namespace platform
// platform/windows/exit.cpp
// The end of the process on Windows, with the console's colour as the run
// found it.

#include <windows.h>

namespace platform {

void end_process(int status) {
    restore_console_colour();
    ExitProcess(static_cast<UINT>(status & 0xFF));
}

}  // namespace platform
// platform/windows/files.cpp
// The platform layer's files on Windows: opening, reading and measuring
// them, and the writes that the report files and the console make, with
// Win32 calls and no C runtime input or output. Mapping is in mapping.cpp.

#include <windows.h>

namespace platform {

// Test files are shared with every other opener: a judge may still hold the
// file it wrote, and a read needs no more than that it let others read.
extern const DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE handle_of(File file) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(file.handle)); }

// INVALID_HANDLE_VALUE is -1, so a failed open is the File of no file.
File file_of(void* handle) { return File{static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(handle))}; }

// Writes everything it can; returns how many bytes were written, fewer than
// `count` after a failure.
std::size_t write_all(HANDLE handle, const unsigned char* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        DWORD piece = count - done > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count - done);
        DWORD written = 0;
        BOOL wrote = WriteFile(handle, bytes + done, piece, &written, nullptr);
        done += written;
        if (!wrote || written == 0) break;
    }
    return done;
}

bool failed_read_is_end(unsigned long error) { return error == ERROR_BROKEN_PIPE; }

bool is_open_handle(void* handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

namespace {

// Only a name that leads to no file means a missing file (a name too long
// for a path is the counterpart of ENAMETOOLONG). Anything else, a sharing
// violation or no permission, is a file that is there but cannot be read.
bool names_no_file(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
           error == ERROR_FILENAME_EXCED_RANGE;
}

}  // namespace

namespace {

OpenedFile open_path_for_reading(const wchar_t* path) {
    HANDLE handle = CreateFileW(path, GENERIC_READ, share_all, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return {file_of(handle), OpenStatus::opened};
    return {File{}, names_no_file(GetLastError()) ? OpenStatus::missing : OpenStatus::refused};
}

}  // namespace

OpenedFile open_for_reading(JudgeName name) { return open_path_for_reading(wide_path(name)); }

OpenedFile open_for_reading(const char* name) { return open_path_for_reading(wide_path(name)); }

bool is_directory(JudgeName name) {
    DWORD attributes = GetFileAttributesW(wide_path(name));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool make_directory(JudgeName name) {
    if (CreateDirectoryW(wide_path(name), nullptr)) return true;
    return GetLastError() == ERROR_ALREADY_EXISTS && is_directory(name);
}

bool remove_file(JudgeName name) {
    return DeleteFileW(wide_path(name)) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity) {
    DWORD wanted = capacity > 0x40000000 ? 0x40000000 : static_cast<DWORD>(capacity);
    DWORD got = 0;
    if (!ReadFile(handle_of(file), into, wanted, &got, nullptr)) {
        if (failed_read_is_end(GetLastError())) return 0;
        note_failure();
        return -1;
    }
    return got;
}

void close_file(File file) {
    if (file.handle >= 0) CloseHandle(handle_of(file));
}

bool seek_file(File file, std::int64_t offset) {
    LARGE_INTEGER to;
    to.QuadPart = offset;
    if (SetFilePointerEx(handle_of(file), to, nullptr, FILE_BEGIN)) return true;
    note_failure();
    return false;
}

// Windows opens no directory as a file, so every file opened here can be read.
std::int64_t measure_size(File file) {
    LARGE_INTEGER size;
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK) return 0;
    if (GetFileSizeEx(handle_of(file), &size)) return size.QuadPart;
    note_failure();
    return 0;
}

void note_if_shrunk(File file, std::int64_t size) {
    LARGE_INTEGER now;
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK) return;
    if (GetFileSizeEx(handle_of(file), &now) && now.QuadPart >= size) return;
    note_failure();
}

std::int64_t clock_nanoseconds() {
    static LARGE_INTEGER ticks_per_second{};
    if (ticks_per_second.QuadPart == 0) QueryPerformanceFrequency(&ticks_per_second);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // Whole seconds and the rest apart: the product would overflow after some
    // days at a high tick rate.
    std::int64_t seconds = now.QuadPart / ticks_per_second.QuadPart;
    std::int64_t rest = now.QuadPart % ticks_per_second.QuadPart;
    return seconds * 1000000000 + rest * 1000000000 / ticks_per_second.QuadPart;
}

}  // namespace platform
// platform/windows/mapping.cpp
// Windows onto files on Windows. The system refuses to cut a file while a
// view of it is mapped, but a view can still fail to be read: a file on a
// network share, or one cut from outside the system's own calls. The
// exception handler here turns such a fault into a read error.

#include <windows.h>

namespace platform {
namespace {

// A read of a window that the system cannot fill raises an in-page error (or
// an access violation, as some systems raise it), which would end the
// process with a crash report and no verdict. The view is replaced by zero
// pages at the same address, so the read completes with a zero byte, and the
// status records the failure; the reader then reports a read error.
LONG WINAPI on_window_fault(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD* record = exception->ExceptionRecord;
    DWORD code = record->ExceptionCode;
    if ((code != EXCEPTION_IN_PAGE_ERROR && code != EXCEPTION_ACCESS_VIOLATION) || record->NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    const auto* at = reinterpret_cast<const unsigned char*>(record->ExceptionInformation[1]);
    const WindowSlot* window = window_slot_holding(at);
    if (window == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    // One thread: nothing can take the address between the two calls.
    if (!UnmapViewOfFile(window->start) ||
        VirtualAlloc(window->start, window->length, MEM_RESERVE | MEM_COMMIT, PAGE_READONLY) != window->start)
        return EXCEPTION_CONTINUE_SEARCH;
    note_failure_in_handler();
    return EXCEPTION_CONTINUE_EXECUTION;
}

bool window_faults_handled() {
    static bool handled = false;
    if (!handled) handled = AddVectoredExceptionHandler(1, on_window_fault) != nullptr;
    return handled;
}

}  // namespace

std::int64_t mappable_size(File file) {
    LARGE_INTEGER size;
    if (GetFileType(handle_of(file)) != FILE_TYPE_DISK || !GetFileSizeEx(handle_of(file), &size)) return -1;
    if (size.QuadPart <= 0) return -1;
    return size.QuadPart;
}

std::int64_t read_position(File file) {
    LARGE_INTEGER position;
    LARGE_INTEGER none{};
    if (SetFilePointerEx(handle_of(file), none, &position, FILE_CURRENT)) return position.QuadPart;
    note_failure();
    return 0;
}

unsigned char* map_view(File file, std::int64_t offset, std::int64_t length) {
    if (!window_faults_handled()) return nullptr;
    HANDLE mapping = CreateFileMappingA(handle_of(file), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapping == nullptr) return nullptr;
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, static_cast<DWORD>(offset >> 32),
                               static_cast<DWORD>(offset & 0xFFFFFFFF), static_cast<SIZE_T>(length));
    // The view keeps the mapping alive.
    CloseHandle(mapping);
    return static_cast<unsigned char*>(view);
}

// A view that faulted is zero pages now, which are freed instead.
void unmap_view(unsigned char* start, std::size_t) {
    if (!UnmapViewOfFile(start)) VirtualFree(start, 0, MEM_RELEASE);
}

}  // namespace platform
// platform/windows/pipes.cpp
// Pipes on Windows: what an interactor needs to talk with the solution
// without hanging on it. An anonymous pipe cannot be waited on, so a read is
// waited for by looking into the pipe at short steps; a write to a solution
// that has gone is an answer, as a broken pipe is on every system.
// platform/pipes.h
// Pipes to and from another process, for an interactor and the solution:
// the FIFOs a judge names, a wait for bytes and a write that tells of a
// reader that has gone. Not installed: the runtime's interactors use it
// beneath the jury's headers.

#include <cstddef>
#include <cstdint>


namespace platform {

// Standard output, as the process received it, as a file to write to.
File standard_output();
// Which way a FIFO is opened.
enum class PipeEnd : unsigned char { reading, writing };
// Opens the named FIFO for reading or for writing, waiting until the other
// side has opened its end (as a judge that starts both sides expects). A
// failure is in the result alone: the status is left as it was.
OpenedFile open_pipe(JudgeName name, PipeEnd end);
// Waits at most `milliseconds` until `file` has a byte to read or has come
// to its end: true then, false when the time ran out first. A failure sets
// the status and returns true, so that the read that follows reports it.
bool wait_for_bytes(File file, std::int64_t milliseconds);
// The watch of a read of the solution's output (ReadWatch, platform.h).
extern const ReadWatch watched_reads;
// What writing to a pipe came to: all of it written, the reader gone (it
// ended or closed its end: never a signal), or a failure, which also sets
// the status.
enum class PipeWrite : unsigned char { written, reader_gone, failed };
PipeWrite write_to_pipe(File file, const unsigned char* bytes, std::size_t count);

}  // namespace platform

#include <windows.h>

namespace platform {

File standard_output() { return file_of(GetStdHandle(STD_OUTPUT_HANDLE)); }

OpenedFile open_pipe(JudgeName name, PipeEnd end) {
    DWORD access = end == PipeEnd::reading ? GENERIC_READ : GENERIC_WRITE;
    HANDLE handle = CreateFileW(wide_path(name), access, share_all, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return {file_of(handle), OpenStatus::opened};
    DWORD error = GetLastError();
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {File{}, missing ? OpenStatus::missing : OpenStatus::refused};
}

bool wait_for_bytes(File file, std::int64_t milliseconds) {
    HANDLE handle = static_cast<HANDLE>(handle_of(file));
    // A file or a device is never waited for: a read answers at once.
    if (GetFileType(handle) != FILE_TYPE_PIPE) return true;
    std::int64_t deadline = clock_nanoseconds() + milliseconds * 1000000;
    for (DWORD step = 1;; step = step < 16 ? step * 2 : step) {
        DWORD available = 0;
        // A pipe whose writer has gone fails here: the read finds the end.
        if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available > 0) return true;
        if (clock_nanoseconds() >= deadline) return false;
        Sleep(step);
    }
}

namespace {

void begin_watched_read(File file, std::int64_t milliseconds, void (*on_silence)()) {
    if (!wait_for_bytes(file, milliseconds)) on_silence();
}

void end_watched_read() {}

}  // namespace

const ReadWatch watched_reads{begin_watched_read, end_watched_read};

PipeWrite write_to_pipe(File file, const unsigned char* bytes, std::size_t count) {
    HANDLE handle = static_cast<HANDLE>(handle_of(file));
    std::size_t done = 0;
    while (done < count) {
        DWORD piece = count - done > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count - done);
        DWORD written = 0;
        if (WriteFile(handle, bytes + done, piece, &written, nullptr) && written > 0) {
            done += written;
            continue;
        }
        DWORD error = GetLastError();
        if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE) return PipeWrite::reader_gone;
        note_failure();
        return PipeWrite::failed;
    }
    return PipeWrite::written;
}

}  // namespace platform
// platform/windows/report_file.cpp
// The report files on Windows: written whole or not at all.

#include <windows.h>

namespace platform {
namespace {

// Writes a file on a disk whole, or leaves no report in it. It is cut to the
// new length before the write, as on the other systems, and here also
// because a file that another process has mapped refuses the cut: refused
// first, it keeps its old bytes untouched. Only a failure empties it.
bool write_disk_file(HANDLE handle, bool created, const unsigned char* bytes, std::size_t count) {
    LARGE_INTEGER size;
    LARGE_INTEGER length;
    LARGE_INTEGER start{};
    length.QuadPart = static_cast<LONGLONG>(count);
    if (!GetFileSizeEx(handle, &size)) return false;
    if (size.QuadPart > length.QuadPart && !(SetFilePointerEx(handle, length, nullptr, FILE_BEGIN) &&
                                             SetEndOfFile(handle) && SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))) {
        return false;
    }
    if (write_all(handle, bytes, count) == count) return true;
    if (!created && SetFilePointerEx(handle, start, nullptr, FILE_BEGIN)) SetEndOfFile(handle);
    return false;
}

// Shared with every other opener: a judge may keep its own handle to the
// file it will read the report from, even one it writes through.
bool write_report_at(const wchar_t* path, const unsigned char* bytes, std::size_t count, Links links) {
    // Opened as itself, a link is found and never written through.
    const DWORD link_flag = links == Links::refused ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    HANDLE handle = CreateFileW(path, GENERIC_WRITE, share_all, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | link_flag, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        note_failure();
        return false;
    }
    const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
    bool whole = false;
    BY_HANDLE_FILE_INFORMATION facts;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        whole = write_all(handle, bytes, count) == count;
    } else if (GetFileInformationByHandle(handle, &facts) &&
               (link_flag == 0 || (facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)) {
        whole = write_disk_file(handle, created, bytes, count);
    }
    whole = CloseHandle(handle) && whole;
    if (!whole && created) DeleteFileW(path);
    if (!whole) note_failure();
    return whole;
}

}  // namespace

bool write_report(JudgeName name, const unsigned char* bytes, std::size_t count, Links links) {
    return write_report_at(wide_path(name), bytes, count, links);
}

bool write_report(const char* name, const unsigned char* bytes, std::size_t count, Links links) {
    return write_report_at(wide_path(name), bytes, count, links);
}

}  // namespace platform
// platform/windows/standard_streams.cpp
// Standard input, output and error on Windows. Output goes as bytes, the
// reports of judges that read the verdict from them: WriteFile takes the
// bytes as they are, with no conversion of line ends or code pages. A
// console, which shows characters, is given the characters of the UTF-8
// bytes that those reports are written in, as the checker's own console
// texts are.

#include <windows.h>

namespace platform {
namespace {

// Standard input was missing when the process started.
bool standard_input_missing = false;

// A stream that the process was started without has no handle; under Wine
// it is the handle of whatever took its number, on which a write fails as
// on an invalid handle and a read as an invalid function (the current
// folder).
bool no_stream_to_write(HANDLE handle) {
    DWORD written = 0;
    return !is_open_handle(handle) ||
           (!WriteFile(handle, "", 0, &written, nullptr) && GetLastError() == ERROR_INVALID_HANDLE);
}

bool no_stream_to_read(HANDLE handle) {
    char none = 0;
    DWORD got = 0;
    return !is_open_handle(handle) ||
           (GetFileType(handle) == FILE_TYPE_DISK && !ReadFile(handle, &none, 0, &got, nullptr));
}

bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The UTF-8 bytes' characters, written to a console whole or not at all.
bool write_console_characters(HANDLE handle, const unsigned char* bytes, std::size_t count) {
    if (count == 0) return true;
    const int units = MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(count),
                                          nullptr, 0);
    auto* wide = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, sizeof(wchar_t) * (units > 0 ? units : 1)));
    if (units <= 0 || wide == nullptr) {
        if (wide != nullptr) HeapFree(GetProcessHeap(), 0, wide);
        return write_all(handle, bytes, count) == count;
    }
    MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes), static_cast<int>(count), wide, units);
    DWORD done = 0;
    while (done < static_cast<DWORD>(units)) {
        DWORD shown = 0;
        if (!WriteConsoleW(handle, wide + done, static_cast<DWORD>(units) - done, &shown, nullptr) || shown == 0)
            break;
        done += shown;
    }
    HeapFree(GetProcessHeap(), 0, wide);
    return done == static_cast<DWORD>(units);
}

}  // namespace

void reserve_standard_streams() {
    standard_input_missing = no_stream_to_read(GetStdHandle(STD_INPUT_HANDLE));
    // Output and error without a stream write into the null device, as on
    // the other systems.
    const DWORD writable[] = {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (DWORD standard : writable) {
        if (!no_stream_to_write(GetStdHandle(standard))) continue;
        HANDLE null_device = CreateFileW(L"NUL", GENERIC_WRITE, share_all, nullptr, OPEN_EXISTING, 0, nullptr);
        if (null_device != INVALID_HANDLE_VALUE) SetStdHandle(standard, null_device);
    }
}

File standard_input() {
    HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    if (!standard_input_missing && is_open_handle(handle)) return file_of(handle);
    note_failure();
    return File{};
}

bool write_standard(StandardStream stream, const unsigned char* bytes, std::size_t count) {
    HANDLE handle = GetStdHandle(stream == StandardStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (!is_open_handle(handle)) return count == 0;
    if (is_console(handle)) return write_console_characters(handle, bytes, count);
    return write_all(handle, bytes, count) == count;
}

}  // namespace platform
#else

// platform/posix/command_line.cpp
// The command line as main received it, already split into arguments by the
// run-time library: on every system but Windows, where
// windows/command_line.cpp reads it in UTF-16.

namespace platform {
namespace {

int saved_argc = 0;
char** saved_argv = nullptr;

}  // namespace

void keep_command_line(int argc, char** argv) {
    reserve_standard_streams();
    saved_argc = argc;
    saved_argv = argv;
}

int argument_count() { return saved_argc > 0 ? saved_argc - 1 : 0; }

const char* argument(int index) {
    if (index < 0 || index >= saved_argc || saved_argv[index] == nullptr) return "";
    return saved_argv[index];
}

// A backslash separates folders too, as a judge that runs Windows programs
// alike may write them.
std::size_t file_name_start(int index) {
    const char* path = argument(index);
    std::size_t start = 0;
    for (std::size_t at = 0; path[at] != 0; ++at) {
        if (path[at] == '/' || path[at] == '\\') start = at + 1;
    }
    return start;
}

}  // namespace platform
// platform/posix/console.cpp
// The console on POSIX systems: standard error, in the colours and the
// character set of the user's terminal and locale, and its bell.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <time.h>
#include <unistd.h>

// platform/posix/files.h
// What the POSIX files share with the report files and the console.

#include <cstddef>


namespace platform {

// Writes all `count` bytes to `fd`; returns how many it wrote, fewer after a
// failure.
std::size_t write_all(int fd, const unsigned char* bytes, std::size_t count);

// Has a write to a pipe whose reader has gone fail with EPIPE rather than
// raise SIGPIPE, once for the run.
void let_broken_pipes_fail_writes();

// Opens a regular file that a judge holds a lease on, for open's `flags`;
// -1 with errno EWOULDBLOCK when it stays refused.
int open_under_lease(const char* name, int flags);

// The bytes that open `name`: the argument's own, or joined with the leaf;
// empty, and so opening nothing, when they do not fit.
const char* name_path(JudgeName name);

}  // namespace platform

namespace platform {
namespace {

// What the console is, learnt at its first use: a run that writes only the
// result file never asks for the terminal, the environment or the locale.
struct Console {
    bool known = false;
    bool terminal = false;
    bool colour = false;
    ConsoleCharset charset;
};

Console console;

const Console& the_console() {
    if (!console.known) {
        console.terminal = ::isatty(STDERR_FILENO) == 1;
        console.colour = colour_wanted(console.terminal, std::getenv("NO_COLOR"), std::getenv("TERM"));
        // setlocale reads the locale's files itself, also in a static binary;
        // the conversion is a table, since iconv would load shared objects.
        const char* locale_name = std::setlocale(LC_CTYPE, "");
        console.charset = console_charset(locale_name, ::nl_langinfo(CODESET));
        console.known = true;
    }
    return console;
}

}  // namespace

// A name's bytes are the name here: they go as every outside byte does.
std::size_t utf8_text(TextBytes text, unsigned char* into) {
    return convert_for_console(ConsoleCharset{CharsetKind::utf8}, text.bytes, text.count, text.outside, into);
}

void console_write(unsigned colour, TextBytes text) {
    const Console& facts = the_console();
    // One text at most, converted, behind its colour: one write.
    unsigned char shown[colour_sequence_capacity + console_text_limit * console_bytes_per_byte];
    const std::size_t count = text.count > console_text_limit ? console_text_limit : text.count;
    std::size_t length = facts.colour ? put_colour_sequence(colour, shown) : 0;
    length += convert_for_console(facts.charset, text.bytes, count, text.outside, shown + length);
    write_all(STDERR_FILENO, shown, length);
}

void console_tone(unsigned /*hertz*/, unsigned milliseconds) {
    // A terminal has no speaker to hold at a pitch, only its bell; the
    // tone's length is kept as a pause.
    if (!the_console().terminal) return;
    const unsigned char bell = 7;
    write_all(STDERR_FILENO, &bell, 1);
    timespec wait{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

}  // namespace platform
// platform/posix/environment.cpp
// The environment on POSIX systems, as the process received it.
#include <cstdlib>


namespace platform {

const char* environment_variable(const char* name) { return std::getenv(name); }

}  // namespace platform
// platform/posix/exit.cpp
// The end of the process, in a file of its own: a build that runs the checker
// many times in one process (the fuzzer) links its own end_process instead,
// and the linker then never takes this one from the library.

#include <unistd.h>

namespace platform {

// _exit, not exit: nothing is left for stdio or atexit handlers to do.
void end_process(int status) { ::_exit(status & 0xFF); }

}  // namespace platform
// platform/posix/files.cpp
// The platform layer's files on POSIX systems: opening, reading and
// measuring them, and the writes that the report files and the console make,
// with raw system calls and no stdio. Mapping is in mapping.cpp.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>


namespace platform {
namespace {

int descriptor_of(File file) { return static_cast<int>(file.handle); }


// How long a write waits for a descriptor that would block (a judge's
// non-blocking pipe that is full) before it gives up: long enough for any
// reader that is reading, short enough that no run hangs on one that is not.
constexpr int longest_wait_milliseconds = 5000;

// Waits until `fd` takes more bytes, within what is left of the longest wait
// (one for the whole run: a report is several writes); false once that is
// used up.
bool wait_until_writable(int fd, int& waited_milliseconds) {
    constexpr int step = 50;
    while (waited_milliseconds < longest_wait_milliseconds) {
        pollfd wanted{fd, POLLOUT, 0};
        int ready = ::poll(&wanted, 1, step);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
        waited_milliseconds += step;
    }
    return false;
}

}  // namespace

// A pipe whose reader has gone (a judge that closed its end) must fail a
// write like a full disk, not raise SIGPIPE, which would end the run with no
// verdict in its exit status.
void let_broken_pipes_fail_writes() {
    static bool done = false;
    if (done) return;
    ::signal(SIGPIPE, SIG_IGN);
    done = true;
}

// Writes everything, retrying after signals and short writes, and waiting
// for a descriptor that would block; returns how many bytes were written,
// fewer than `count` after a failure.
std::size_t write_all(int fd, const unsigned char* bytes, std::size_t count) {
    let_broken_pipes_fail_writes();
    std::size_t done = 0;
    static int waited_milliseconds = 0;
    while (done < count) {
        ssize_t written = ::write(fd, bytes + done, count - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && wait_until_writable(fd, waited_milliseconds)) continue;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

namespace {

// Standard input was closed when the process started: what /dev/null holds
// there now is not anybody's output.
bool standard_input_closed = false;

}  // namespace

void reserve_standard_streams() {
    for (int standard = STDIN_FILENO; standard <= STDERR_FILENO; ++standard) {
        if (::fcntl(standard, F_GETFD) >= 0 || errno != EBADF) continue;
        if (standard == STDIN_FILENO) standard_input_closed = true;
        // open takes the lowest free number: the closed one. Where a sandbox
        // has no /dev/null, the root folder holds the number: it always
        // exists, and nothing can be read from it or written to it.
        int fd = ::open("/dev/null", O_RDWR | O_NOCTTY);
        if (fd < 0) fd = ::open("/", O_RDONLY);
        if (fd >= 0 && fd != standard) ::close(fd);
    }
}

// A regular file that another process holds a lease on (a judge that keeps
// the file it wrote) refuses an open that may not wait. A plain open breaks
// the lease and waits for the holder to give the file up, within the
// system's lease-break time. The file is opened again through a descriptor
// of what the name leads to, so that nothing put under the name meanwhile,
// a FIFO whose open would wait for good, is opened instead. Any failure on
// the way leaves the file refused. A name that may not be a link is looked
// up as such: the link itself is then no regular file.
int open_under_lease(const char* name, int flags) {
    int fd = -1;
#ifdef O_PATH
    int found = ::open(name, O_PATH | O_CLOEXEC | (flags & O_NOFOLLOW));
    struct stat facts {};
    if (found >= 0 && ::fstat(found, &facts) == 0 && S_ISREG(facts.st_mode)) {
        char path[32] = "/proc/self/fd/";
        std::size_t end = sizeof "/proc/self/fd/" - 1;
        char digits[12];
        int count = 0;
        for (unsigned left = static_cast<unsigned>(found);; left /= 10) {
            digits[count++] = static_cast<char>('0' + left % 10);
            if (left < 10) break;
        }
        while (count > 0) path[end++] = digits[--count];
        path[end] = '\0';
        do {
            fd = ::open(path, (flags & ~(O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK)) | O_NOCTTY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
    }
    if (found >= 0) ::close(found);
#else
    (void)name;
    (void)flags;
#endif
    if (fd < 0) errno = EWOULDBLOCK;
    return fd;
}

namespace {

// Opens without waiting (a FIFO with no writer, or no reader for writing,
// would block the open for good), then reads and writes as usual.
int open_at_once(const char* name, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EWOULDBLOCK) fd = open_under_lease(name, flags);
    if (fd < 0) return fd;
    int status_flags = ::fcntl(fd, F_GETFL);
    if (status_flags < 0 || ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Only a name that leads to no file means a missing file. Anything else
// (EACCES, ELOOP, ENXIO for a socket, EMFILE) is a file that is there but
// cannot be read, and taking it for absent would judge a test wrongly.
bool names_no_file(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

// Room for a name joined in a folder argument, longer than any the system
// opens: one cut to fit would name another file.
char joined_name[64 * 1024];

}  // namespace

const char* name_path(JudgeName name) {
    if (name.leaf == nullptr) return argument(name.argument);
    if (!judge_name_bytes(name, joined_name, sizeof joined_name)) joined_name[0] = '\0';
    return joined_name;
}

OpenedFile open_for_reading(JudgeName name) { return open_for_reading(name_path(name)); }

OpenedFile open_for_reading(const char* name) {
    int fd = open_at_once(name, O_RDONLY, 0);
    if (fd >= 0) return {File{fd}, OpenStatus::opened};
    return {File{}, names_no_file(errno) ? OpenStatus::missing : OpenStatus::refused};
}

File standard_input() {
    if (!standard_input_closed) return File{STDIN_FILENO};
    note_failure();
    return File{};
}

bool is_directory(JudgeName name) {
    struct stat facts {};
    return ::stat(name_path(name), &facts) == 0 && S_ISDIR(facts.st_mode);
}

bool make_directory(JudgeName name) {
    if (::mkdir(name_path(name), 0777) == 0) return true;
    return errno == EEXIST && is_directory(name);
}

bool remove_file(JudgeName name) { return ::unlink(name_path(name)) == 0 || errno == ENOENT; }

// Only "/" separates; a backslash is a byte of the name like any other.
bool joins_without_separator(int argument_index) {
    const char* folder = argument(argument_index);
    std::size_t length = 0;
    while (folder[length] != '\0') ++length;
    return length == 0 || folder[length - 1] == '/';
}

std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity) {
    for (;;) {
        ssize_t got = ::read(descriptor_of(file), into, static_cast<std::size_t>(capacity));
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        // Standard input is the one file this program does not open itself:
        // a judge may have left it non-blocking. Wait for bytes as a blocking
        // read would; the flag belongs to the judge's file description.
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd wanted{descriptor_of(file), POLLIN, 0};
            if (::poll(&wanted, 1, -1) >= 0 || errno == EINTR) continue;
        }
        note_failure();
        return -1;
    }
}

void close_file(File file) {
    if (file.handle >= 0) ::close(descriptor_of(file));
}

bool seek_file(File file, std::int64_t offset) {
    if (::lseek(descriptor_of(file), static_cast<off_t>(offset), SEEK_SET) >= 0) return true;
    note_failure();
    return false;
}

std::int64_t measure_size(File file) {
    struct stat facts {};
    if (::fstat(descriptor_of(file), &facts) != 0 || S_ISDIR(facts.st_mode)) {
        note_failure();
        return 0;
    }
    return S_ISREG(facts.st_mode) ? static_cast<std::int64_t>(facts.st_size) : 0;
}

void note_if_shrunk(File file, std::int64_t size) {
    struct stat facts {};
    if (::fstat(descriptor_of(file), &facts) == 0 && (!S_ISREG(facts.st_mode) || facts.st_size >= size)) return;
    note_failure();
}

std::int64_t clock_nanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace platform
// platform/posix/mapping.cpp
// Windows onto regular files on POSIX systems, and the bus-error handler
// that keeps a file shrinking under its window from ending the process.
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>


namespace platform {
namespace {

std::size_t page_size = 0;

// A file that shrinks while it is mapped turns every read of a page past its
// new end into a bus error, which would end the process with a signal no
// judge knows. The pages from the one that faulted to the window's end are
// replaced by zero pages instead, so the read completes with a zero byte, and
// the status records the failure; the reader then reports a read error. mmap
// is a plain system call here, safe to make inside the handler.
void on_bus_error(int, siginfo_t* info, void*) {
    auto* at = static_cast<unsigned char*>(info->si_addr);
    const WindowSlot* window = window_slot_holding(at);
    if (window != nullptr) {
        std::size_t lost_from = static_cast<std::size_t>(at - window->start) / page_size * page_size;
        void* zeros = ::mmap(window->start + lost_from, window->length - lost_from, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros != MAP_FAILED) {
            note_failure_in_handler();
            return;
        }
    }
    // Not a window, or no zero pages to put there: the read faults again and
    // ends the process as it would have.
    ::signal(SIGBUS, SIG_DFL);
}

bool bus_errors_handled() {
    if (page_size != 0) return true;
    struct sigaction action {};
    action.sa_sigaction = on_bus_error;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    if (::sigaction(SIGBUS, &action, nullptr) != 0) return false;
    // A judge may start the checker with SIGBUS blocked; a bus error under a
    // window would then end the process all the same, unhandled.
    sigset_t bus_error;
    sigemptyset(&bus_error);
    sigaddset(&bus_error, SIGBUS);
    if (::sigprocmask(SIG_UNBLOCK, &bus_error, nullptr) != 0) return false;
    page_size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return true;
}

}  // namespace

std::int64_t mappable_size(File file) {
    struct stat facts {};
    if (::fstat(static_cast<int>(file.handle), &facts) != 0 || !S_ISREG(facts.st_mode)) return -1;
    // Files under /proc and /sys are regular with a made-up size of 0.
    if (facts.st_size <= 0) return -1;
    return static_cast<std::int64_t>(facts.st_size);
}

std::int64_t read_position(File file) {
    off_t at = ::lseek(static_cast<int>(file.handle), 0, SEEK_CUR);
    if (at >= 0) return static_cast<std::int64_t>(at);
    note_failure();
    return 0;
}

unsigned char* map_view(File file, std::int64_t offset, std::int64_t length) {
    if (!bus_errors_handled()) return nullptr;
    void* start = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_PRIVATE,
                         static_cast<int>(file.handle), static_cast<off_t>(offset));
    return start == MAP_FAILED ? nullptr : static_cast<unsigned char*>(start);
}

void unmap_view(unsigned char* start, std::size_t length) { ::munmap(start, length); }

}  // namespace platform
// platform/posix/pipes.cpp
// Pipes on POSIX systems: what an interactor needs to talk with the
// solution without hanging on it. A read is waited for with poll, so that a
// silent solution ends in a bounded time; a write to a solution that has
// gone is an answer, not a signal.
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// platform/pipes.h
// Pipes to and from another process, for an interactor and the solution:
// the FIFOs a judge names, a wait for bytes and a write that tells of a
// reader that has gone. Not installed: the runtime's interactors use it
// beneath the jury's headers.

#include <cstddef>
#include <cstdint>


namespace platform {

// Standard output, as the process received it, as a file to write to.
File standard_output();
// Which way a FIFO is opened.
enum class PipeEnd : unsigned char { reading, writing };
// Opens the named FIFO for reading or for writing, waiting until the other
// side has opened its end (as a judge that starts both sides expects). A
// failure is in the result alone: the status is left as it was.
OpenedFile open_pipe(JudgeName name, PipeEnd end);
// Waits at most `milliseconds` until `file` has a byte to read or has come
// to its end: true then, false when the time ran out first. A failure sets
// the status and returns true, so that the read that follows reports it.
bool wait_for_bytes(File file, std::int64_t milliseconds);
// The watch of a read of the solution's output (ReadWatch, platform.h).
extern const ReadWatch watched_reads;
// What writing to a pipe came to: all of it written, the reader gone (it
// ended or closed its end: never a signal), or a failure, which also sets
// the status.
enum class PipeWrite : unsigned char { written, reader_gone, failed };
PipeWrite write_to_pipe(File file, const unsigned char* bytes, std::size_t count);

}  // namespace platform

namespace platform {

namespace {

int descriptor(File file) { return static_cast<int>(file.handle); }

}  // namespace

File standard_output() { return File{STDOUT_FILENO}; }

// A blocking open: a FIFO's open waits for the other side, which is what
// orders the two FIFOs of a judge that opens the solution's ends in turn.
OpenedFile open_pipe(JudgeName name, PipeEnd end) {
    int flags = (end == PipeEnd::reading ? O_RDONLY : O_WRONLY) | O_NOCTTY | O_CLOEXEC;
    for (;;) {
        int fd = ::open(name_path(name), flags);
        if (fd >= 0) return {File{fd}, OpenStatus::opened};
        if (errno == EINTR) continue;
        return {File{}, errno == ENOENT ? OpenStatus::missing : OpenStatus::refused};
    }
}

bool wait_for_bytes(File file, std::int64_t milliseconds) {
    std::int64_t deadline = clock_nanoseconds() + milliseconds * 1000000;
    for (;;) {
        std::int64_t left = (deadline - clock_nanoseconds()) / 1000000;
        if (left < 0) return false;
        pollfd wanted{descriptor(file), POLLIN, 0};
        // poll's bound is an int of milliseconds: a longer wait is several.
        int ready = ::poll(&wanted, 1, left > 1 << 30 ? 1 << 30 : static_cast<int>(left));
        // Readable, the writer gone (POLLHUP) or a fault: the read tells.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) {
            note_failure();
            return true;
        }
    }
}


PipeWrite write_to_pipe(File file, const unsigned char* bytes, std::size_t count) {
    let_broken_pipes_fail_writes();
    std::size_t done = 0;
    while (done < count) {
        ssize_t wrote = ::write(descriptor(file), bytes + done, count - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
            continue;
        }
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0 && errno == EPIPE) return PipeWrite::reader_gone;
        // A pipe the judge left non-blocking is waited for as a blocking
        // write would wait.
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wanted{descriptor(file), POLLOUT, 0};
            if (::poll(&wanted, 1, -1) >= 0 || errno == EINTR) continue;
        }
        note_failure();
        return PipeWrite::failed;
    }
    return PipeWrite::written;
}

}  // namespace platform
// platform/posix/report_file.cpp
// The report files on POSIX systems: written whole or not at all.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace platform {
namespace {

// The signals by which a judge stops a process, held back while a report
// file is written and cut.
sigset_t stopping_signals() {
    sigset_t set;
    sigemptyset(&set);
    const int numbers[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2};
    for (int number : numbers) sigaddset(&set, number);
    return set;
}

// Opens for writing; a lease that a judge holds on the file is broken and
// waited for, as a plain open does.
int open_for_writing(const char* name, int flags) {
    int fd;
    do {
        fd = ::open(name, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EWOULDBLOCK) fd = open_under_lease(name, flags);
    return fd;
}

// Opens a report file to be written, creating it when there is none, and
// says which. Without waiting: a FIFO with no reader fails at once, and one
// with a reader stays non-blocking, so that no write to it waits for good.
int open_report_file(const char* name, Links links, bool& created) {
    const int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::refused ? O_NOFOLLOW : 0);
    // Only a file that the exclusive open made is this run's to remove; a
    // name that appears or goes meanwhile is looked at once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = open_for_writing(name, flags);
        if (fd >= 0 || errno != ENOENT) return fd;
        fd = open_for_writing(name, flags | O_CREAT | O_EXCL);
        created = fd >= 0;
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // A link to no file: its target is made through it, and the link stays.
    return open_for_writing(name, flags | O_CREAT);
}

// Writes a regular file whole, or leaves no report in it. The file is cut to
// the new length before the write, not truncated to nothing at the open: a
// judge reuses one result file for test after test, and ext4 starts writing
// back to the disk at the close of a file that was truncated to nothing,
// which costs more than the whole run. Only a failure empties it.
bool write_regular_file(int fd, off_t old_size, const char* name, bool created, const unsigned char* bytes,
                        std::size_t count) {
    const off_t length = static_cast<off_t>(count);
    if (old_size > length && ::ftruncate(fd, length) != 0) {
        ::close(fd);
        return false;
    }
    bool whole = write_all(fd, bytes, count) == count;
    if (!whole && !created) ::ftruncate(fd, 0);
    // The data may only fail to reach the disk here (a full or remote file
    // system). After EINTR the descriptor is gone on Linux, and the data may
    // not have reached the disk: a failure too.
    const bool closed = ::close(fd) == 0;
    if (whole && !closed && !created) ::truncate(name, 0);
    whole = whole && closed;
    if (!whole && created) ::unlink(name);
    return whole;
}

}  // namespace

bool write_report(JudgeName name, const unsigned char* bytes, std::size_t count, Links links) {
    return write_report(name_path(name), bytes, count, links);
}

bool write_report(const char* name, const unsigned char* bytes, std::size_t count, Links links) {
    // Past a file size limit a write fails instead of ending the process, so
    // that the failure is reported like any other.
    ::signal(SIGXFSZ, SIG_IGN);
    bool created = false;
    int fd = open_report_file(name, links, created);
    struct stat facts {};
    bool whole = false;
    if (fd >= 0 && ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
        // Held back, a signal cannot end the run between the cut and the
        // last byte; it is delivered after the close, to a whole report.
        sigset_t held = stopping_signals();
        sigset_t before;
        ::sigprocmask(SIG_BLOCK, &held, &before);
        whole = write_regular_file(fd, facts.st_size, name, created, bytes, count);
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
    } else if (fd >= 0) {
        // A FIFO or a device: nothing to cut, and no signal held while a
        // reader that has stopped reading is waited for.
        whole = write_all(fd, bytes, count) == count;
        whole = ::close(fd) == 0 && whole;
    }
    if (!whole) note_failure();
    return whole;
}

}  // namespace platform
// platform/posix/standard_streams.cpp
// Standard output and standard error on POSIX systems, as bytes: the
// reports of judges that read the verdict from them.
#include <unistd.h>


namespace platform {

bool write_standard(StandardStream stream, const unsigned char* bytes, std::size_t count) {
    const int fd = stream == StandardStream::output ? STDOUT_FILENO : STDERR_FILENO;
    return write_all(fd, bytes, count) == count;
}

}  // namespace platform
// platform/posix/watched_read.cpp
// A read of the solution watched by a thread of its own, for an interactor:
// the read costs no more than a read, and a silent solution still ends in a
// bounded time. Apart from the pipes, so that only the interactors, which
// name it, link the threads.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

// Threads are the C library's own in glibc from 2.34 on, and in musl: no
// flag of the compile line needs to ask for them.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
#define WATCHED_BY_A_THREAD 1
#elif defined(__linux__) && !defined(__GLIBC__)
#define WATCHED_BY_A_THREAD 1
#else
#define WATCHED_BY_A_THREAD 0
#endif

#if WATCHED_BY_A_THREAD
#include <pthread.h>

#include <atomic>
#endif


namespace platform {
namespace {

#if WATCHED_BY_A_THREAD
// The watch: a thread that sleeps until the deadline of the read in
// progress, and calls the silence in if the same read is still waiting
// then. The reader's thread only stores the deadline and its state, with no
// call to the system: it wakes the watch only when a deadline comes before
// the watch would look again, which a shorter wait than the last one does.
// The state is the read's number times four, and 1 while it is watched, 2
// once the watch has called.
struct Watch {
    std::atomic<std::uint64_t> state{0};
    std::atomic<std::int64_t> deadline{0};
    std::atomic<std::int64_t> next_look{INT64_MAX};
    std::atomic<std::int64_t> wait{0};
    void (*on_silence)() = nullptr;
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t woken;
    bool started = false;
};
Watch watch;

constexpr std::uint64_t watched = 1;
constexpr std::uint64_t called = 2;

timespec instant(std::int64_t nanoseconds) {
    return {static_cast<time_t>(nanoseconds / 1000000000), static_cast<long>(nanoseconds % 1000000000)};
}

void* keep_watch(void*) {
    ::pthread_mutex_lock(&watch.lock);
    for (;;) {
        // The time first: a read watched after it has its deadline beyond
        // now plus its wait, where the watch looks again at the latest.
        const std::int64_t now = clock_nanoseconds();
        const std::uint64_t state = watch.state.load();
        std::int64_t look = now + watch.wait.load() * 1000000;
        if ((state & 3) == watched) {
            const std::int64_t deadline = watch.deadline.load();
            std::uint64_t expected = state;
            if (now >= deadline && watch.state.compare_exchange_strong(expected, (state & ~std::uint64_t{3}) | called)) {
                ::pthread_mutex_unlock(&watch.lock);
                watch.on_silence();
            }
            look = deadline;
        }
        watch.next_look = look;
        const timespec until = instant(look);
        ::pthread_cond_timedwait(&watch.woken, &watch.lock, &until);
    }
}

bool start_watch() {
    pthread_condattr_t clock;
    if (::pthread_condattr_init(&clock) != 0 || ::pthread_condattr_setclock(&clock, CLOCK_MONOTONIC) != 0 ||
        ::pthread_cond_init(&watch.woken, &clock) != 0) {
        return false;
    }
    // The system's stack for the thread, reserved and not yet used: the
    // report that the watch may make needs what the reader's would. Every
    // signal blocked in the watch, so that they reach the reader.
    sigset_t all, kept;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &kept);
    pthread_t thread;
    const bool started = ::pthread_create(&thread, nullptr, keep_watch, nullptr) == 0;
    ::pthread_sigmask(SIG_SETMASK, &kept, nullptr);
    if (started) ::pthread_detach(thread);
    return started;
}
#endif

#if WATCHED_BY_A_THREAD
void begin_watched_read(File file, std::int64_t milliseconds, void (*on_silence)()) {
    if (!watch.started) {
        watch.on_silence = on_silence;
        watch.started = start_watch();
    }
    if (!watch.started) {
        if (!wait_for_bytes(file, milliseconds)) on_silence();
        return;
    }
    watch.on_silence = on_silence;
    watch.wait = milliseconds;
    const std::int64_t deadline = clock_nanoseconds() + milliseconds * 1000000;
    watch.deadline = deadline;
    watch.state = ((watch.state.load() >> 2) + 1) << 2 | watched;
    if (deadline < watch.next_look.load()) {
        ::pthread_mutex_lock(&watch.lock);
        ::pthread_cond_signal(&watch.woken);
        ::pthread_mutex_unlock(&watch.lock);
    }
}

void end_watched_read() {
    if (!watch.started) return;
    std::uint64_t state = watch.state.load();
    if ((state & 3) == watched && watch.state.compare_exchange_strong(state, state & ~std::uint64_t{3})) return;
    // The watch has found the solution silent and ends the process.
    for (;;) ::pause();
}
#else
void begin_watched_read(File file, std::int64_t milliseconds, void (*on_silence)()) {
    if (!wait_for_bytes(file, milliseconds)) on_silence();
}

void end_watched_read() {}
#endif

}  // namespace

const ReadWatch watched_reads{begin_watched_read, end_watched_read};

}  // namespace platform
#endif
