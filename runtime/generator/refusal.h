// A request that a generator cannot meet (a low end above the high end,
// more distinct values than a range holds, more edges than the vertices
// allow), or a write that fails, ends the generator: a message on standard
// error that names the call and its values, and the exit status
// generator_failed. What was written before then is not a whole test: a
// script that makes the tests keeps a file only when the generator ended
// with 0.
#pragma once

#include <initializer_list>
#include <string_view>

// The exit status of a generator that could not make its test.
inline constexpr int generator_failed = 1;

namespace generator_detail {
// Ends the generator: `call` and `values` name the request, `reason` says
// why it cannot be met (one of the generator's texts, by number).
enum class Refusal : unsigned char {
    low_above_high,
    more_than_the_range,
    negative_count,
    empty_list,
    weights_zero,
    weights_overflow,
    weights_not_matching,
    too_many_decimals,
    beyond_64_bits,
    not_an_integer,
    no_character,
    bad_pattern,
    too_many_edges,
    too_few_edges,
    no_vertices,
};
[[noreturn]] void refuse(const char* call, std::initializer_list<long long> values, Refusal reason);
[[noreturn]] void refuse_text(const char* call, std::string_view text, Refusal reason);
}  // namespace generator_detail
