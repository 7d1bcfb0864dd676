// The generator's random source and its draws, of numbers, of texts and of
// structures (permutations, samples, trees, graphs, points).
//
// THE PROMISE. The bytes a generator writes depend on its arguments and its
// own code alone: never on the compiler, the standard library, the system
// or the bitness. Every draw below is integer arithmetic defined here (no
// standard distribution, no floating point but where a draw says so), and
// its method is written beside it. A later version never changes an
// existing draw: a new way is a new name. The test made last year is the
// same file when it is made again today on another machine.
//
// The source is xoshiro256** (Blackman and Vigna, 2018), whose four words
// are filled by splitmix64 from the seed. Random(argc, argv) takes the
// seed from the arguments, the program's own name not among them: each
// argument's bytes followed by a zero byte, all of them hashed by 64-bit
// FNV-1a (offset 14695981039346656037, prime 1099511628211). So `gen 10 5`
// and `gen 10 6` differ, `gen 1 23` and `gen 12 3` differ, and the same
// arguments always give the same test. The bytes are main's own; an
// argument in ASCII is the same on every system.
//
// One rule is the jury's: two draws in the arguments of one call, or in the
// operands of one +, are made in an order that the compiler chooses, and
// GCC and clang choose differently. Draw into variables first (or into a
// braced list, whose elements are evaluated in order):
//
//     const std::int64_t a = random.integer(1, n);
//     const std::int64_t b = random.integer(1, n);
//     write_line(a, b);  // not write_line(random.integer(1, n), random.integer(1, n))
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/generator/refusal.h"
#include "runtime/generator/values.h"

struct Random {
    // The source's four words.
    std::uint64_t state[4] = {};

    // Seeded from the program's arguments, as the head of this file says;
    // also keeps the command line for argument<T>() and chooses the
    // language of the messages (CHECKER_LANGUAGE=en for English).
    Random(int argc, char** argv);
    // Seeded from one number: the four words are splitmix64's first four
    // outputs from `seed`.
    explicit Random(std::uint64_t seed);

    // The source's next 64 bits: xoshiro256**.
    std::uint64_t bits();

    // Every integer of [low, high] alike, over the whole 64-bit range: for
    // n = high - low + 1 values, a draw x of bits() below 2^64 mod n is
    // drawn again and x mod n is taken (no modulo bias); the whole range is
    // bits() itself, and a range of one value takes no draw.
    std::int64_t integer(std::int64_t low, std::int64_t high);
    // integer(0, count - 1), for an index into `count` values.
    std::size_t index(std::size_t count);

    // A decimal integer of exactly `count` digits, every one alike
    // (integer_text of 10^(count-1) and 10^count - 1; 0 to 9 for one digit).
    std::string digits(std::int64_t count);
    // Every integer of [low, high] alike, the ends decimal texts of any
    // length ("-", then digits): for the n = high - low + 1 values, decimal
    // digits integer(0, 9) are drawn from the highest place of n - 1's
    // length down; a number above n - 1 is drawn again from its start. The
    // text has no leading zeros, and zero no sign.
    std::string integer_text(std::string_view low, std::string_view high);

    // Every real of [low, high] with `decimals` decimals (0 to 18) alike:
    // integer() of the ends times 10^decimals.
    FixedReal real(std::int64_t low, std::int64_t high, int decimals);
    // The same, the ends decimal texts of at most `decimals` decimals
    // ("-0.25", "3", "1.5").
    FixedReal real(std::string_view low, std::string_view high, int decimals);

    // One of the values, each alike: items[index(size)].
    template <typename Items>
    const auto& choice(const Items& items) {
        const std::size_t count = std::size(items);
        if (count == 0) generator_detail::refuse("random.choice", {0}, generator_detail::Refusal::empty_list);
        return *(std::begin(items) + static_cast<std::ptrdiff_t>(index(count)));
    }
    template <typename T>
    T choice(std::initializer_list<T> items) {
        return choice<std::initializer_list<T>>(items);
    }
    // The index of one weight, each as likely as its share of the sum: the
    // first index whose running sum exceeds integer(0, sum - 1). The sum
    // must fit 64 bits and not be 0.
    std::size_t weighted_index(const std::vector<std::uint64_t>& weights);
    template <typename Items>
    const auto& choice(const Items& items, const std::vector<std::uint64_t>& weights) {
        if (std::size(items) != weights.size()) {
            generator_detail::refuse("random.choice",
                                     {static_cast<long long>(std::size(items)), static_cast<long long>(weights.size())},
                                     generator_detail::Refusal::weights_not_matching);
        }
        return *(std::begin(items) + static_cast<std::ptrdiff_t>(weighted_index(weights)));
    }

