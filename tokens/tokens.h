// What the token comparison's files share: its options, where it stands,
// and the jobs of each file: the flags (flags.cpp), the span ways over what
// the streams hold alike (span_ways.cpp), and the comparison token by token
// (comparison.cpp).
#pragma once

#include <cstdint>

#include "runtime/reals/short_reals.h"
#include "runtime/test_stream.h"
#include "runtime/tolerance.h"

namespace tokens {

// Whitespace between tokens: space, \f, \n, \r, \t, \v, as is_space_byte has it.
inline constexpr CharSet space_chars = char_set(" \f\n\r\t\v");

struct Options {
    bool case_sensitive = false;
    bool space_change_sensitive = false;
    bool reals = false;
    Tolerance tolerance;
    // Its bounds for the short reals.
    runtime_detail::ShortTolerance short_bounds;
};

// Where the comparison stands: the tokens compared, the lines each stream
// is on.
struct Place {
    std::int64_t token = 0;
    std::int64_t output_line = 1;
    std::int64_t answer_line = 1;
};

// The byte as the comparison sees it: ASCII letters in one case unless
// case_sensitive.
struct Folding {
    unsigned char to[256];
};

constexpr Folding folding(bool case_sensitive) {
    Folding table{};
    for (int byte = 0; byte < 256; ++byte) {
        bool upper = byte >= 'A' && byte <= 'Z';
        table.to[byte] = static_cast<unsigned char>(upper && !case_sensitive ? byte + ('a' - 'A') : byte);
    }
    return table;
}

inline constexpr Folding exact_bytes = folding(true);
inline constexpr Folding any_case = folding(false);

inline const Folding& folding_of(const Options& options) { return options.case_sensitive ? exact_bytes : any_case; }

// The options the judge's flags set, in one pass over them; an unknown flag
// is a checker error.
Options read_flags();

// Where the streams keep differing, the alike scan finds
// nothing and would cost a scan at every token: after each try that took
// nothing it waits twice as many tokens, up to a limit, and after one that
// took something it tries at the next token again.
struct AlikeTries {
    static constexpr std::int64_t longest_wait = 1024;
    std::int64_t next_token = 0;
    std::int64_t wait = 1;
};

// The alike scan, when its turn has come.
void try_alike(TestStream& output, TestStream& answer, Place& place, AlikeTries& tries);
// Pairs of the same tokens, and pairs of short reals within the tolerance,
// from the pair the streams are at (place.token counts it): false, and
// nothing taken, when the first pair is not one.
bool take_same_tokens(TestStream& output, TestStream& answer, const Options& options, Place& place);
bool take_close_reals(TestStream& output, TestStream& answer, const Options& options, Place& place);

// Compares the output with the answer token by token and ends the run.
[[noreturn]] void compare(TestStream& output, TestStream& answer, const Options& options);

}  // namespace tokens
