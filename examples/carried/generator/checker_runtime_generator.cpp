// Carried checker runtime 1.0.0, protocol generator.
// Made by the build from the runtime's sources (packaging/carry.cmake) and
// written into a program's folder by checker-runtime-copy; never edit it,
// copy it again. With checker_runtime_generator.cpp and
// runtime/generator.h beside the program's source, its folder builds
// with any C++20 compiler, as
//     g++ -O2 -std=c++20 -o program *.cpp
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif
#include "runtime/generator.h"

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

// platform/command_line.h
// The command line as the platform keeps it: the arguments, and the files
// that the judge names by them.

#include <cstddef>

namespace platform {

// Remembers the command line that main received (on Windows, the command
// line itself is read in UTF-16, and main's ANSI arguments serve only where
// it cannot be had). Elsewhere it first opens /dev/null as any of standard
// input, output and error that the program was started without, so that no
// file it opens takes their number: a test file as descriptor 0 would be
// read as standard input.
void keep_command_line(int argc, char** argv);
// The number of arguments, argument 0 not counted.
int argument_count();
// Argument `index` (0 is the program's own path) as bytes for messages: as
// the system gave them, or on Windows in the ANSI code page with "?" for a
// character that it has no form for. These bytes open the file that they
// spell; the file that the argument names opens by its JudgeName.
const char* argument(int index);

// A file that the judge named: the argument `argument`, or with a `leaf`,
// the file of that name in the folder that the argument names. It opens the
// file that the command line names, whatever its bytes can spell: on
// Windows from the argument's own UTF-16 form. A name that the checker makes
// itself opens by its bytes, with the calls that take a `const char*`.
struct JudgeName {
    int argument = 0;
    const char* leaf = nullptr;
};

// The bytes that show `name` in messages: the argument's bytes, and for a
// leaf a separator unless the system's rules join the two without one (the
// folder's name ends in one, or it is a drive alone or empty), and the leaf.
// Written into `into` of `capacity` bytes with a NUL, cut to fit; false
// when cut.
bool judge_name_bytes(JudgeName name, char* into, std::size_t capacity);

// Where the file's own name starts in argument `index`'s bytes: after its
// last folder separator ("/" or "\\"), judged by characters on Windows,
// where the second byte of a double-byte character may be a backslash.
std::size_t file_name_start(int index);

}  // namespace platform
// platform/console_writes.h
// Writing to the console and the standard streams, and the tone.

#include <cstddef>

// platform/text_bytes.h
// The bytes of a text and where they came from: the program's own, or the
// command line's and the test files', with the judge's names among them.

#include <cstddef>
#include <cstdint>

namespace platform {

// The most bytes that console_write writes at once: one text of the runtime.
inline constexpr std::size_t console_text_limit = 255;

// Which bytes of a text came from the command line or the test files rather
// than from the program: one bit a byte, bit at%8 of outside[at/8], in
// outside_marks_size(count) bytes for `count` bytes.
constexpr std::size_t outside_marks_size(std::size_t count) { return (count + 7) / 8; }
constexpr bool marked_outside(const unsigned char* outside, std::size_t at) { return (outside[at / 8] >> (at % 8)) & 1u; }
constexpr void mark_outside(unsigned char* outside, std::size_t at, bool from_outside) {
    const auto bit = static_cast<unsigned char>(1u << (at % 8));
    outside[at / 8] = static_cast<unsigned char>(from_outside ? outside[at / 8] | bit : outside[at / 8] & ~bit);
}

// Where a text shows a name that the judge gave: its `length` bytes from
// byte `start` are the bytes of argument `argument` (as argument() gives
// them) from the argument's byte `from`, perhaps cut. The name is known as
// a name where it is put into a text, so that a system whose bytes cannot
// spell every name (Windows' ANSI code page) writes the argument's own
// characters there, and never takes other bytes for a name.
struct NameSpan {
    std::uint32_t from = 0;
    unsigned char argument = 0;
    // Wide enough for a verdict's comment, whose names lie beyond byte 255.
    std::uint16_t start = 0;
    std::uint16_t length = 0;
};

// The bytes of a text and where they came from: the bits of `outside`
// (marked_outside) mark the bytes from the command line or the test files,
// and `names` the judge's names among them.
struct TextBytes {
    const unsigned char* bytes = nullptr;
    std::size_t count = 0;
    const unsigned char* outside = nullptr;
    const NameSpan* names = nullptr;
    std::size_t name_count = 0;
};

}  // namespace platform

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
// platform/files.h
// Files, as the checker sees them: opened for reading, read in blocks,
// report files written whole, and one status that a failing operation sets
// and file_failed() returns and clears.

#include <cstddef>
#include <cstdint>


namespace platform {

// A file opened by this layer; `handle` is negative when no file is open.
struct File {
    std::int64_t handle = -1;
};

// True if a file operation failed since the last call; clears the status.
bool file_failed();

// What an attempt to open a file came to. Only a file that is not there is
// `missing`; every other failure (no permission, a loop of links, a socket,
// no descriptor left, a sharing violation) is `refused`.
enum class OpenStatus : unsigned char { opened, missing, refused };

struct OpenedFile {
    File file;
    OpenStatus status = OpenStatus::refused;
};

// Opens a file for reading only, without waiting: a FIFO with no writer
// opens at once and reads as empty. A failure is in the result alone: the
// status is left as it was.
OpenedFile open_for_reading(JudgeName name);
OpenedFile open_for_reading(const char* name);
// Standard input, as the process received it. A process started without
// one gets no file, and the status is set.
File standard_input();
// True when `name` names a directory (or a link to one).
bool is_directory(JudgeName name);
// Makes the directory `name`; true when it is there afterwards, made now or
// before. A "/" in the leaf separates directories on every system.
bool make_directory(JudgeName name);
// Removes the file `name`; true when it is gone.
bool remove_file(JudgeName name);
// Reads up to `capacity` bytes; returns the count, 0 at the end of the file,
// or -1 after a failure (which also sets the status).
std::int64_t read_block(File file, unsigned char* into, std::int64_t capacity);
// Closes a file; a failure here is never reported.
void close_file(File file);
// Moves the position that read_block reads from; a failure sets the status
// and returns false.
bool seek_file(File file, std::int64_t offset);

// Whether a report file is written through a symbolic link that its name
// is: a classic result file is, a feedback file never.
enum class Links : unsigned char { followed, refused };

// Writes `bytes` as the whole of the named report file, creating it or
// writing over what it held; true when every step, the close included,
// worked, and a failure also sets the status. No partial or mixed report is
// ever left: a file created here is removed again, an existing one is cut to
// the new length before anything is written (so a cut it refuses leaves it
// untouched) and emptied when a write or the close fails. While a regular
// file is written and cut, the signals a judge sends to stop a process are
// held back and arrive after the close. A FIFO with no reader fails at once;
// one whose reader has stopped reading fails within the console's longest
// wait, as a write to a full console does.
bool write_report(JudgeName name, const unsigned char* bytes, std::size_t count, Links links);
bool write_report(const char* name, const unsigned char* bytes, std::size_t count, Links links);

// A read of `file` that must not wait for ever, between `begin` and `end`:
// when no byte and no end has come within `milliseconds`, `on_silence` is
// called, and it ends the process. On POSIX systems with threads in the C
// library a thread of its own watches while the read waits, so that a read
// costs no more than a read (the read's thread, if it comes back after the
// watch has called, waits for the process to end); elsewhere `begin` waits
// for the bytes first. Only a program that names watched_reads (pipes.h)
// links it.
struct ReadWatch {
    void (*begin)(File file, std::int64_t milliseconds, void (*on_silence)()) = nullptr;
    void (*end)() = nullptr;
};

}  // namespace platform
// platform/mapping.h
// A regular file seen in memory, through windows.

#include <cstdint>


namespace platform {

// Part of a file seen in memory, read only; `bytes` is null for no window.
struct Window {
    const unsigned char* bytes = nullptr;
    std::int64_t length = 0;
};

// Window offsets are multiples of this: the mapping granularity of Windows,
// and a multiple of the page size elsewhere.
inline constexpr std::int64_t window_alignment = 1 << 16;

// The size of a file that can be seen through windows (a regular file with
// some bytes in it), or -1 for anything else: a pipe, a device, an empty file.
std::int64_t mappable_size(File file);
// Where the next read of a regular file starts: 0 for a file this program
// opened, more for standard input that was partly read before the program
// started. A failure sets the status and gives 0.
std::int64_t read_position(File file);
// Maps `length` bytes from `offset`, a multiple of window_alignment. Returns
// no window when the system refuses or too many windows are mapped already;
// the status is not set, the caller reads instead. Should the file shrink
// under the window, the bytes that are gone read as zeros: where they were
// on pages that the file lost, the status is set; the zeros at the end of the
// page that holds the new end are found only by note_if_shrunk.
Window map_window(File file, std::int64_t offset, std::int64_t length);
// Unmaps a window; does nothing for no window.
void unmap_window(Window window);
// The open file's size in bytes (0 for a pipe or a device). A file that is
// no file to read, a directory, sets the status and gives 0.
std::int64_t measure_size(File file);
// Sets the status when the regular file no longer holds `size` bytes.
void note_if_shrunk(File file, std::int64_t size);

}  // namespace platform
// platform/process.h
// This process: its environment, its clock and its end.

#include <cstdint>

namespace platform {

// The value of the environment variable `name`, or null when it is not set:
// the judge's choices that it gives no flag for (CHECKER_LANGUAGE). The
// bytes stay valid until the next call.
const char* environment_variable(const char* name);

// A monotonic clock in nanoseconds from some fixed moment, for timing the
// ways of reading a file against each other.
std::int64_t clock_nanoseconds();

// Ends the process with an 8-bit exit status.
[[noreturn]] void end_process(int status);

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
// runtime/generator/arguments.cpp
// The generator's arguments as values: an integer exactly, within the
// bounds asked for, and a real by the readers' grammar, as the double
// nearest to its decimal text.
#include <charconv>
#include <cstring>

// runtime/generator/output.h
// What the generator's sources share beneath runtime/generator.h.

#include <cstddef>


namespace generator_detail {
// Drops what the buffer holds, for a generator that ends refused: what was
// not yet written is never written.
void discard_output();
// A FixedReal's decimal text into `into` (64 bytes at least); its length.
std::size_t fixed_real_text(FixedReal real, char* into);
}  // namespace generator_detail

struct ShortText;
namespace generator_detail {
// Ends the generator for argument `index`, quoted when there is one.
[[noreturn]] void refuse_argument(int index, const ShortText& reason);
}  // namespace generator_detail
// runtime/generator/generator_texts.h
// The generator's texts: its messages, from the table of the language
// chosen (texts_russian.cpp, texts_english.cpp), by the runtime's choice
// (runtime/texts.h): Russian in code page 866 by default, English in ASCII
// alone. The bytes that read alike in both are constants here.

// runtime/short_text.h
// ShortText: a byte string of 0 to 255 bytes, held by value. Every text of
// the checker is one. Assigning and joining keep the first 255 bytes and drop
// the rest without notice; that cut is made here and nowhere else.
//
// Beside its bytes a text remembers which of them came from outside the
// program (the command line or a test file), so that the console can convert
// the program's own code page 866 texts and pass outside bytes unchanged,
// and where it shows a name that the judge gave (platform::NameSpan), so
// that a system that spells names in bytes of their own shows the name
// there and nowhere else. Joins and cuts keep both with the bytes. Equality
// looks at the length and the bytes only.

#include <cstddef>
#include <cstdint>


struct ShortText {
    static constexpr int capacity = 255;
    // More names than any message shows: a test file's and the program's.
    // A name beyond them is shown by its bytes.
    static constexpr int name_capacity = 4;

    unsigned char length = 0;
    unsigned char name_count = 0;
    unsigned char bytes[capacity] = {};
    unsigned char outside[platform::outside_marks_size(capacity)] = {};
    platform::NameSpan names[name_capacity] = {};
};

// A text of the given bytes, all marked as coming from outside the program.
ShortText outside_text(const unsigned char* bytes, std::size_t count);
// A text of a NUL-terminated string from outside the program.
ShortText outside_text(const char* string);

// Appends one byte, keeping its origin; does nothing to a full text.
constexpr void append(ShortText& text, unsigned char byte, bool from_outside) {
    if (text.length == ShortText::capacity) return;
    int at = text.length++;
    text.bytes[at] = byte;
    platform::mark_outside(text.outside, static_cast<std::size_t>(at), from_outside);
}

constexpr bool is_outside(const ShortText& text, int at) {
    return platform::marked_outside(text.outside, static_cast<std::size_t>(at));
}

// Marks the `length` bytes from `start`, already in the text, as showing
// argument `argument`'s bytes from its byte `from`.
constexpr void mark_name(ShortText& text, int start, int length, int argument, std::uint32_t from) {
    if (length <= 0 || argument < 0 || argument > 255 || text.name_count == ShortText::name_capacity) return;
    text.names[text.name_count++] = platform::NameSpan{from, static_cast<unsigned char>(argument),
                                                       static_cast<std::uint16_t>(start),
                                                       static_cast<std::uint16_t>(length)};
}

// The two texts joined, cut at 255 bytes; the right one's names move with
// its bytes, and a name cut short keeps the part that stays.
constexpr ShortText operator+(ShortText left, const ShortText& right) {
    const int at = left.length;
    for (int i = 0; i < right.length; ++i) append(left, right.bytes[i], is_outside(right, i));
    for (int n = 0; n < right.name_count; ++n) {
        const platform::NameSpan& name = right.names[n];
        const int start = at + name.start;
        const int kept = start + name.length > left.length ? left.length - start : name.length;
        mark_name(left, start, kept, name.argument, name.from);
    }
    return left;
}

constexpr bool operator==(const ShortText& left, const ShortText& right) {
    if (left.length != right.length) return false;
    for (int i = 0; i < left.length; ++i) {
        if (left.bytes[i] != right.bytes[i]) return false;
    }
    return true;
}

// The decimal form of a number: shortest, with a minus sign for negatives.
ShortText decimal_text(long long number);

namespace short_text_detail {
void not_a_code_page_866_character();  // never defined: a compile-time error
}

// The program's own text, written in UTF-8 in the source and held as the code
// page 866 bytes that the program writes. Only ASCII and the Russian letters
// are accepted; anything else stops the compilation.
consteval ShortText cp866(const char* utf8) {
    ShortText text;
    for (int i = 0; utf8[i] != 0;) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            append(text, lead, false);
            ++i;
            continue;
        }
        if ((lead & 0xE0) != 0xC0) short_text_detail::not_a_code_page_866_character();
        unsigned point = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        i += 2;
        unsigned char byte = 0;
        if (point >= 0x410 && point <= 0x43F) {
            byte = static_cast<unsigned char>(0x80 + (point - 0x410));
        } else if (point >= 0x440 && point <= 0x44F) {
            byte = static_cast<unsigned char>(0xE0 + (point - 0x440));
        } else if (point == 0x401) {
            byte = 0xF0;
        } else if (point == 0x451) {
            byte = 0xF1;
        } else {
            short_text_detail::not_a_code_page_866_character();
        }
        append(text, byte, false);
    }
    return text;
}
// runtime/texts.h
// The checker's own texts. The words of a message come from the table of the
// language chosen (runtime/texts/texts_russian.cpp, runtime/texts/texts_english.cpp,
// one record each, every text written once in each); the bytes that read
// alike in every language (the result file's keys, punctuation, the names of
// the parameters) are constants here. Russian, in code page 866, is the
// default; English is ASCII alone.