    // Every order alike: Fisher and Yates from the end, element i swapped
    // with element index(i + 1), for i from size - 1 down to 1.
    template <typename Iterator>
    void shuffle(Iterator first, Iterator last) {
        using std::swap;
        for (auto i = last - first - 1; i > 0; --i) {
            swap(first[i], first[static_cast<std::ptrdiff_t>(index(static_cast<std::size_t>(i) + 1))]);
        }
    }
    template <typename Items>
    void shuffle(Items& items) {
        shuffle(std::begin(items), std::end(items));
    }
    // The values first, first + 1, ..., first + n - 1 shuffled.
    std::vector<std::int64_t> permutation(std::int64_t n, std::int64_t first = 1);
    // `count` distinct values of [low, high], every set alike, in ascending
    // order (shuffle them for a random order). Robert Floyd's sampling: for
    // j from n - count to n - 1 (n the range's size), t = index(j + 1), and
    // j is taken when t already is, t otherwise. When count is more than
    // half of n, the n - count values left out are drawn so instead, so it
    // is fast also near the range's size.
    std::vector<std::int64_t> sample(std::int64_t count, std::int64_t low, std::int64_t high);
    // `n` as the sum of `parts` values, each at least `minimum`, every such
    // sequence alike: the cuts are sample(parts - 1) of the stars and bars.
    std::vector<std::int64_t> partition(std::int64_t n, std::int64_t parts, std::int64_t minimum = 1);

    // `length` characters, each of `characters` alike. The set is written as
    // a pattern's class: "a-z0-9_" (a "-" first or last is itself, "\"
    // takes the next byte as it is); its bytes are taken in ascending order,
    // however written, and a character is set[index(size)].
    std::string string(std::int64_t length, std::string_view characters);
    // The same of a length integer(min_length, max_length).
    std::string string(std::int64_t min_length, std::int64_t max_length, std::string_view characters);
    // A text from a small pattern: characters as they are, classes
    // "[a-z0-9]" as above, "\" before a byte takes it as it is, and after
    // either a count "{5}" or a range of counts "{5,10}" (integer() of it),
    // such as "[A-Z][a-z]{2,9}" or "x[0-9]{3}-[a-f0-9]{1,4}".
    std::string pattern(std::string_view pattern);

    // A tree on vertices 1 to n of the shape: its n - 1 edges. The vertices
    // are then renamed by permutation(n), each edge's ends swapped when
    // integer(0, 1) is 1, and the edges shuffled.
    std::vector<Edge> tree(std::int64_t n, TreeShape shape = TreeShape::uniform);
    // A tree whose vertex i (2 to n, before the renaming) hangs from one of
    // the `spread` vertices before it, integer(max(1, i - spread), i - 1):
    // spread 1 is a path, a small spread a deep tree (depth about n /
    // spread), spread n a random recursive tree (depth about ln n). Renamed
    // and shuffled as tree() is.
    std::vector<Edge> tree_by_spread(std::int64_t n, std::int64_t spread);
    // A connected graph on vertices 1 to n with m edges: the uniform tree's
    // edges as tree(n) draws them before its renaming, then the other
    // m - (n - 1) edges, each alike among those the rules allow: a pair
    // (integer(1, n), integer(1, n)) drawn again while it is a loop that the
    // rules refuse or, with no repeats, an edge taken already; or, when the
    // edges asked for are more than half of the pairs left, sample() of
    // those pairs listed by their lower end, then their higher. All are
    // then renamed and shuffled as tree() is.
    std::vector<Edge> connected_graph(std::int64_t n, std::int64_t m, GraphRules rules = {});

    // `count` points with both coordinates integer(low, high), x first; with
    // `distinct`, no two alike: a point drawn again until new, or, when
    // they are more than half of the square, sample() of its points
    // numbered row by row, shuffled.
    std::vector<Point> points(std::int64_t count, std::int64_t low, std::int64_t high, bool distinct = false);
};
