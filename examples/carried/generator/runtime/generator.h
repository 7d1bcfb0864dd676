// Carried checker runtime 1.0.0, protocol generator.
// Made by the build from the runtime's sources (packaging/carry.cmake) and
// written into a program's folder by checker-runtime-copy; never edit it,
// copy it again. With checker_runtime_generator.cpp and
// runtime/generator.h beside the program's source, its folder builds
// with any C++20 compiler, as
//     g++ -O2 -std=c++20 -o program *.cpp
// The interface, as the installed runtime/generator.h gives it.
#pragma once
// The generator of a problem's test data: a random source fixed forever, the
// draws that a jury writes by hand, the program's typed arguments and a
// writer of its test on standard output. A generator is a program of no
// judge's protocol; it includes this header alone, links
// checker_runtime::generator (pkg-config checker-runtime-generator), and
// starts with
//
//     Random random(argc, argv);
//
// The parts, by job:
//   runtime/generator/random.h     the source, its promise that no later
//                                  version changes an existing draw, and
//                                  every draw (numbers, texts, structures)
//   runtime/generator/values.h     what the draws give: FixedReal, Edge,
//                                  Point, TreeShape, GraphRules
//   runtime/generator/refusal.h    a request that cannot be met, and
//                                  generator_failed
//   runtime/generator/arguments.h  argument<T>(), argument_text(),
//                                  argument_count()
//   runtime/generator/writer.h     write(), write_line(), write_items(),
//                                  write_lines(), write_fixed()
//
// The reference, with examples, is docs/generators.md in the source.

// runtime/generator/arguments.h
// The generator's command line: its arguments as typed values.

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

// Argument `index` (1 is the first after the program's name) as a value of
// T, an integer type or double, read as the runtime's readers read one: an
// integer is an optional "-" and digits, within T; a real is the readers'
// real, the double nearest to its decimal text. Anything else, or no such
// argument, ends the generator with a message. Random(argc, argv) must be
// made first: it keeps the command line.
template <typename T>
T argument(int index);
// The same, an integer that must lie in [low, high].
std::int64_t argument(int index, std::int64_t low, std::int64_t high);
// Argument `index` as it was given.
std::string_view argument_text(int index);
// The number of arguments, the program's name not counted.
int argument_count();

namespace generator_detail {
std::int64_t integer_argument(int index, std::int64_t low, std::int64_t high);
double real_argument(int index);
}  // namespace generator_detail

template <typename T>
T argument(int index) {
    if constexpr (std::is_same_v<T, double>) {
        return generator_detail::real_argument(index);
    } else {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 8 && !std::is_same_v<T, bool>,
                      "argument<T>: an integer type of at most 64 bits, or double");
        using Limits = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        constexpr Limits least = std::numeric_limits<T>::min();
        constexpr Limits most = std::numeric_limits<T>::max();
        // An unsigned 64-bit argument is read within the signed range.
        const std::int64_t high = static_cast<std::uint64_t>(most) > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(most);
        return static_cast<T>(generator_detail::integer_argument(index, static_cast<std::int64_t>(least), high));
    }
}
// runtime/generator/random.h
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

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// runtime/generator/refusal.h
// A request that a generator cannot meet (a low end above the high end,
// more distinct values than a range holds, more edges than the vertices
// allow), or a write that fails, ends the generator: a message on standard
// error that names the call and its values, and the exit status
// generator_failed. What was written before then is not a whole test: a
// script that makes the tests keeps a file only when the generator ended
// with 0.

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
// runtime/generator/values.h
// The values that the generator's draws give and its writer writes.

#include <cstdint>

// A real with a fixed number of decimals (0 to 18), exactly:
// units / 10^decimals. The writer writes it with all of its decimals.
struct FixedReal {
    std::int64_t units = 0;
    int decimals = 0;
};
// The double nearest to the real, ties to even.
double fixed_real_value(FixedReal real);

// An edge of a graph or a tree, between vertices numbered from 1.
struct Edge {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// A point with integer coordinates.
struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// The shapes of tree(n, shape).
enum class TreeShape : unsigned char {
    // Every labelled tree on n vertices alike (Cayley's n^(n-2)): a Pruefer
    // sequence of n - 2 values each integer(1, n), decoded by the linear
    // method (the least leaf joins the sequence's next value).
    uniform,
    // One path through all n vertices.
    path,
    // One vertex joined to all the others.
    star,
};

// What connected_graph allows beyond a simple graph.
struct GraphRules {
    bool loops = false;          // an edge from a vertex to itself
    bool repeated_edges = false; // two edges between the same two vertices
};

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
// runtime/generator/writer.h
// The generator's writer: its test on standard output.
//
// The test goes to standard output through one buffer, written in large
// blocks. Integers are written in decimal, a FixedReal with its decimals, a
// double with the decimals asked for (std::to_chars' exact rounding of the
// double's binary value), texts and characters as they are. When the
// program ends (main returns or exit() is called) what is left is written;
// a write that fails ends the generator with generator_failed. Nothing else
// may write standard output: printf and std::cout have buffers of their own.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>


namespace generator_detail {
void write_integer(long long value);
void write_unsigned(unsigned long long value);
// The same with one byte after the value, in one call: a line of integers
// costs a call a value.
void write_integer_then(long long value, char byte);
void write_unsigned_then(unsigned long long value, char byte);
void write_bytes(const char* bytes, std::size_t count);
void write_byte(char byte);
}  // namespace generator_detail

template <typename T>
    requires std::is_integral_v<T>
void write(T value) {
    if constexpr (std::is_same_v<T, char>) {
        generator_detail::write_byte(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        generator_detail::write_byte(value ? '1' : '0');
    } else if constexpr (std::is_signed_v<T>) {
        generator_detail::write_integer(static_cast<long long>(value));
    } else {
        generator_detail::write_unsigned(static_cast<unsigned long long>(value));
    }
}
void write(FixedReal real);
void write(std::string_view text);
inline void write(const char* text) { write(std::string_view(text)); }
inline void write(const std::string& text) { write(std::string_view(text)); }
// A double with exactly `decimals` decimals (0 to 100).
void write_fixed(double value, int decimals);
namespace generator_detail {
template <typename T>
void write_then(const T& value, char byte) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>) {
        if constexpr (std::is_signed_v<T>) {
            write_integer_then(static_cast<long long>(value), byte);
        } else {
            write_unsigned_then(static_cast<unsigned long long>(value), byte);
        }
    } else {
        write(value);
        write_byte(byte);
    }
}
}  // namespace generator_detail

// The values with a space between each two and a line feed after them.
template <typename... Values>
void write_line(const Values&... values) {
    std::size_t left = sizeof...(Values);
    (generator_detail::write_then(values, --left == 0 ? '\n' : ' '), ...);
    if constexpr (sizeof...(Values) == 0) generator_detail::write_byte('\n');
}
// A list's values on one line, a space between each two.
template <typename Items>
void write_items(const Items& items) {
    const auto end = std::end(items);
    for (auto at = std::begin(items); at != end;) {
        const auto& item = *at;
        generator_detail::write_then(item, ++at == end ? '\n' : ' ');
    }
    if (std::begin(items) == end) generator_detail::write_byte('\n');
}
// Edges and points, a line each: "from to", "x y".
void write_lines(const std::vector<Edge>& edges);
void write_lines(const std::vector<Point>& points);
// Writes out what the buffer holds; a failure ends the generator.
void flush_output();