// The languages of the texts.
enum Language : unsigned char { language_russian, language_english };

// Chooses the language of the runtime's texts, for a main body's first line,
// before start_up: the program's own default, which the judge's
// CHECKER_LANGUAGE environment variable and a "language" flag then override
// (docs/languages.md). A main body's own texts are its own: they are not
// translated.
void use_language(Language language);

// Every text that a language says its own way, one field each.
struct Texts {
    ShortText wrong_answer;
    ShortText presentation_error;
    ShortText checker_error;
    ShortText partial_credit;
    ShortText extra_output;
    ShortText invalid_verdict;
    ShortText cannot_write_result;
    ShortText missing_file;
    ShortText open_error;
    ShortText read_error;
    ShortText read_past_end;
    ShortText line_too_long;
    ShortText usage;
    ShortText instead;
    ShortText first_difference;
    ShortText long_number;
    ShortText unscored_partial_credit;
    ShortText points_of;
    ShortText report_before_start_up;
    ShortText unknown_language;
    ShortText score_not_carried;
    // The value checks.
    ShortText not_allowed;
    ShortText less;
    ShortText not_greater;
    ShortText greater;
    ShortText not_less;
    ShortText same_as;
    // The data validators.
    ShortText invalid_input;
    ShortText invalid_answer;
    ShortText end_not_checked;
    ShortText no_score;
    ShortText constraints_flag;
    ShortText too_many_names;
    ShortText name_with_blank;
    ShortText line;
    ShortText column;
    ShortText at_end_of_file;
    // The judge's flags and a score.
    ShortText bad_flag_value;
    ShortText flag_without_value;
    ShortText flag_twice;
    ShortText flag_beside_tolerance;
    ShortText unknown_flag;
    ShortText bad_score;
    ShortText score_out_of;
    // The readers.
    ShortText end_of_file;
    ShortText end_of_line;
    ShortText out_of_range;
    ShortText bad_range;
    ShortText expected_integer;
    ShortText expected_real;
    ShortText expected_token;
    ShortText expected_line;
    ShortText expected_blank;
    ShortText expected_line_end;
    ShortText expected_end;
    ShortText long_token;
    ShortText long_line;
    ShortText bytes;
    ShortText at_byte;
    ShortText length_from;
    ShortText length_to;
    ShortText allowed_bytes;
    ShortText expected;
    ShortText or_;
    ShortText too_many_words;
    ShortText bad_tolerance;
    ShortText decimals;
    ShortText decimals_from;
    ShortText decimals_at_least;
    ShortText decimals_at_most;
    ShortText bad_decimals;
    ShortText bad_number;
    // The token comparison.
    ShortText token;
    ShortText output_line;
    ShortText answer_line;
    ShortText answer_place_end;
    ShortText space_after;
    ShortText space_at_start;
    ShortText output_end;
    ShortText answer_end;
    ShortText not_a_real;
    ShortText difference;
    ShortText difference_over;
    ShortText over_tolerance;
    ShortText and_;
    ShortText for_this_answer;
    // The interactors.
    ShortText silent_solution;
    ShortText milliseconds;
    ShortText waited_first_byte;
    ShortText waited_after;
    ShortText write_error;
    ShortText solution_ended;
    ShortText no_interaction;
    ShortText next_pass_too_long;
    ShortText no_passes;
    ShortText cannot_append;
    ShortText interactor_score;
    // The programs on these texts without a runtime.
    ShortText program_usage;
    ShortText cannot_write_file;
};

// The tables, one a language.
extern const Texts russian_texts;
extern const Texts english_texts;

// The pieces of the texts that the runtime and the other programs on its
// texts (the interaction runner, checker-runtime-copy) share: the language
// in use and a text of a language's table (runtime/texts/pieces.h has the
// rest). The runtime's own plumbing takes them as its own.
namespace checker_pieces {
// The table of the language in use: the Russian one until one is chosen.
// Out of line on purpose: a call is not moved ahead of the branch that
// builds a message, so a reader's loop never reads it.
const Texts& chosen_texts();
// The language in use, for a program's own tables of the same shape.
Language chosen_language();

void not_ascii();  // never defined: a compile-time error

// The bytes of an English text, refused at compile time if one is not ASCII.
consteval ShortText ascii(const char* text) {
    ShortText result;
    for (int i = 0; text[i] != 0; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) not_ascii();
        append(result, static_cast<unsigned char>(text[i]), false);
    }
    return result;
}
}  // namespace checker_pieces

namespace runtime_detail {
using namespace checker_pieces;
}  // namespace runtime_detail

namespace checker_pieces {
// A text of a language's table by its field, read in the language in use
// when a message is built: it stands wherever a ShortText does. `chosen`
// gives the table of that language. The runtime's texts are one kind of
// table, the interaction runner's and checker-runtime-copy's others; each
// record's handles stand beside it, in one header.
template <typename Table, const Table& (*chosen)()>
struct TableText {
    ShortText Table::*field;
    operator const ShortText&() const { return chosen().*field; }
};
}  // namespace checker_pieces

using RuntimeText = checker_pieces::TableText<Texts, checker_pieces::chosen_texts>;

inline constexpr ShortText text_ok = cp866("ok");
inline constexpr RuntimeText text_wrong_answer{&Texts::wrong_answer};
inline constexpr RuntimeText text_presentation_error{&Texts::presentation_error};
inline constexpr RuntimeText text_checker_error{&Texts::checker_error};
inline constexpr ShortText text_partial_credit_prefix = cp866("PC");
inline constexpr RuntimeText text_partial_credit{&Texts::partial_credit};

inline constexpr RuntimeText text_extra_output{&Texts::extra_output};
inline constexpr RuntimeText text_invalid_verdict{&Texts::invalid_verdict};
inline constexpr RuntimeText text_cannot_write_result{&Texts::cannot_write_result};

inline constexpr RuntimeText text_missing_file{&Texts::missing_file};
inline constexpr RuntimeText text_open_error{&Texts::open_error};
inline constexpr RuntimeText text_read_error{&Texts::read_error};
inline constexpr RuntimeText text_read_past_end{&Texts::read_past_end};
inline constexpr RuntimeText text_line_too_long{&Texts::line_too_long};

inline constexpr RuntimeText text_usage{&Texts::usage};
inline constexpr ShortText text_usage_parameters = cp866(" <input file> <output file> <answer file> [<result file>]");

inline constexpr RuntimeText text_instead{&Texts::instead};
// The typed readers' and the token comparison's: where two tokens first
// differ, and an answer's number beyond what is computed with.
inline constexpr RuntimeText text_first_difference{&Texts::first_difference};
inline constexpr RuntimeText text_long_number{&Texts::long_number};

inline constexpr ShortText text_result_number = cp866(".Result Number = ");
inline constexpr ShortText text_result_description = cp866(".Result Description = ");
inline constexpr ShortText text_check_comments = cp866(".Check Comments = ");

inline constexpr ShortText text_blank = cp866(" ");
inline constexpr ShortText text_line_end = cp866("\r\n");
inline constexpr ShortText text_opening_parenthesis = cp866(" (");
inline constexpr ShortText text_closing_parenthesis = cp866(")");

// What a message calls standard input: the output an output validator
// judges, the file a data validator judges, the solution's output an
// interactor reads.
inline constexpr ShortText text_standard_input = cp866("<standard input>");
// The answer of a checker that ejudge calls without one.
inline constexpr ShortText text_answer_not_given = cp866("<answer file>");
inline constexpr ShortText text_validator_usage_parameters =
    cp866(" <input file> <answer file> <feedback directory> [<flags>...] < <output file>");

// What a report on a standard stream calls it, when it cannot be written.
inline constexpr ShortText text_standard_output = cp866("<standard output>");
inline constexpr ShortText text_standard_error = cp866("<standard error>");
// Partial credit that a judge of points cannot take without them.
inline constexpr RuntimeText text_unscored_partial_credit{&Texts::unscored_partial_credit};
// Between the points and the maximum of a score: "3 из 4".
inline constexpr RuntimeText text_points_of{&Texts::points_of};
// A verdict reported before start-up has found where a report goes.
inline constexpr RuntimeText text_report_before_start_up{&Texts::report_before_start_up};
inline constexpr ShortText text_ejudge_usage_parameters = cp866(" <input file> <output file> [<answer file>]");
inline constexpr ShortText text_cms_usage_parameters = cp866(" <input file> <answer file> <output file>");

// An interactor's: a solution silent for longer than the wait, a message it
// could not be sent, the end of its output before the interaction's, and a
// message put or sent by a program that is no interactor.
inline constexpr RuntimeText text_silent_solution{&Texts::silent_solution};
inline constexpr RuntimeText text_milliseconds{&Texts::milliseconds};
inline constexpr RuntimeText text_waited_first_byte{&Texts::waited_first_byte};
inline constexpr RuntimeText text_waited_after{&Texts::waited_after};
inline constexpr RuntimeText text_write_error{&Texts::write_error};
inline constexpr RuntimeText text_solution_ended{&Texts::solution_ended};
inline constexpr RuntimeText text_no_interaction{&Texts::no_interaction};
inline constexpr ShortText text_interactor_usage_parameters =
    cp866(" <input file> <answer file> <feedback directory> [<flags>...] < <solution output> > <solution input>");
inline constexpr ShortText text_ejudge_interactor_usage_parameters =
    cp866(" <input file> <output file> [<answer file>] [<process id>] [<info file>]");
inline constexpr ShortText text_cms_interactor_usage_parameters = cp866(" <from solution> <to solution>");
// The next pass's input too long, or asked of a judge without passes; a
// judge message that cannot be appended to; points from an ejudge
// interactor.
inline constexpr RuntimeText text_next_pass_too_long{&Texts::next_pass_too_long};
inline constexpr RuntimeText text_no_passes{&Texts::no_passes};
inline constexpr RuntimeText text_cannot_append{&Texts::cannot_append};
inline constexpr RuntimeText text_interactor_score{&Texts::interactor_score};

// The handles of the other texts, in the order of their fields, each
// section for the room whose messages use them.
inline constexpr RuntimeText text_unknown_language{&Texts::unknown_language};
inline constexpr RuntimeText text_score_not_carried{&Texts::score_not_carried};
// The value checks.
inline constexpr RuntimeText text_not_allowed{&Texts::not_allowed};
inline constexpr RuntimeText text_less{&Texts::less};
inline constexpr RuntimeText text_not_greater{&Texts::not_greater};
inline constexpr RuntimeText text_greater{&Texts::greater};
inline constexpr RuntimeText text_not_less{&Texts::not_less};
inline constexpr RuntimeText text_same_as{&Texts::same_as};
// The data validators.
inline constexpr RuntimeText text_invalid_input{&Texts::invalid_input};
inline constexpr RuntimeText text_invalid_answer{&Texts::invalid_answer};
inline constexpr RuntimeText text_end_not_checked{&Texts::end_not_checked};
inline constexpr RuntimeText text_no_score{&Texts::no_score};
inline constexpr RuntimeText text_constraints_flag{&Texts::constraints_flag};
inline constexpr RuntimeText text_too_many_names{&Texts::too_many_names};
inline constexpr RuntimeText text_name_with_blank{&Texts::name_with_blank};
inline constexpr RuntimeText text_line{&Texts::line};
inline constexpr RuntimeText text_column{&Texts::column};
inline constexpr RuntimeText text_at_end_of_file{&Texts::at_end_of_file};
// The judge's flags and a score.
inline constexpr RuntimeText text_bad_flag_value{&Texts::bad_flag_value};
inline constexpr RuntimeText text_flag_without_value{&Texts::flag_without_value};
inline constexpr RuntimeText text_flag_twice{&Texts::flag_twice};
inline constexpr RuntimeText text_flag_beside_tolerance{&Texts::flag_beside_tolerance};
inline constexpr RuntimeText text_unknown_flag{&Texts::unknown_flag};
inline constexpr RuntimeText text_bad_score{&Texts::bad_score};
inline constexpr RuntimeText text_score_out_of{&Texts::score_out_of};
// The readers.
inline constexpr RuntimeText text_end_of_file{&Texts::end_of_file};
inline constexpr RuntimeText text_end_of_line{&Texts::end_of_line};
inline constexpr RuntimeText text_out_of_range{&Texts::out_of_range};
inline constexpr RuntimeText text_bad_range{&Texts::bad_range};
inline constexpr RuntimeText text_expected_integer{&Texts::expected_integer};
inline constexpr RuntimeText text_expected_real{&Texts::expected_real};
inline constexpr RuntimeText text_expected_token{&Texts::expected_token};
inline constexpr RuntimeText text_expected_line{&Texts::expected_line};
inline constexpr RuntimeText text_expected_blank{&Texts::expected_blank};
inline constexpr RuntimeText text_expected_line_end{&Texts::expected_line_end};
inline constexpr RuntimeText text_expected_end{&Texts::expected_end};
inline constexpr RuntimeText text_long_token{&Texts::long_token};
inline constexpr RuntimeText text_long_line{&Texts::long_line};
inline constexpr RuntimeText text_bytes{&Texts::bytes};
inline constexpr RuntimeText text_at_byte{&Texts::at_byte};
inline constexpr RuntimeText text_length_from{&Texts::length_from};
inline constexpr RuntimeText text_length_to{&Texts::length_to};
inline constexpr RuntimeText text_allowed_bytes{&Texts::allowed_bytes};
inline constexpr RuntimeText text_expected{&Texts::expected};
inline constexpr RuntimeText text_or{&Texts::or_};
inline constexpr RuntimeText text_too_many_words{&Texts::too_many_words};
inline constexpr RuntimeText text_bad_tolerance{&Texts::bad_tolerance};
inline constexpr RuntimeText text_decimals{&Texts::decimals};
inline constexpr RuntimeText text_decimals_from{&Texts::decimals_from};
inline constexpr RuntimeText text_decimals_at_least{&Texts::decimals_at_least};
inline constexpr RuntimeText text_decimals_at_most{&Texts::decimals_at_most};
inline constexpr RuntimeText text_bad_decimals{&Texts::bad_decimals};
inline constexpr RuntimeText text_bad_number{&Texts::bad_number};
// The token comparison.
inline constexpr RuntimeText text_token{&Texts::token};
inline constexpr RuntimeText text_output_line{&Texts::output_line};
inline constexpr RuntimeText text_answer_line{&Texts::answer_line};
inline constexpr RuntimeText text_answer_place_end{&Texts::answer_place_end};
inline constexpr RuntimeText text_space_after{&Texts::space_after};
inline constexpr RuntimeText text_space_at_start{&Texts::space_at_start};
inline constexpr RuntimeText text_output_end{&Texts::output_end};
inline constexpr RuntimeText text_answer_end{&Texts::answer_end};
inline constexpr RuntimeText text_not_a_real{&Texts::not_a_real};
inline constexpr RuntimeText text_difference{&Texts::difference};
inline constexpr RuntimeText text_difference_over{&Texts::difference_over};
inline constexpr RuntimeText text_over_tolerance{&Texts::over_tolerance};
inline constexpr RuntimeText text_and{&Texts::and_};
inline constexpr RuntimeText text_for_this_answer{&Texts::for_this_answer};
// The programs on these texts without a runtime (the interaction runner,
// checker-runtime-copy): their usage's first line, a file they cannot
// write, and the line end of their messages, a line feed alone.
inline constexpr RuntimeText text_program_usage{&Texts::program_usage};
inline constexpr RuntimeText text_cannot_write_file{&Texts::cannot_write_file};
inline constexpr ShortText text_line_feed = cp866("\n");

// Every text of the generator's that a language says its own way: a
// reason for each generator_detail::Refusal, in its order, then the rest.
struct GeneratorTexts {
    ShortText reasons[15];
    ShortText no_argument;
    ShortText not_a_real;
    ShortText cannot_write;
};

extern const GeneratorTexts russian_generator_texts;
extern const GeneratorTexts english_generator_texts;

inline const GeneratorTexts& chosen_generator_texts() {
    return checker_pieces::chosen_language() == language_english ? english_generator_texts : russian_generator_texts;
}

using GeneratorText = checker_pieces::TableText<GeneratorTexts, chosen_generator_texts>;

inline constexpr GeneratorText text_generator_no_argument{&GeneratorTexts::no_argument};
inline constexpr GeneratorText text_generator_not_a_real{&GeneratorTexts::not_a_real};
inline constexpr GeneratorText text_generator_cannot_write{&GeneratorTexts::cannot_write};
inline constexpr ShortText text_generator_separator = cp866(": ");
inline constexpr ShortText text_generator_line_end = cp866("\n");
// runtime/reals/scanner.h
// A real's token taken a byte at a time, for the readers and for a program
// that compares tokens of two streams in step and learns only at a token's
// end whether it was a real.

#include <cstdint>

// runtime/reals/decimal.h
// Exact decimals: the arithmetic under the real readers. A value is held as
// its significant digits and a power of ten, and the tolerance's bounds are
// computed from the answer exactly, so that a value is judged on its decimal
// text and never through a binary approximation.

#include <cstdint>
#include <new>

namespace runtime_detail {

// ±0.d1 d2 ... dn × 10^exponent, d1 and dn not zero; zero has no digits and
// is never negative. The digits are values 0 to 9.
struct Decimal {
    // The most significant digits of a value, from its highest place to its
    // lowest: far above any answer a jury writes, and above the 768 that a
    // double's correct rounding can need.
    static constexpr int capacity = 2048;
    // The largest exponent magnitude of a value that is computed with, the
    // exponent e of its scientific form d.dd... × 10^e as a jury writes it:
    // an answer or a tolerance beyond it cannot be judged exactly. An
    // output's exponent of any size is compared, saturated far beyond this
    // one.
    static constexpr std::int64_t exponent_limit = 1'000'000'000'000'000'000;

    bool negative = false;
    std::int64_t exponent = 0;
    int count = 0;
    unsigned char digits[capacity];
};

// Room in static storage for a value made when it is first needed: a table
// of Decimals made at the program's start would write the first bytes of
// each, one page for every two, and every program would start slower and
// hold that memory whether it used the table or not. Nothing here is
// written before make().
template <typename Value>
union MadeLater {
    Value value;
    constexpr MadeLater() {}
    // Makes the value as `Value value;` would, and gives it.
    Value& make() { return *::new (static_cast<void*>(&value)) Value; }
};

inline bool is_digit(unsigned char byte) { return static_cast<unsigned char>(byte - '0') < 10; }

// Whether a value's exponent is within what is computed with, the same
// distance on either side of zero: 0.d1 d2 ... × 10^exponent is
// d1.d2 ... × 10^(exponent - 1).
inline bool exponent_in_limit(const Decimal& value) {
    std::int64_t scientific = value.exponent - 1;
    return scientific >= -Decimal::exponent_limit && scientific <= Decimal::exponent_limit;
}

// `from` into `to`, its digits only: a Decimal is mostly room.
void assign(Decimal& to, const Decimal& from);
// -1, 0 or 1 as |x| is below, equal to or above |y|.
int compare_magnitudes(const Decimal& x, const Decimal& y);
// -1, 0 or 1 as x is below, equal to or above y.
int compare_values(const Decimal& x, const Decimal& y);
// x + y into `sum`; false when the exact sum spans more places than a
// Decimal holds. `sum` may not be x or y.
bool add(const Decimal& x, const Decimal& y, Decimal& sum);
// |x| · |y| into `product`; false when it has more digits than a Decimal
// holds. `product` may not be x or y.
bool multiply_magnitudes(const Decimal& x, const Decimal& y, Decimal& product);
// -1, 0 or 1 as the value whose first digits `prefix` holds is below, equal
// to or above `bound`: with `more` set, some digit other than zero follows
// the prefix, so the value lies strictly above the prefix's magnitude. The
// prefix must have been cut after more digits than `bound` has.
int compare_prefix(const Decimal& prefix, bool more, const Decimal& bound);
// Whether that value lies within [low, high], the ends included; the prefix
// cut after more digits than either end has.
bool within_bounds(const Decimal& prefix, bool more, const Decimal& low, const Decimal& high);

}  // namespace runtime_detail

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

namespace {

const char* argument_bytes(int index) {
    if (index < 1 || index > platform::argument_count()) {
        generator_detail::refuse_argument(index, text_generator_no_argument);
    }
    return platform::argument(index);
}

ShortText reason(generator_detail::Refusal refusal) {
    return chosen_generator_texts().reasons[static_cast<int>(refusal)];
}

// An optional "-" and decimal digits, their magnitude at most `limit`;
// false for anything else.
bool parse_integer(const char* text, bool& negative, std::uint64_t& magnitude, std::uint64_t limit) {
    negative = *text == '-';
    if (negative) ++text;
    if (*text == 0) return false;
    magnitude = 0;
    for (; *text != 0; ++text) {
        const unsigned digit = static_cast<unsigned char>(*text) - unsigned{'0'};
        if (digit > 9 || magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

}  // namespace

int argument_count() { return platform::argument_count(); }

std::string_view argument_text(int index) { return argument_bytes(index); }

std::int64_t generator_detail::integer_argument(int index, std::int64_t low, std::int64_t high) {
    const char* text = argument_bytes(index);
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!parse_integer(text, negative, magnitude, std::uint64_t{1} << 63)) {
        refuse_argument(index, reason(Refusal::not_an_integer));
    }
    if (!negative && magnitude == std::uint64_t{1} << 63) refuse_argument(index, reason(Refusal::beyond_64_bits));
    const std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < low || value > high) {
        refuse_argument(index, reason(Refusal::more_than_the_range) + outside_text(" [") + decimal_text(low) +
                                   outside_text(", ") + decimal_text(high) + outside_text("]"));
    }
    return value;
}

std::int64_t argument(int index, std::int64_t low, std::int64_t high) {
    return generator_detail::integer_argument(index, low, high);
}

double generator_detail::real_argument(int index) {
    const char* text = argument_bytes(index);
    runtime_detail::RealScanner scanner;
    runtime_detail::start_real(scanner, runtime_detail::Decimal::capacity);
    for (const char* at = text; *at != 0; ++at) runtime_detail::feed_real(scanner, static_cast<unsigned char>(*at));
    if (!runtime_detail::end_real(scanner)) refuse_argument(index, text_generator_not_a_real);
    // The readers' grammar is std::from_chars' but for a leading "+"; it
    // rounds the decimal text itself to the nearest double.
    const char* digits = *text == '+' ? text + 1 : text;
    const char* end = text + std::strlen(text);
    double value = 0;
    const auto parsed = std::from_chars(digits, end, value, std::chars_format::general);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (scanner.value.exponent > 0) refuse_argument(index, reason(Refusal::beyond_64_bits));
        value = scanner.negative ? -0.0 : 0.0;
    } else if (parsed.ec != std::errc{} || parsed.ptr != end) {
        refuse_argument(index, text_generator_not_a_real);
    }
    return value;
}
// runtime/generator/output.cpp
// The writer of the test: one buffer over standard output, written out when
// full and when the program ends. A write that fails is never a short test
// taken for a whole one: the generator ends with generator_failed.
#include <charconv>
#include <cstring>

// runtime/texts/pieces.h
// The pieces that the runtime shares with the other programs built on its
// texts (the interaction runner, checker-runtime-copy): the texts and their
// language (runtime/texts.h), names as messages show them, and the console
// writes in the report's colours. They are the library checker_pieces,
// which each runtime library holds and those programs link instead of a
// runtime; the runtime's own plumbing (runtime_detail) takes them as its
// own.

#include <cstddef>

// runtime/readers.h
// Typed reading on the test streams: tokens and lines of any length, the
// jury's keywords, the layout of the output, integers and reals judged
// exactly on their decimals, at once or after the jury has looked at them;
// with them, texts for messages and a message to the team
// (runtime/messages.h), the judge's flags and a score
// (runtime/judge_flags.h).
//
// Every reader follows one rule for what it cannot take. On the output, a
// missing or malformed value is a presentation error and a well-formed value
// outside the range the jury gave is a wrong answer; on the input or the
// answer, either is a checker error that names the file. The message names
// the value as the jury called it (its name and number) and quotes the head
// of what was found, with control and non-UTF-8 bytes, characters that show
// as nothing or as a space, and a backslash as \xNN.
//
// A token is a run of bytes other than blanks (tab, LF, CR, space); each
// reader of a value skips the blanks before it, across lines, and the byte
// after the value must be a blank or the end.
//
// A validator of the jury's test data reads strictly (runtime/data_validation/strict_reading.h):
// no blank is skipped, a blank is one space and a line end one line feed
// unless blanks_allowed says otherwise, integers are in the strict form
// whatever form is asked for, a token or a line ends at a control byte, and
// the end is only the end of the file, never a byte 26. A missing or
// malformed value, and any byte where a layout reader expects another, is
// invalid data; the message begins with the line and column, or with "в
// конце файла" for a read that began after the last line feed at the end.

#include <cstdint>
#include <initializer_list>
#include <type_traits>

// runtime/comment.h
// Comment: the text a verdict carries, and a message to the team: 0 to 4096
// bytes, held by value. A judge shows it as a file or a log, so it may be
// longer than a ShortText; but a jury that joins a whole line of 10^6 bytes
// into its message would write a megabyte into every report. 4096 bytes is
// some fifty lines of a judge's page, room for a case's values quoted whole
// and a list of what is wrong, and keeps a report's UTF-8 form (escaped
// four times over for CMS) small enough for the stack.
//
// Past 4096 bytes a comment is cut without notice, as a ShortText is at 255,
// but never inside a character: outside bytes that begin a UTF-8 character
// whose rest is cut are cut too, and once cut a comment takes nothing more.
// Like a ShortText it remembers which bytes came from outside the program
// and where it shows a judge's names. A ShortText is a comment as it stands;
// the classic checker's result file shows a comment's first 255 bytes, and
// its console what leaves room for the line's closing blank and line end,
// as the ShortText they make (short_head).


struct Comment {
    static constexpr int capacity = 4096;
    // The names of the ShortTexts joined into it, as many as a message shows.
    static constexpr int name_capacity = 8;

    int length = 0;
    int name_count = 0;
    bool cut = false;
    unsigned char bytes[capacity] = {};
    unsigned char outside[platform::outside_marks_size(capacity)] = {};
    platform::NameSpan names[name_capacity] = {};

    Comment() = default;
    Comment(const ShortText& text);
};

constexpr bool is_outside(const Comment& comment, int at) {
    return platform::marked_outside(comment.outside, static_cast<std::size_t>(at));
}

// Appends a text, its bytes' origins and names kept, up to the capacity.
void append(Comment& comment, const ShortText& text);
void append(Comment& comment, const Comment& text);
// Appends the jury's own NUL-terminated UTF-8 byte for byte, as outside
// bytes, up to the capacity.
void append_outside(Comment& comment, const char* utf8);

// The two joined, cut as append cuts; a ShortText on either side is taken
// as a comment, while two ShortTexts join as ShortTexts do.
Comment operator+(Comment left, const Comment& right);

// The comment's first `most` bytes (at most 255) as a ShortText, origins
// and names kept, cut between characters as append cuts.
ShortText short_head(const Comment& comment, int most = ShortText::capacity);
// runtime/judge_flags.h
// What the judge gave beside the test files and what a main body gives back
// beside the verdict (runtime/readers.h includes it): the judge's flags, the
// tolerance they set, and a score.

#include <initializer_list>

// runtime/tolerance.h
// A tolerance of reals, which a jury builds with tolerance() or
// judge_tolerance() (runtime/readers.h) and the real readers judge by.


// A tolerance: an output value s is within it of the answer's a when
// |s - a| <= absolute, or |s - a| <= relative * |a|, for the bounds it has;
// with neither, s must equal a. Decided exactly on the decimals as written.
//
// The bounds are held whole, by value (two Decimals of some 2 KB each): a
// jury copies a Tolerance, keeps it in a global or returns it, and a value
// that needs no storage behind it cannot dangle. Only a default of fewer
// digits would make it small, and that would cap what a jury may write.
struct Tolerance {
    bool has_absolute = false;
    bool has_relative = false;
    runtime_detail::Decimal absolute;
    runtime_detail::Decimal relative;
};

// --- The judge's flags --------------------------------------------------------

// The flags the judge gave: an output validator's arguments after the
// feedback directory, a data validator's after its files; a checker, and
// one that ejudge or CMS calls, has none. The pair "language <name>", which
// chooses the language of the runtime's texts, is not among them.
struct JudgeFlags {
    int first_argument = 0;
    int count = 0;
    // The argument that the "language" pair starts at, left out; 0: none.
    int skipped = 0;
};
JudgeFlags judge_flags();
const char* judge_flag(const JudgeFlags& flags, int index);

// The tolerance the judge's flags set: "float_tolerance ε" for both bounds,
// "float_absolute_tolerance ε" and "float_relative_tolerance ε" for one;
// with none of them, `fallback`. A flag without its value or with a value
// that is no real, one given twice, or float_tolerance beside another is a
// checker error naming the flag. So is any other flag (a misspelt
// "float_tolerence" would leave `fallback` in force), but for the judges'
// case_sensitive and space_change_sensitive and the main body's own:
// `own_flags`, each alone, and `own_flags_with_value`, each with the word
// after it, which the main body reads through judge_flags.
Tolerance judge_tolerance(const Tolerance& fallback, std::initializer_list<const char*> own_flags = {},
                          std::initializer_list<const char*> own_flags_with_value = {});

// --- A score ------------------------------------------------------------------

// Ends the run with `points` out of `maximum`: full points are "ok" (extra
// output still a presentation error), none a wrong answer, and between them
// what the protocol carries. A checker reports partial credit number
// `points` (verdict code points + 6), so it carries 1 to 121 points; an
// output validator writes the points into "score.txt" of the feedback
// directory and accepts; a checker that ejudge calls writes the points to
// standard output, and one that CMS calls gives the outcome points /
// maximum. A maximum below 1, points outside [0, maximum], and points the
// protocol cannot carry are a checker error that says so.
[[noreturn]] void finish_with_score(long long points, long long maximum, const Comment& comment);
// The same with the score as the fraction points / maximum of the test's own
// maximum, where the protocol has one: an output validator writes it to
// "score_multiplier.txt" (cut after 18 significant digits) in place of
// "score.txt"; the others carry it as finish_with_score does. A validator uses one of the
// two in every run, never both: the judge takes a score file or a
// multiplier over all the runs of a problem.
[[noreturn]] void finish_with_fraction(long long points, long long maximum, const Comment& comment);
// runtime/messages.h
// Texts for the jury's messages, beside the readers (runtime/readers.h): a
// number or a real as a message writes it, the jury's own text, a comment
// built from pieces, and a message to the team.

#include <type_traits>


// --- Texts for messages -----------------------------------------------------

// A number's decimal form, shortest; a real in the shortest form that reads
// back as the same double.
ShortText integer_text(long long number);
ShortText real_text(double number);
// The jury's own text in UTF-8, such as "≤", carried into a comment byte for
// byte.
ShortText jury_text(const char* utf8);

// One comment from pieces, in order: texts and comments, the jury's UTF-8
// strings (of any length) and characters, integers and reals (as
// integer_text and real_text write them), such as message("case ", i, ": ",
// x, " ≤ ", limit). It keeps its first Comment::capacity (4096) bytes, cut
// between characters (runtime/comment.h); a ShortText takes its first 255.
inline void message_piece(Comment& into, const ShortText& text) { append(into, text); }
inline void message_piece(Comment& into, const Comment& text) { append(into, text); }
inline void message_piece(Comment& into, const char* utf8) { append_outside(into, utf8); }
inline void message_piece(Comment& into, char byte) {
    ShortText text;
    append(text, static_cast<unsigned char>(byte), true);
    append(into, text);
}
inline void message_piece(Comment& into, double number) { append(into, real_text(number)); }
inline void message_piece(Comment& into, float number) { append(into, real_text(number)); }
template <typename Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, char> && !std::is_same_v<Integer, bool>)
void message_piece(Comment& into, Integer number) {
    if constexpr (std::is_unsigned_v<Integer> && sizeof(Integer) >= sizeof(long long)) {
        if (number > static_cast<unsigned long long>(-1) / 2) {
            append(into, integer_text(static_cast<long long>(number / 10)) +
                             integer_text(static_cast<long long>(number % 10)));
            return;
        }
    }
    append(into, integer_text(static_cast<long long>(number)));
}
template <typename... Pieces>
Comment message(const Pieces&... pieces) {
    Comment text;
    (message_piece(text, pieces), ...);
    return text;
}

// --- A message to the team ------------------------------------------------------

// A message for the team, beside the verdict, where the protocol carries one:
// an output validator, and an interactor of the problem-package judges,
// writes it, in UTF-8, to "teammessage.txt" of the feedback directory
// with any verdict but a checker error (the comment goes to the jury's
// "judgemessage.txt" as ever). A checker, and one that ejudge or CMS calls,
// has no place for it: it is not shown. The last one given stands.
void tell_team(const Comment& message);
// runtime/test_stream.h
// TestStream: one of the three files of a test, read by characters with one
// character of look-ahead; in an interaction, the solution's output, read
// with none (open_from_solution). A problem in the contestant's output file is
// reported with the verdict its reader chose; a problem in the input or
// answer file is the jury's, a checker error that names the file.

#include <cstdint>

// runtime/stream_reader.h
// The reader under a test stream: a file's bytes, a span at a time. A
// regular file larger than a block is mapped a window after another or read
// in blocks, whichever the reader finds faster for that file; anything else
// (a small file, a pipe, a device) is read in blocks into the reader's own
// buffer, and so is a file the system will not map. Every way gives the same
// bytes (a regular file up to the size it had when reading started); none
// looks at them, which is the stream's business.

#include <cstdint>


namespace runtime_detail {

// How a reader gets a regular file's bytes. The way is settled in
// start_reading and fetch_more, which the stream above never sees.
enum class ReadWay : unsigned char {
    // A large file is mapped and read by timed turns now and then, and
    // between them the way that was faster in the last turns is kept; a
    // smaller one is seen through windows.
    measured,
    windows_where_possible,  // a regular file larger than a block is mapped
    blocks,                  // every file is read in blocks
};

// The timed turns of ReadWay::measured: sets of a few turns, each a window's
// worth of bytes mapped or read, at offsets ever farther apart (0, 32 MiB,
// 160 MiB, 672 MiB and so on).
struct WayTrial {
    bool trying = false;
    // The turn under way in the set, -1 between sets.
    int turn = -1;
    // Where the set under way or the next one starts, and the offset of the
    // next change: the end of the turn under way, or the next set's start.
    std::int64_t set_start = 0;
    std::int64_t edge = 0;
    // When the turn under way began, and the fastest turn of each way in
    // the set, in nanoseconds, -1 before its first.
    std::int64_t turn_started = 0;
    std::int64_t fastest_read = -1;
    std::int64_t fastest_mapped = -1;
    int sets_done = 0;
};

struct StreamReader {
    static constexpr std::int64_t block_size = 1 << 18;
    // What the first read of a file read to its end asks for: the input is
    // never read past its first byte, nor the answer past its first line,
    // and the part of the block that a read fills is memory the run holds.
    static constexpr std::int64_t first_read_size = 1 << 12;
    // One window at most is mapped at a time, so a run needs about the same
    // memory for a file of 1 MiB as for one of a gigabyte.
    static constexpr std::int64_t window_size = 1 << 20;
    static_assert(window_size % platform::window_alignment == 0 && window_size % block_size == 0);
    // The timed turns: sets of this many, the first at the file's start and
    // each next one four times as far on plus the gap, in a file at least
    // this large, whose reading the slower turns then hardly lengthen. The
    // first tens of MiB of a file may cost unlike the rest (the page cache can
    // hold them in smaller pages), so later sets decide again.
    static constexpr int turns_in_a_set = 4;
    static constexpr std::int64_t gap_between_sets = 32 * window_size;
    static constexpr std::int64_t trial_file_size = 4 * turns_in_a_set * window_size;

    // Kept across start_reading: the owner sets them before the file is
    // opened. The clock times the turns; a test may steer it.
    ReadWay way = ReadWay::measured;
    std::int64_t (*clock)() = platform::clock_nanoseconds;
    platform::File file;
    // The span fetched last; bytes[position] is the next unread byte.
    const unsigned char* bytes = nullptr;
    std::int64_t position = 0;
    std::int64_t limit = 0;
    // The size of a regular file read by offsets, -1 for one read to its end.
    std::int64_t size = -1;
    // Where the next span starts, and whether it is a window.
    std::int64_t next_offset = 0;
    bool mapping = false;
    // The file ended before its size: it shrank while it was read.
    bool cut_short = false;
    WayTrial trial;
    platform::Window window;
    // Aligned to a cache line for the copy; aligned to a page, the three
    // streams made every run start measurably slower.
    alignas(64) unsigned char block[block_size];
};

// Sets the reader up over an open file; nothing is fetched yet.
void start_reading(StreamReader& reader, platform::File file);
// Replaces the used-up span with the next one: false at the end of the file,
// and false after a failure, which fetch_failed then reports.
bool fetch_more(StreamReader& reader);
// True if the last fetch failed (the platform's status, or a file that
// shrank); clears the platform's status.
bool fetch_failed(StreamReader& reader);
// Sets the platform's status when the regular file has become shorter than
// it was when reading started: a window then shows zeros past the new end,
// and a cut file is no file to judge.
void note_if_shrunk(const StreamReader& reader);
// Unmaps the window and closes the file.
void stop_reading(StreamReader& reader);

}  // namespace runtime_detail
// runtime/verdict.h
// Verdict codes and `finish`, the one way in which a run of the checker ends.

#include <cstdint>


using VerdictCode = std::int8_t;

inline constexpr VerdictCode verdict_ok = 0;
inline constexpr VerdictCode verdict_wrong_answer = 1;
inline constexpr VerdictCode verdict_presentation_error = 2;
// 3 and 4 are not valid: a checker that gives either has a fault.
inline constexpr VerdictCode verdict_invalid_low = 3;
inline constexpr VerdictCode verdict_invalid_high = 4;
inline constexpr VerdictCode verdict_checker_error = 5;
// 6 is partial credit without a number; every other value (7 to 127, -128 to
// -1) is partial credit numbered code - verdict_partial_credit.
inline constexpr VerdictCode verdict_partial_credit = 6;

// Reports `code` with `comment` the way of the protocol the program was
// linked for (runtime/protocols/protocol.h lists them: the console or the
// result file of a checker, the feedback files of an output validator or an
// interactor of the problem-package judges, the standard streams of a
// checker or an interactor of ejudge or CMS, the two standard streams of a
// validator of test data), closes the test streams and ends the process with
// the exit status that protocol gives the verdict (docs/judges/,
// docs/interactive.md, docs/validators.md).
[[noreturn]] void finish(VerdictCode code, const Comment& comment);
// The same with a ShortText as the comment, none when it is left out: made a
// Comment (runtime/comment.h) here, so that no caller's frame holds one.
[[noreturn]] void finish(VerdictCode code, const ShortText& comment = ShortText{});

enum StreamRole : unsigned char { role_input = 0, role_output = 1, role_answer = 2 };

// The current character of a stream that has reached its end, and the byte
// that once closed a text file. Under the classic checker a byte 26 in a file
// ends it wherever it stands: what a tool appended after it was never meant
// to be read. Every other protocol serves judges that split tokens on
// whitespace alone, where a 26 amid the output is a byte of it like any
// other; there only a 26 that is the file's very last byte ends it, as old
// test archives written under DOS close their files
// (runtime_detail::byte_26_ends_files, which each protocol sets).
inline constexpr unsigned char end_marker = 26;

// Whether `peek` and `advance` at the end simply stay there (true) or are a
// failure (false); fixed when the checker is built.
inline constexpr bool allow_read_past_end = false;

// A set of byte values, for membership tests.
struct CharSet {
    std::uint64_t words[4] = {};

    constexpr bool contains(unsigned char byte) const { return (words[byte >> 6] >> (byte & 63)) & 1u; }
    friend constexpr bool operator==(const CharSet&, const CharSet&) = default;
};

constexpr CharSet char_set(const char* members) {
    CharSet set;
    for (; *members != 0; ++members) {
        unsigned char byte = static_cast<unsigned char>(*members);
        set.words[byte >> 6] |= std::uint64_t{1} << (byte & 63);
    }
    return set;
}

inline constexpr CharSet blank_chars = char_set("\t\n\r ");
inline constexpr CharSet line_break_chars = char_set("\n\r");
inline constexpr CharSet spaces_and_tabs = char_set(" \t");
inline constexpr CharSet no_chars = {};

namespace runtime_detail {
struct StreamAccess;
}

class TestStream {
public:
    // Sets the stream up over the named file (opened by its whole name) and
    // loads its first character. A missing input or answer file reads as
    // empty; a missing output file ends the run with a presentation error;
    // a file that is there but cannot be opened is a checker error. A file
    // that the judge named opens by its JudgeName, one of the checker's own
    // by its bytes.
    void open(platform::JudgeName file_name, StreamRole stream_role);
    void open(const char* file_name, StreamRole stream_role);
    // Sets the stream up over standard input, a pipe or a redirected file,
    // and loads its first character. A process started without standard
    // input has no output to judge: a checker error, whatever the role.
    void open_standard_input(StreamRole stream_role);
    // Sets the stream up with no file, for a file the judge did not give:
    // empty, and named `file_name` in messages.
    void open_none(const ShortText& file_name, StreamRole stream_role);
    // Sets the stream up over the solution's output in an interaction, the
    // output's role: no byte is read before a reader asks for it, and none
    // past the one that ends its value, for the solution writes the next
    // only once it is answered. A byte 26 is a byte like any other. A
    // solution silent for longer than the interaction's wait
    // (runtime/interaction.h) is a checker error, found by `watch`.
    void open_from_solution(platform::File file, const ShortText& file_name, platform::ReadWatch watch);
    // Closes the file if it is open; does nothing otherwise.
    void close();
    // Ends the run: with `code` for the output file, as a checker error naming
    // the file for the input and answer files.
    [[noreturn]] void report_failure(VerdictCode code, const ShortText& message);

    void set_end(bool flag) {
        ended = flag;
        awaiting = false;
        current_byte = flag ? end_marker : ' ';
    }
    // At the end; from a solution, it waits for the next byte if it has not
    // come yet.
    bool at_end() { return ended && !(awaiting && take_awaited()); }
    // At the end, or from a solution, with the next byte not yet asked for:
    // nothing is at hand, and nothing is waited for.
    bool nothing_at_hand() const { return ended; }
    // Whether the stream is the solution's output in an interaction.
    bool is_from_solution() const { return from_solution; }
    // The current character, end_marker at the end; unlike peek, never a
    // failure.
    unsigned char current() const { return current_byte; }
    // The current character; at the end, a failure.
    unsigned char peek();
    // Returns the current character and loads the next one.
    unsigned char advance();
    // Skips characters of `set`.
    void skip_over(const CharSet& set);
    // Skips blanks; true when nothing else is left before the end.
    bool only_blanks_left();
    // Moves past the end of the current line (CR LF, CR or LF).
    void to_next_line();
    // Skips `skip_set`, then reads up to (not including) a character of
    // `stop_set`; more than 255 characters is a failure.
    ShortText read_until(const CharSet& skip_set, const CharSet& stop_set);
    // Reads the rest of the current line and moves to the next line.
    ShortText read_line();

    // Whether a file is open under the stream, and its size when it was
    // opened (0 for standard input).
    bool is_open() const { return file_open; }
    std::int64_t size() const { return file_size; }

    // Whether the readers keep to the current line before a value
    // (read_by_lines); set for the rest of the run.
    bool keeps_to_lines() const { return by_lines; }
    void keep_to_lines() { by_lines = true; }

    // How messages name the file, and whose file it is: set by the open.
    const ShortText& name() const { return file_name_text; }
    StreamRole role() const { return stream_role_kept; }

private:
    // The stream's span step (runtime/streams/span_step.h) is the only code beside
    // this class's own that moves these.
    friend struct runtime_detail::StreamAccess;

    ShortText file_name_text;
    StreamRole stream_role_kept = role_input;
    unsigned char current_byte = 0;
    // At the end: apart from current_byte, which may be a byte 26 of the
    // file where that is no end.
    bool ended = false;
    // The end was a byte 26 of the file, which strict reading refuses.
    bool ended_by_26 = false;
    // The solution's output: nothing is read ahead (open_from_solution).
    bool from_solution = false;
    // From a solution: the next byte has not been asked for, and the stream
    // stands at the end until it is.
    bool awaiting = false;
    platform::ReadWatch read_watch;
    bool by_lines = false;
    runtime_detail::StreamReader reader;
    bool file_open = false;
    std::int64_t file_size = 0;

    // Sets the stream up over what opening the file named `file_name` came
    // to; a missing file leaves the stream empty and not open, or ends the
    // run for the output file.
    void open_named(const ShortText& file_name, platform::OpenedFile opened, StreamRole stream_role);
    // Starts reading the open file: loads the first character.
    void start(platform::File file);
    // Whether a byte is left to take, fetching the next span when this one
    // is used up; a failed read is a checker error, never the end.
    bool byte_at_hand();
    // Whether the byte 26 just taken ends the file.
    bool ends_file_here();
    // At the end of the span: fetches the next one, false at the end of the
    // file; from a solution, fetches none and stands awaiting its byte.
    bool next_span();
    // Waits for the solution's next byte and makes it the current one;
    // false at the end of its output.
    bool take_awaited();
public:
    // The checker error of a solution silent for too long, quoting the last
    // bytes it wrote; for the watch of take_awaited.
    [[noreturn]] void report_silence();
private:
    // skip_over(blank_chars), a fetched span at a time.
    void skip_blanks();
};

namespace runtime_detail {

// What a stream over the solution's output keeps to (open_from_solution):
// the interaction's wait for the solution's next bytes, and the end of a run
// whose solution was silent that long, quoting the last bytes it wrote
// (`count` of them at `received`). The interactors' protocols supply both
// with their interaction (runtime/interaction.h); no other program reads
// from a solution.
std::int64_t solution_wait();
[[noreturn]] void report_silent_solution(const unsigned char* received, std::int64_t count);

// The open file's size in bytes. A file that opened but is no file to read
// (a directory) is the checker error of a file that cannot be opened,
// whichever file it is.
std::int64_t measure_file_size(platform::File file, const ShortText& file_name);

}  // namespace runtime_detail

extern TestStream input_stream;
extern TestStream output_stream;
extern TestStream answer_stream;

// How messages call a value: the jury's name, in ASCII or UTF-8, and a
// number when there are many ("a[3]"); no number when it is negative.
struct ValueName {
    const char* name = "";
    long long number = -1;

    ValueName(const char* value_name) : name(value_name) {}
    ValueName(const char* value_name, long long value_number) : name(value_name), number(value_number) {}
};

// --- Tokens and lines of any length ---------------------------------------

// The output's next token and the answer's compared byte by byte as they are
// read, whatever their length: a differing one is a wrong answer quoting both
// heads and the number of the first differing byte.
void expect_same_token(TestStream& output, TestStream& answer, ValueName name);
// The rest of the output's current line and the rest of the answer's, the
// same way; both streams then move to their next lines.
void expect_same_line(TestStream& output, TestStream& answer, ValueName name);

// A token or a line in a text of the jury's own, for its logic.
struct LongText {
    static constexpr int capacity = 1 << 16;
    int length = 0;
    unsigned char bytes[capacity];
};
bool operator==(const LongText& text, const char* string);
// The next token; a token longer than LongText::capacity is a failure, and so
// is none before the end.
void read_token(TestStream& stream, ValueName name, LongText& into);
// The rest of the current line (without its line end); the stream moves to
// the next line. A line longer than LongText::capacity is a failure.
void read_line(TestStream& stream, ValueName name, LongText& into);
// The same, of min_length to max_length bytes, each one of `allowed` when
// it is given (char_set("01")); any other is a failure quoting the whole.
void read_token(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
                const CharSet* allowed = nullptr);
void read_line(TestStream& stream, ValueName name, LongText& into, int min_length, int max_length,
               const CharSet* allowed = nullptr);

// The same into storage of the jury's: at most `capacity` bytes at `into`,
// returning how many. A longer token or line is a presentation error on the
// output (a checker error elsewhere) that gives the bound and quotes the
// head, and nothing past the bound is stored.
std::int64_t read_token(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity);
std::int64_t read_line(TestStream& stream, ValueName name, unsigned char* into, std::int64_t capacity);

// A token or line taken a byte at a time, whatever its length, for a jury
// that looks at each byte and keeps none: `position` counts the bytes taken
// (from 1 for the first), and the first of them are kept for a message.
struct TextCursor {
    std::int64_t position = 0;
    bool line = false;
    unsigned char head[32];
    int head_length = 0;
};
// Skips the blanks before the next token; none before the end is a failure.
TextCursor start_token(TestStream& stream, ValueName name);
// The rest of the current line, from where the stream is.
TextCursor start_line(TestStream& stream);
// Takes the next byte of the token or line into `byte`; false at its end, a
// line's end then taken too.
bool next_text_byte(TestStream& stream, TextCursor& cursor, unsigned char& byte);
// Ends the run over the token or line: `code` on the output (a checker
// error elsewhere), with `why` after its name and the head of what was taken
// and the rest of the token, quoted, and the position of the last byte.
[[noreturn]] void fail_text(TestStream& stream, ValueName name, TextCursor& cursor, VerdictCode code,
                            const ShortText& why);

// The output's token against the answer's in byte order: `order` is -1, 0 or
// 1 as the output's is below, equal to or above the answer's (a token that
// begins the other is below it), `differs_at` the number of the first byte
// that differs (past the shorter's end when one begins the other; 0 when
// equal), and the lengths of the output's and of the answer's.
struct TokenOrder {
    int order = 0;
    std::int64_t differs_at = 0;
    std::int64_t length = 0;
    std::int64_t answer_length = 0;
};
namespace runtime_detail {
// compare_token's answer, a byte behind the output's.
struct TokenComparison {
    TextCursor answer;
    TokenOrder order;
    bool answer_left = true;
};
void compare_output_byte(TestStream& answer, TokenComparison& comparison, std::int64_t position, unsigned char byte);
TokenOrder end_token_comparison(TestStream& answer, TokenComparison& comparison, std::int64_t output_length);
}  // namespace runtime_detail
// The output's next token against the answer's next token (which is started
// first), of any length, both taken a byte at a time and kept nowhere. Each
// byte of the output's is given to `look(cursor, byte)` as it is taken, for
// the jury's own checks of it (fail_text on the output and that cursor).
template <typename Look>
TokenOrder compare_token(TestStream& output, TestStream& answer, ValueName name, Look look) {
    runtime_detail::TokenComparison comparison;
    comparison.answer = start_token(answer, name);
    TextCursor cursor = start_token(output, name);
    for (unsigned char byte = 0; next_text_byte(output, cursor, byte);) {
        look(cursor, byte);
        runtime_detail::compare_output_byte(answer, comparison, cursor.position, byte);
    }
    return runtime_detail::end_token_comparison(answer, comparison, cursor.position);
}
inline TokenOrder compare_token(TestStream& output, TestStream& answer, ValueName name) {
    return compare_token(output, answer, name, [](TextCursor&, unsigned char) {});
}

// --- Keywords -----------------------------------------------------------------

enum LetterCase : unsigned char { letter_case_exact, letter_case_any };

// The next token as one of `words` (at most 64), in any letter case (ASCII
// letters only) or exactly: returns its index, the first of equal ones.
// Anything else, or none, is a presentation error on the output and a
// checker error elsewhere, listing what was expected.
int read_keyword(TestStream& stream, ValueName name, std::initializer_list<const char*> words,
                 LetterCase letter_case = letter_case_any);

// --- Layout ---------------------------------------------------------------

enum BlanksBefore : unsigned char { blanks_refused, blanks_allowed };

// Skips spaces and tabs; true at a line end (CR or LF) or the end.
bool at_line_end(TestStream& stream);
// Takes one space or tab.
void expect_blank(TestStream& stream);
// Takes a line end (CR LF, LF or CR), after spaces and tabs if they are
// allowed; the end of the stream is a line end too.
void expect_line_end(TestStream& stream, BlanksBefore blanks = blanks_refused);
// Nothing but the end, or nothing but blanks before it if they are allowed.
void expect_end(TestStream& stream, BlanksBefore blanks = blanks_refused);
// From now on the readers of `stream` skip only spaces and tabs before a
// value, never a line end: a value missing from its line fails at once, as
// "... instead of end of line", and expect_line_end moves to the next line.
// For an interactor, whose solution writes a line and waits for the answer:
// a short query line is then a presentation error, not a wait for a line
// that never comes.
inline void read_by_lines(TestStream& stream) { stream.keep_to_lines(); }

// --- Integers ---------------------------------------------------------------

// strict: an optional "-" and digits, no leading zeros, no "-0", no "+".
// lenient: leading zeros and "-0" are taken by their value.
enum IntegerForm : unsigned char { integer_strict, integer_lenient };

// A 64-bit integer in [low, high]; a well-formed one outside, however long, is
// out of range. An empty range (low > high) is a checker error, but on the
// output past its first byte, where the output's own earlier values may have
// made it empty (read_integer(output_stream, "j", i + 1, n) with i = n): the
// value is then out of range, a wrong answer naming it.
std::int64_t read_integer(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                          IntegerForm form = integer_strict);
// The same, or the one value `other` outside [low, high], such as -1 for
// "there is none": any other value outside is out of range.
std::int64_t read_integer_or(TestStream& stream, ValueName name, std::int64_t low, std::int64_t high,
                             std::int64_t other, IntegerForm form = integer_strict);
// `count` integers in [low, high] into the jury's storage at `into`, named
// by `name` and numbered from its number, or from 1 when it has none
// ({"p", 2}: p[2], p[3], ...). In strict reading one blank (expect_blank)
// stands between them. Read 1 to n each, they are a permutation when
// expect_distinct (runtime/value_checks.h) finds none twice.
void read_integers(TestStream& stream, ValueName name, std::int64_t* into, std::int64_t count, std::int64_t low,
                   std::int64_t high, IntegerForm form = integer_strict);
// The output's next integer against the answer's, of any length, in constant
// memory: -1, 0 or 1 as the output's is less, equal or greater.
int compare_integer(TestStream& output, TestStream& answer, ValueName name, IntegerForm form = integer_strict);
// The same, a differing one a wrong answer quoting both heads, and the
// number of the first differing byte when it lies past them.
void expect_same_integer(TestStream& output, TestStream& answer, ValueName name,
                         IntegerForm form = integer_strict);

// --- Reals ------------------------------------------------------------------

// A real is {sign}? ({digit}* "." {digit}+ | {digit}+ "." | {digit}+)
// ([eE] {sign}? {digit}+)?, the sign "+" or "-"; "nan", "inf", hexadecimal
// and a comma are malformed. A Tolerance (runtime/tolerance.h) says how
// near the answer's an output's real must be.

// A tolerance from decimal texts, such as tolerance("1e-6", "1e-6"); a null
// text is no bound of that kind. A text that is no real, or negative, is a
// checker error.
Tolerance tolerance(const char* absolute, const char* relative);

// Whether the output's next real lies within `tolerance` of the answer's
// next real. The answer's value is kept exactly: more significant digits
// than Decimal::capacity, an exponent beyond Decimal::exponent_limit, or an
// interval [a - bound, a + bound] that spans more places than a Decimal
// holds is a checker error. The output's may be of any length and exponent.
bool real_within(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance);
// The same, a value outside a wrong answer quoting both, with the difference
// (where the output's value is held whole) and the tolerance: ", разность
// 2e-6 больше допуска 1e-6", the bound it makes for this answer after it
// where that is another value, " (для этого ответа 1.5e-6)".
void expect_close_real(TestStream& output, TestStream& answer, ValueName name, const Tolerance& tolerance);
// What strict reading asks of a real's form beyond the strict one
// (runtime/reals/strict_form.h): whether an exponent is allowed, the number
// of decimals, exactly (any when negative) or at least and at most some
// (no bound when negative), and whether the decimals may end in a zero; a
// real without a point has none. {.most_decimals = 3} takes 2, 2.5 and
// 2.125, {.least_decimals = 1, .most_decimals = 3} all but 2. A form that
// leaves no number of decimals is a checker error. Other reading takes
// every real.
struct RealForm {
    bool exponent = false;
    int decimals = -1;
    int least_decimals = -1;
    int most_decimals = -1;
    bool trailing_zeros = true;
};

// The next real as the double nearest to it (ties to even), the same on
// every system; beyond the double's range it is an infinity, below it a
// zero, of its sign.
double read_real(TestStream& stream, ValueName name, RealForm form = {});
// The same for a real in [low, high], the ends decimal texts compared
// exactly with the value as written; a well-formed one outside is out of
// range. An end that is no real is a checker error. The ends are parsed on
// their first use and kept by their texts, so a loop pays for them once.
double read_real(TestStream& stream, ValueName name, const char* low, const char* high, RealForm form = {});

// --- Values read first and judged after ----------------------------------------

// An integer or a real read whole, for the jury to look at (is it -1?)
// before it is compared: its value exactly, to Decimal::capacity significant
// digits, and the head of its text for messages. A value from the input or
// the answer must be kept whole (at most Decimal::capacity - 1 significant
// digits, an exponent within Decimal::exponent_limit), or it is a checker
// error; the output's may be of any length, and is judged as it was
// written. The judging calls give the verdicts and messages of the one-call
// readers, on the value's own stream.
struct NumberValue {
    TestStream* stream = nullptr;
    ValueName name = "";
    bool cut = false;  // a digit other than zero follows those kept
    bool negative = false;  // the sign as written, which a zero keeps too
    ShortText quoted;
    // Of a text without a point or an exponent: whether a sign begins it,
    // and the zeros before its first digit other than zero; -1 for another
    // text. They place the first byte at which two such texts differ.
    bool signed_text = false;
    std::int64_t leading_zeros = -1;
    runtime_detail::Decimal value;
    // Where its read began on the stream, for value_integer's range, and in
    // strict reading its line and where that line starts, for the place
    // that a failure of the value found later names.
    std::int64_t start = 0;
    std::int64_t line = 1;
    std::int64_t line_start = 0;
};
// An integer in the given form, of any length.
void read_integer_value(TestStream& stream, ValueName name, NumberValue& into, IntegerForm form = integer_strict);
// A real, as read_real takes it, in strict reading in the form asked for.
void read_real_value(TestStream& stream, ValueName name, NumberValue& into, RealForm form = {});
// Whether the value is `number`, or the decimal text `number`, exactly.
bool value_is(const NumberValue& value, long long number);
bool value_is(const NumberValue& value, const char* number);
// -1, 0 or 1 as the output's value is below, equal to or above the
// answer's (at most one of the two cut, the other then with fewer digits
// than Decimal::capacity; otherwise a checker error).
int compare_value(const NumberValue& output, const NumberValue& answer);
// The output's value is the answer's, else a wrong answer quoting both, and
// for integers the number of the first differing byte when it lies past
// the quotes.
void expect_same_value(const NumberValue& output, const NumberValue& answer);
// Whether the output's value lies within `tolerance` of the answer's; and
// the same, a value outside a wrong answer as expect_close_real gives it.
bool value_within(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance);
void expect_close_value(const NumberValue& output, const NumberValue& answer, const Tolerance& tolerance);
// The value lies in [low, high], decimal texts; else it is out of range on
// its stream. An end that is no real is a checker error.
void expect_value_in_range(const NumberValue& value, const char* low, const char* high);
// The value as a 64-bit integer in [low, high], as read_integer gives it;
// one outside, or not whole, is out of range on its stream.
std::int64_t value_integer(const NumberValue& value, std::int64_t low, std::int64_t high);
// The value as the double nearest to it, as read_real gives it.
double value_double(const NumberValue& value);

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

namespace {

// Large enough that a write to the system costs little beside the bytes;
// every single value written fits in `room` at its end.
constexpr std::size_t buffer_size = std::size_t{1} << 16;
constexpr std::size_t room = 128;
char buffer[buffer_size];
std::size_t used = 0;

void write_out() {
    const bool written = platform::write_standard(platform::StandardStream::output,
                                                  reinterpret_cast<const unsigned char*>(buffer), used);
    used = 0;
    if (!written) {
        checker_pieces::console_write(checker_pieces::colour_light_grey,
                                      ShortText(text_generator_cannot_write) + text_generator_line_end);
        platform::end_process(generator_failed);
    }
}

char* make_room() {
    if (buffer_size - used < room) write_out();
    return buffer + used;
}

// What is left is written when the program ends, as main returns or exit()
// is called: the buffer itself, a plain array, outlives this.
struct WriteAtEnd {
    ~WriteAtEnd() {
        if (used > 0) write_out();
    }
} write_at_end;

}  // namespace

void generator_detail::discard_output() { used = 0; }

void generator_detail::write_integer(long long value) {
    char* at = make_room();
    used = static_cast<std::size_t>(std::to_chars(at, buffer + buffer_size, value).ptr - buffer);
}

void generator_detail::write_unsigned(unsigned long long value) {
    char* at = make_room();
    used = static_cast<std::size_t>(std::to_chars(at, buffer + buffer_size, value).ptr - buffer);
}

void generator_detail::write_integer_then(long long value, char byte) {
    char* at = make_room();
    // Within the room that make_room left, which every value fits.
    char* end = std::to_chars(at, at + room - 1, value).ptr;
    *end++ = byte;
    used = static_cast<std::size_t>(end - buffer);
}

void generator_detail::write_unsigned_then(unsigned long long value, char byte) {
    char* at = make_room();
    // Within the room that make_room left, which every value fits.
    char* end = std::to_chars(at, at + room - 1, value).ptr;
    *end++ = byte;
    used = static_cast<std::size_t>(end - buffer);
}

void generator_detail::write_byte(char byte) {
    if (used == buffer_size) write_out();
    buffer[used++] = byte;
}

void generator_detail::write_bytes(const char* bytes, std::size_t count) {
    while (count > 0) {
        if (used == buffer_size) write_out();
        const std::size_t part = count < buffer_size - used ? count : buffer_size - used;
        std::memcpy(buffer + used, bytes, part);
        used += part;
        bytes += part;
        count -= part;
    }
}

void write(std::string_view text) { generator_detail::write_bytes(text.data(), text.size()); }

void write(FixedReal real) {
    char text[64];
    const std::size_t length = generator_detail::fixed_real_text(real, text);
    generator_detail::write_bytes(text, length);
}

void write_fixed(double value, int decimals) {
    // std::to_chars rounds the double's exact binary value, with no locale
    // and alike in every library that has it; 100 decimals and the integer
    // part of the largest double fit.
    static char text[420];
    if (decimals < 0 || decimals > 100) {
        generator_detail::refuse("write_fixed", {decimals}, generator_detail::Refusal::too_many_decimals);
    }
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    generator_detail::write_bytes(text, static_cast<std::size_t>(result.ptr - text));
}

void write_lines(const std::vector<Edge>& edges) {
    for (const Edge& edge : edges) write_line(edge.from, edge.to);
}

void write_lines(const std::vector<Point>& points) {
    for (const Point& point : points) write_line(point.x, point.y);
}

void flush_output() {
    if (used > 0) write_out();
}
// runtime/generator/random.cpp
// The random source and the draws of numbers and of orders. Every draw is
// integer arithmetic written here, so that a seed gives the same values on
// every compiler, library and system; runtime/generator.h states each
// method, and none may change.
#include <algorithm>
#include <charconv>
#include <unordered_set>


using generator_detail::refuse;
using generator_detail::Refusal;

namespace {

std::uint64_t rotate_left(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

std::uint64_t arguments_seed(int argc, char** argv) {
    std::uint64_t hash = 14695981039346656037u;
    auto take = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211u;
    };
    for (int i = 1; i < argc; ++i) {
        for (const char* at = argv[i]; *at != 0; ++at) take(static_cast<unsigned char>(*at));
        take(0);
    }
    return hash;
}

// A value below n, every one alike (n not 0): a draw below 2^64 mod n,
// which would make the low values likelier, is drawn again. One value
// takes no draw.
std::uint64_t below(Random& random, std::uint64_t n) {
    if (n == 1) return 0;
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
        const std::uint64_t x = random.bits();
        if (x >= threshold) return x % n;
    }
}

constexpr std::int64_t powers_of_ten[19] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000,
                                            10000000000000000,
                                            100000000000000000,
                                            1000000000000000000};

// The units of a decimal text at `decimals` decimals; false when it is no
// decimal ("-", digits, then "." and digits), has more decimals or is
// beyond 64 bits.
bool decimal_units(std::string_view text, int decimals, std::int64_t& units, Refusal& fault) {
    fault = Refusal::not_an_integer;
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    std::uint64_t magnitude = 0;
    int places = -1;  // decimals seen; -1 before the point
    bool digit_seen = false;
    const std::uint64_t limit = std::uint64_t{1} << 63;
    for (; at < text.size(); ++at) {
        const char byte = text[at];
        if (byte == '.' && places < 0) {
            places = 0;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(byte) - unsigned{'0'};
        if (digit > 9) return false;
        digit_seen = true;
        if (places >= 0 && ++places > decimals) {
            fault = Refusal::too_many_decimals;
            return false;
        }
        if (magnitude > (limit - digit) / 10) {
            fault = Refusal::beyond_64_bits;
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!digit_seen) return false;
    for (int i = places < 0 ? 0 : places; i < decimals; ++i) {
        if (magnitude > limit / 10) {
            fault = Refusal::beyond_64_bits;
            return false;
        }
        magnitude *= 10;
    }
    if (!negative && magnitude == limit) {
        fault = Refusal::beyond_64_bits;
        return false;
    }
    units = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

}  // namespace

Random::Random(std::uint64_t seed) {
    for (std::uint64_t& word : state) word = splitmix64(seed);
}

Random::Random(int argc, char** argv) {
    platform::keep_command_line(argc, argv);
    const ShortText language_fault = checker_pieces::choose_language(JudgeFlags{});
    if (language_fault.length > 0) {
        checker_pieces::console_write(checker_pieces::colour_light_grey, language_fault + outside_text("\n"));
        platform::end_process(generator_failed);
    }
    *this = Random(arguments_seed(argc, argv));
}

std::uint64_t Random::bits() {
    const std::uint64_t result = rotate_left(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotate_left(state[3], 45);
    return result;
}

std::int64_t Random::integer(std::int64_t low, std::int64_t high) {
    if (low > high) refuse("random.integer", {low, high}, Refusal::low_above_high);
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    const std::uint64_t offset = span == UINT64_MAX ? bits() : below(*this, span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}

std::size_t Random::index(std::size_t count) {
    if (count == 0) refuse("random.index", {0}, Refusal::empty_list);
    return static_cast<std::size_t>(below(*this, count));
}

FixedReal Random::real(std::int64_t low, std::int64_t high, int decimals) {
    if (decimals < 0 || decimals > 18) refuse("random.real", {low, high, decimals}, Refusal::too_many_decimals);
    if (low > high) refuse("random.real", {low, high, decimals}, Refusal::low_above_high);
    std::int64_t low_units = 0;
    std::int64_t high_units = 0;
    if (__builtin_mul_overflow(low, powers_of_ten[decimals], &low_units) ||
        __builtin_mul_overflow(high, powers_of_ten[decimals], &high_units)) {
        refuse("random.real", {low, high, decimals}, Refusal::beyond_64_bits);
    }
    return FixedReal{integer(low_units, high_units), decimals};
}

FixedReal Random::real(std::string_view low, std::string_view high, int decimals) {
    if (decimals < 0 || decimals > 18) refuse("random.real", {decimals}, Refusal::too_many_decimals);
    std::int64_t low_units = 0;
    std::int64_t high_units = 0;
    Refusal fault{};
    if (!decimal_units(low, decimals, low_units, fault)) generator_detail::refuse_text("random.real", low, fault);
    if (!decimal_units(high, decimals, high_units, fault)) generator_detail::refuse_text("random.real", high, fault);
    if (low_units > high_units) {
        std::string ends(low);
        ends.append("\", \"").append(high);
        generator_detail::refuse_text("random.real", ends, Refusal::low_above_high);
    }
    return FixedReal{integer(low_units, high_units), decimals};
}

std::size_t generator_detail::fixed_real_text(FixedReal real, char* into) {
    if (real.decimals < 0 || real.decimals > 18) {
        refuse("FixedReal", {static_cast<long long>(real.units), real.decimals}, Refusal::too_many_decimals);
    }
    const bool negative = real.units < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(real.units) : static_cast<std::uint64_t>(real.units);
    char digits[24];
    int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    char* at = into;
    if (negative) *at++ = '-';
    const int whole = count - real.decimals;
    if (whole <= 0) {
        *at++ = '0';
    } else {
        for (int i = 0; i < whole; ++i) *at++ = digits[i];
    }
    if (real.decimals > 0) {
        *at++ = '.';
        for (int i = whole; i < count; ++i) *at++ = i < 0 ? '0' : digits[i];
    }
    return static_cast<std::size_t>(at - into);
}

double fixed_real_value(FixedReal real) {
    char text[64];
    const std::size_t length = generator_detail::fixed_real_text(real, text);
    double value = 0;
    std::from_chars(text, text + length, value, std::chars_format::fixed);
    return value;
}

std::size_t Random::weighted_index(const std::vector<std::uint64_t>& weights) {
    if (weights.empty()) refuse("random.weighted_index", {0}, Refusal::empty_list);
    std::uint64_t sum = 0;
    for (std::uint64_t weight : weights) {
        if (__builtin_add_overflow(sum, weight, &sum)) {
            refuse("random.weighted_index", {static_cast<long long>(weights.size())}, Refusal::weights_overflow);
        }
    }
    if (sum == 0) refuse("random.weighted_index", {static_cast<long long>(weights.size())}, Refusal::weights_zero);
    const std::uint64_t drawn = below(*this, sum);
    std::uint64_t running = 0;
    std::size_t at = 0;
    for (; running + weights[at] <= drawn; ++at) running += weights[at];
    return at;
}

std::vector<std::int64_t> Random::permutation(std::int64_t n, std::int64_t first) {
    if (n < 0) refuse("random.permutation", {n, first}, Refusal::negative_count);
    if (n > 0 && first > INT64_MAX - (n - 1)) refuse("random.permutation", {n, first}, Refusal::beyond_64_bits);
    std::vector<std::int64_t> values(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = first + i;
    shuffle(values);
    return values;
}

namespace {

// Floyd's sampling of `count` offsets below `size` (0 for 2^64), each
// given to `take` once, `taken` telling whether one is.
template <typename Taken, typename Take>
void floyd(Random& random, std::uint64_t size, std::uint64_t count, Taken taken, Take take) {
    for (std::uint64_t j = size - count; j != size; ++j) {
        const std::uint64_t t = j + 1 == 0 ? random.bits() : below(random, j + 1);
        take(taken(t) ? j : t);
    }
}

}  // namespace

std::vector<std::int64_t> Random::sample(std::int64_t count, std::int64_t low, std::int64_t high) {
    if (count < 0) refuse("random.sample", {count, low, high}, Refusal::negative_count);
    if (low > high) refuse("random.sample", {count, low, high}, Refusal::low_above_high);
    // The range's size, 0 standing for 2^64.
    const std::uint64_t size = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    const auto wanted = static_cast<std::uint64_t>(count);
    if (size != 0 && wanted > size) refuse("random.sample", {count, low, high}, Refusal::more_than_the_range);
    std::vector<std::int64_t> values;
    values.reserve(static_cast<std::size_t>(count));
    auto value_at = [low](std::uint64_t offset) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
    };
    if (size != 0 && wanted > size / 2) {
        // Those left out are fewer: draw them, keep the rest.
        std::vector<unsigned char> left_out(static_cast<std::size_t>(size), 0);
        floyd(
            *this, size, size - wanted, [&](std::uint64_t t) { return left_out[static_cast<std::size_t>(t)] != 0; },
            [&](std::uint64_t t) { left_out[static_cast<std::size_t>(t)] = 1; });
        for (std::uint64_t offset = 0; offset < size; ++offset) {
            if (left_out[static_cast<std::size_t>(offset)] == 0) values.push_back(value_at(offset));
        }
        return values;
    }
    std::unordered_set<std::uint64_t> taken;
    taken.reserve(static_cast<std::size_t>(count));
    floyd(
        *this, size, wanted, [&](std::uint64_t t) { return taken.count(t) != 0; },
        [&](std::uint64_t t) { taken.insert(t); });
    for (std::uint64_t offset : taken) values.push_back(value_at(offset));
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<std::int64_t> Random::partition(std::int64_t n, std::int64_t parts, std::int64_t minimum) {
    std::int64_t least = 0;
    if (parts <= 0 || minimum < 0) refuse("random.partition", {n, parts, minimum}, Refusal::negative_count);
    if (__builtin_mul_overflow(parts, minimum, &least) || least > n) {
        refuse("random.partition", {n, parts, minimum}, Refusal::more_than_the_range);
    }
    // The free part as `free` stars among parts - 1 bars: the bars' places
    // among free + parts - 1.
    if (parts == 1) return {n};
    const std::int64_t free = n - least;
    if (free > INT64_MAX - parts) refuse("random.partition", {n, parts, minimum}, Refusal::beyond_64_bits);
    const std::vector<std::int64_t> bars = sample(parts - 1, 1, free + parts - 1);
    std::vector<std::int64_t> result(static_cast<std::size_t>(parts));
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::int64_t bar = i < bars.size() ? bars[i] : free + parts;
        result[i] = bar - previous - 1 + minimum;
        previous = bar;
    }
    return result;
}
// runtime/generator/refusal.cpp
// The end of a generator whose request cannot be met: the call with its
// values and the reason, on standard error, and generator_failed. What the
// buffer still holds is dropped; the status tells that the test is not whole.

namespace {

ShortText call_text(const char* call) { return outside_text(call); }

[[noreturn]] void end_with(const ShortText& message) {
    generator_detail::discard_output();
    checker_pieces::console_write(checker_pieces::colour_light_grey, message + text_generator_line_end);
    platform::end_process(generator_failed);
}

const ShortText& reason_text(generator_detail::Refusal reason) {
    return chosen_generator_texts().reasons[static_cast<int>(reason)];
}

}  // namespace

void generator_detail::refuse(const char* call, std::initializer_list<long long> values, Refusal reason) {
    ShortText message = call_text(call) + outside_text("(");
    bool first = true;
    for (long long value : values) {
        if (!first) message = message + outside_text(", ");
        first = false;
        message = message + decimal_text(value);
    }
    end_with(message + outside_text(")") + text_generator_separator + reason_text(reason));
}

void generator_detail::refuse_text(const char* call, std::string_view text, Refusal reason) {
    const ShortText quoted = outside_text(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    end_with(call_text(call) + outside_text("(\"") + quoted + outside_text("\")") + text_generator_separator +
             reason_text(reason));
}

void generator_detail::refuse_argument(int index, const ShortText& reason) {
    ShortText message = outside_text("argument(") + decimal_text(index) + outside_text(")");
    if (index >= 1 && index <= platform::argument_count()) {
        message = message + outside_text(" \"") + outside_text(platform::argument(index)) + outside_text("\"");
    }
    end_with(message + text_generator_separator + reason);
}
// runtime/generator/structures.cpp
// The draws of structures: trees of a few shapes, connected graphs and
// points.
#include <set>
#include <unordered_set>


using generator_detail::refuse;
using generator_detail::Refusal;

namespace {

// Counts of pairs, which pass 64 bits for a graph of 2^32 vertices.
__extension__ typedef unsigned __int128 Wide;

// The vertices renamed by permutation(n), each edge's ends swapped when
// integer(0, 1) is 1, in that order, then the edges shuffled.
std::vector<Edge> renamed_and_shuffled(Random& random, std::int64_t n, std::vector<Edge> edges) {
    const std::vector<std::int64_t> name = random.permutation(n);
    for (Edge& edge : edges) {
        edge = {name[static_cast<std::size_t>(edge.from - 1)], name[static_cast<std::size_t>(edge.to - 1)]};
        if (random.integer(0, 1) == 1) edge = {edge.to, edge.from};
    }
    random.shuffle(edges);
    return edges;
}

// The tree of a Pruefer sequence, by the linear method: the least leaf
// joins the sequence's next value, which may become the next leaf.
std::vector<Edge> pruefer_tree(Random& random, std::int64_t n) {
    std::vector<std::int64_t> code(static_cast<std::size_t>(n - 2));
    for (std::int64_t& value : code) value = random.integer(1, n);
    std::vector<std::int64_t> degree(static_cast<std::size_t>(n + 1), 1);
    for (std::int64_t value : code) ++degree[static_cast<std::size_t>(value)];
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(n - 1));
    std::int64_t pointer = 1;
    while (degree[static_cast<std::size_t>(pointer)] != 1) ++pointer;
    std::int64_t leaf = pointer;
    for (std::int64_t value : code) {
        edges.push_back({leaf, value});
        if (--degree[static_cast<std::size_t>(value)] == 1 && value < pointer) {
            leaf = value;
        } else {
            ++pointer;
            while (degree[static_cast<std::size_t>(pointer)] != 1) ++pointer;
            leaf = pointer;
        }
    }
    // The last two vertices of degree one: the leaf and n.
    edges.push_back({leaf, n});
    return edges;
}

void check_vertices(const char* call, std::int64_t n, std::int64_t other) {
    if (n < 1) refuse(call, {n, other}, Refusal::no_vertices);
}

std::uint64_t pair_code(std::int64_t n, std::int64_t a, std::int64_t b) {
    if (a > b) std::swap(a, b);
    return static_cast<std::uint64_t>(a - 1) * static_cast<std::uint64_t>(n) + static_cast<std::uint64_t>(b - 1);
}

}  // namespace

std::vector<Edge> Random::tree(std::int64_t n, TreeShape shape) {
    check_vertices("random.tree", n, static_cast<int>(shape));
    std::vector<Edge> edges;
    if (shape == TreeShape::uniform) {
        if (n >= 2) edges = pruefer_tree(*this, n);
    } else {
        for (std::int64_t i = 2; i <= n; ++i) edges.push_back({shape == TreeShape::path ? i - 1 : 1, i});
    }
    return renamed_and_shuffled(*this, n, edges);
}

std::vector<Edge> Random::tree_by_spread(std::int64_t n, std::int64_t spread) {
    check_vertices("random.tree_by_spread", n, spread);
    if (spread < 1) refuse("random.tree_by_spread", {n, spread}, Refusal::negative_count);
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(n - 1));
    for (std::int64_t i = 2; i <= n; ++i) edges.push_back({integer(i - spread < 1 ? 1 : i - spread, i - 1), i});
    return renamed_and_shuffled(*this, n, edges);
}

std::vector<Edge> Random::connected_graph(std::int64_t n, std::int64_t m, GraphRules rules) {
    check_vertices("random.connected_graph", n, m);
    if (m < n - 1) refuse("random.connected_graph", {n, m}, Refusal::too_few_edges);
    // The pairs the rules allow, when no pair repeats.
    const std::uint64_t vertices = static_cast<std::uint64_t>(n);
    const Wide pairs = static_cast<Wide>(vertices) * (vertices - 1) / 2 + (rules.loops ? vertices : 0);
    // One vertex without loops has no edge to repeat either.
    if ((!rules.repeated_edges || pairs == 0) && static_cast<Wide>(m) > pairs) {
        refuse("random.connected_graph", {n, m}, Refusal::too_many_edges);
    }
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(m));
    if (n >= 2) edges = pruefer_tree(*this, n);
    const std::int64_t extra = m - (n - 1);
    auto random_pair = [&]() {
        for (;;) {
            const Edge edge{integer(1, n), integer(1, n)};
            if (edge.from != edge.to || rules.loops) return edge;
        }
    };
    if (rules.repeated_edges) {
        for (std::int64_t i = 0; i < extra; ++i) edges.push_back(random_pair());
    } else if (static_cast<Wide>(extra) * 2 > pairs - static_cast<Wide>(n - 1)) {
        // Many of the pairs left: list them all, take a sample.
        std::unordered_set<std::uint64_t> in_tree;
        for (const Edge& edge : edges) in_tree.insert(pair_code(n, edge.from, edge.to));
        std::vector<Edge> left;
        for (std::int64_t a = 1; a <= n; ++a) {
            for (std::int64_t b = rules.loops ? a : a + 1; b <= n; ++b) {
                if (in_tree.count(pair_code(n, a, b)) == 0) left.push_back({a, b});
            }
        }
        for (std::int64_t at : sample(extra, 0, static_cast<std::int64_t>(left.size()) - 1)) {
            edges.push_back(left[static_cast<std::size_t>(at)]);
        }
    } else {
        std::unordered_set<std::uint64_t> taken;
        for (const Edge& edge : edges) taken.insert(pair_code(n, edge.from, edge.to));
        for (std::int64_t i = 0; i < extra;) {
            const Edge edge = random_pair();
            if (taken.insert(pair_code(n, edge.from, edge.to)).second) {
                edges.push_back(edge);
                ++i;
            }
        }
    }
    return renamed_and_shuffled(*this, n, edges);
}

std::vector<Point> Random::points(std::int64_t count, std::int64_t low, std::int64_t high, bool distinct) {
    if (count < 0) refuse("random.points", {count, low, high}, Refusal::negative_count);
    if (low > high) refuse("random.points", {count, low, high}, Refusal::low_above_high);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(count));
    const Wide side = static_cast<Wide>(static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low)) + 1;
    const bool square_fits = side <= Wide{1} << 31;
    const Wide square = square_fits ? side * side : 0;
    if (!distinct) {
        for (std::int64_t i = 0; i < count; ++i) points.push_back({integer(low, high), integer(low, high)});
        return points;
    }
    if (square_fits && static_cast<Wide>(count) > square) {
        refuse("random.points", {count, low, high}, Refusal::more_than_the_range);
    }
    if (square_fits && static_cast<Wide>(count) * 2 > square) {
        const auto width = static_cast<std::int64_t>(side);
        for (std::int64_t code : sample(count, 0, static_cast<std::int64_t>(square) - 1)) {
            points.push_back({low + code / width, low + code % width});
        }
        shuffle(points);
        return points;
    }
    std::set<std::pair<std::int64_t, std::int64_t>> taken;
    while (static_cast<std::int64_t>(points.size()) < count) {
        const Point point{integer(low, high), integer(low, high)};
        if (taken.insert({point.x, point.y}).second) points.push_back(point);
    }
    return points;
}
// runtime/generator/text_draws.cpp
// The draws of texts: integers of any length in decimal, strings over a set
// of characters and from a small pattern.
#include <algorithm>


using generator_detail::refuse;
using generator_detail::refuse_text;
using generator_detail::Refusal;

namespace {

// ---- Integers as decimal text ----

// A signed integer of any length: its magnitude's digits, highest first,
// with no leading zero ("0" for zero, which is never negative).
struct LongInteger {
    bool negative = false;
    std::string digits;
};

bool parse_long(std::string_view text, LongInteger& into) {
    std::size_t at = 0;
    into.negative = !text.empty() && text[0] == '-';
    if (into.negative) ++at;
    if (at == text.size()) return false;
    into.digits.clear();
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        if (!into.digits.empty() || text[at] != '0') into.digits.push_back(text[at]);
    }
    if (into.digits.empty()) {
        into.digits.assign(1, '0');
        into.negative = false;
    }
    return true;
}

int compare_magnitudes(const std::string& x, const std::string& y) {
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

std::string add_magnitudes(const std::string& x, const std::string& y) {
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(x.size(), y.size()) || carry != 0; ++i) {
        int digit = carry;
        if (i < x.size()) digit += x[x.size() - 1 - i] - '0';
        if (i < y.size()) digit += y[y.size() - 1 - i] - '0';
        sum.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// x - y for x at least y.
std::string subtract_magnitudes(const std::string& x, const std::string& y) {
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        int digit = x[x.size() - 1 - i] - '0' - borrow;
        if (i < y.size()) digit -= y[y.size() - 1 - i] - '0';
        borrow = digit < 0 ? 1 : 0;
        difference.push_back(static_cast<char>('0' + digit + 10 * borrow));
    }
    while (difference.size() > 1 && difference.back() == '0') difference.pop_back();
    std::reverse(difference.begin(), difference.end());
    return difference;
}

LongInteger add(const LongInteger& x, const LongInteger& y) {
    if (x.negative == y.negative) return {x.negative, add_magnitudes(x.digits, y.digits)};
    const int order = compare_magnitudes(x.digits, y.digits);
    if (order == 0) return {false, "0"};
    return order > 0 ? LongInteger{x.negative, subtract_magnitudes(x.digits, y.digits)}
                     : LongInteger{y.negative, subtract_magnitudes(y.digits, x.digits)};
}

LongInteger negated(LongInteger x) {
    if (x.digits != "0") x.negative = !x.negative;
    return x;
}

// Every magnitude of [0, most] alike, digit by digit from the highest place
// of most's length; one that passes above `most` is drawn again.
std::string magnitude_up_to(Random& random, const std::string& most) {
    std::string drawn(most.size(), '0');
    for (;;) {
        bool below = false;
        std::size_t at = 0;
        for (; at < most.size(); ++at) {
            drawn[at] = static_cast<char>('0' + random.integer(0, 9));
            if (!below && drawn[at] > most[at]) break;
            if (drawn[at] < most[at]) below = true;
        }
        if (at == most.size()) break;
    }
    const std::size_t first = std::min(drawn.find_first_not_of('0'), drawn.size() - 1);
    return drawn.substr(first);
}

std::string written(const LongInteger& x) {
    std::string text(x.negative ? 1 : 0, '-');
    text.append(x.digits);
    return text;
}

// The two ends of a range, as a refusal quotes them.
std::string both_ends(std::string_view low, std::string_view high) {
    std::string text(low);
    text.append("\", \"").append(high);
    return text;
}

// ---- Sets of characters ----

// The bytes of a class's text ("a-z0-9_"), in ascending order; empty for a
// text that is no class (a range whose ends are the wrong way round, a "\"
// with nothing after it).
std::string class_bytes(std::string_view text, bool& malformed) {
    bool in[256] = {};
    malformed = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char first = static_cast<unsigned char>(text[at]);
        if (first == '\\') {
            if (++at == text.size()) {
                malformed = true;
                break;
            }
            first = static_cast<unsigned char>(text[at]);
        }
        unsigned char last = first;
        if (at + 2 < text.size() && text[at + 1] == '-') {
            std::size_t end = at + 2;
            if (text[end] == '\\' && end + 1 < text.size()) ++end;
            last = static_cast<unsigned char>(text[end]);
            if (last < first) malformed = true;
            at = end;
        }
        for (unsigned byte = first; byte <= last; ++byte) in[byte] = true;
    }
    std::string bytes;
    for (unsigned byte = 0; byte < 256; ++byte) {
        if (in[byte]) bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

std::string characters_of(const std::string& set, std::int64_t length, Random& random) {
    std::string text(static_cast<std::size_t>(length), '\0');
    for (char& byte : text) byte = set[random.index(set.size())];
    return text;
}

// A count of a pattern, "{n}" or "{n,m}", from `at` (just past the "{");
// false when it is none.
bool pattern_count(std::string_view pattern, std::size_t& at, std::int64_t& low, std::int64_t& high) {
    auto number = [&](std::int64_t& into) {
        const std::size_t start = at;
        into = 0;
        for (; at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9'; ++at) {
            if (into > 100'000'000) return false;
            into = into * 10 + (pattern[at] - '0');
        }
        return at > start;
    };
    if (!number(low)) return false;
    high = low;
    if (at < pattern.size() && pattern[at] == ',') {
        ++at;
        if (!number(high)) return false;
    }
    if (at >= pattern.size() || pattern[at] != '}' || high < low) return false;
    ++at;
    return true;
}

}  // namespace

std::string Random::integer_text(std::string_view low, std::string_view high) {
    LongInteger low_value;
    LongInteger high_value;
    if (!parse_long(low, low_value)) refuse_text("random.integer_text", low, Refusal::not_an_integer);
    if (!parse_long(high, high_value)) refuse_text("random.integer_text", high, Refusal::not_an_integer);
    const LongInteger span = add(high_value, negated(low_value));
    if (span.negative) {
        refuse_text("random.integer_text", both_ends(low, high), Refusal::low_above_high);
    }
    return written(add(low_value, LongInteger{false, magnitude_up_to(*this, span.digits)}));
}

std::string Random::digits(std::int64_t count) {
    if (count <= 0) refuse("random.digits", {count}, count < 0 ? Refusal::negative_count : Refusal::empty_list);
    if (count == 1) return std::string(1, static_cast<char>('0' + integer(0, 9)));
    std::string low(static_cast<std::size_t>(count), '0');
    low[0] = '1';
    return integer_text(low,
                        std::string(static_cast<std::size_t>(count), '9'));
}

std::string Random::string(std::int64_t length, std::string_view characters) {
    return string(length, length, characters);
}

std::string Random::string(std::int64_t min_length, std::int64_t max_length, std::string_view characters) {
    if (min_length < 0) refuse("random.string", {min_length, max_length}, Refusal::negative_count);
    if (min_length > max_length) refuse("random.string", {min_length, max_length}, Refusal::low_above_high);
    bool malformed = false;
    const std::string set = class_bytes(characters, malformed);
    if (malformed) refuse_text("random.string", characters, Refusal::bad_pattern);
    if (set.empty()) refuse_text("random.string", characters, Refusal::no_character);
    return characters_of(set, integer(min_length, max_length), *this);
}

std::string Random::pattern(std::string_view pattern) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        std::string set;
        bool malformed = false;
        if (pattern[at] == '[') {
            const std::size_t start = ++at;
            while (at < pattern.size() && pattern[at] != ']') at += pattern[at] == '\\' ? 2 : 1;
            if (at >= pattern.size()) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
            set = class_bytes(pattern.substr(start, at - start), malformed);
            ++at;
        } else if (pattern[at] == '\\') {
            if (at + 1 == pattern.size()) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
            set = std::string(1, pattern[at + 1]);
            at += 2;
        } else if (pattern[at] == ']' || pattern[at] == '{' || pattern[at] == '}') {
            refuse_text("random.pattern", pattern, Refusal::bad_pattern);
        } else {
            set = std::string(1, pattern[at++]);
        }
        if (malformed) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
        if (set.empty()) refuse_text("random.pattern", pattern, Refusal::no_character);
        std::int64_t low = 1;
        std::int64_t high = 1;
        if (at < pattern.size() && pattern[at] == '{') {
            ++at;
            if (!pattern_count(pattern, at, low, high)) refuse_text("random.pattern", pattern, Refusal::bad_pattern);
        }
        text += characters_of(set, integer(low, high), *this);
    }
    return text;
}
// runtime/generator/texts_english.cpp
// The generator's English texts: ASCII alone, alike on any console.

using checker_pieces::ascii;

const GeneratorTexts english_generator_texts = {
    .reasons =
        {
            ascii("the low end is above the high end"),
            ascii("more values asked for than there are"),
            ascii("a negative count"),
            ascii("a choice from an empty list"),
            ascii("the weights sum to zero"),
            ascii("the weights' sum does not fit 64 bits"),
            ascii("not as many weights as values"),
            ascii("more decimals than asked for"),
            ascii("a value beyond 64 bits"),
            ascii("not an integer"),
            ascii("no character in the set"),
            ascii("not a pattern"),
            ascii("more edges than the vertices allow"),
            ascii("fewer edges than a connected graph needs"),
            ascii("no vertex"),
        },
    .no_argument = ascii("no such argument"),
    .not_a_real = ascii("not a real"),
    .cannot_write = ascii("Cannot write the test to standard output"),
};
// runtime/generator/texts_russian.cpp
// The generator's Russian texts, the default: code page 866 bytes, written
// in UTF-8.

const GeneratorTexts russian_generator_texts = {
    .reasons =
        {
            cp866("нижняя граница больше верхней"),
            cp866("значений просят больше, чем их есть"),
            cp866("количество отрицательно"),
            cp866("выбор из пустого списка"),
            cp866("сумма весов равна нулю"),
            cp866("сумма весов не помещается в 64 бита"),
            cp866("весов не столько же, сколько значений"),
            cp866("знаков после точки больше, чем задано"),
            cp866("значение не помещается в 64 бита"),
            cp866("не целое число"),
            cp866("в наборе нет ни одного символа"),
            cp866("неверный шаблон"),
            cp866("рёбер больше, чем допускают вершины"),
            cp866("рёбер меньше, чем нужно для связности"),
            cp866("нет ни одной вершины"),
        },
    .no_argument = cp866("нет такого аргумента"),
    .not_a_real = cp866("не вещественное число"),
    .cannot_write = cp866("Невозможно записать тест в стандартный вывод"),
};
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
// runtime/texts/language.cpp
// The language of the texts. The table in use is one pointer, read only
// where a message is built: reading a file never looks at it.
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
