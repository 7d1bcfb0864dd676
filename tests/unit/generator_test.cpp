// The generator's draws: the source against its published outputs, a fixed
// sequence for every draw (the same on every compiler and system: this
// table runs under Wine too), the statistics that a biased draw fails, the
// edges of the ranges, and the requests that cannot be met.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/generator.h"
#include "support/cp866.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Texts drawn in their order, joined: the arguments of a call, and the
// operands of +, are evaluated in an order that the compiler chooses, so a
// draw in each would differ between compilers; the elements of a braced
// list are evaluated in order.
std::string texts(std::initializer_list<std::string> drawn, const char* between = " ") {
    std::string text;
    for (const std::string& one : drawn) {
        // The separator depends on the text so far, not on the position, so an empty draw at the
        // front leaves no mark: {"", "a"} gives "a".
        if (!text.empty()) text.append(between);
        text.append(one);
    }
    return text;
}

// Unsigned, since a raw draw can pass INT64_MAX, as the "bits" row's first value does. It has a
// name of its own because a braced list of draws would be ambiguous between overloads for two
// integer vectors.
std::string joined_bits(const std::vector<std::uint64_t>& values) {
    std::string text;
    for (std::uint64_t value : values) {
        if (!text.empty()) text.push_back(' ');
        text.append(std::to_string(value));
    }
    return text;
}

std::string joined(const std::vector<std::int64_t>& values) {
    std::string text;
    for (std::int64_t value : values) {
        if (!text.empty()) text.push_back(' ');
        text.append(std::to_string(value));
    }
    return text;
}

// Keeps the order of the edges and the direction of each, so a sequence row fixes both: 3-6 and
// 6-3 are one edge of a graph but two different texts.
std::string joined(const std::vector<Edge>& edges) {
    std::string text;
    for (const Edge& edge : edges) {
        if (!text.empty()) text.push_back(' ');
        text.append(std::to_string(edge.from)).append("-").append(std::to_string(edge.to));
    }
    return text;
}

std::string real_text(FixedReal real) {
    // fixed_real_value is checked beside the text the writer writes.
    char text[64];
    // Prints the stored parts, not the value: 4145/3 stands for 4.145. The cast matches %lld where
    // std::int64_t is long.
    std::snprintf(text, sizeof text, "%lld/%d", static_cast<long long>(real.units), real.decimals);
    return text;
}

TEST(GeneratorSource, Xoshiro256StarStarAndSplitmix64AsPublished) {
    Random random(std::uint64_t{0});
    // splitmix64's first output from 0.
    EXPECT_EQ(random.state[0], 0xe220a8397b1dcdafu);
    // A state set by hand keeps seeding out of the check. The first output comes from the second
    // word: 2 * 5 = 10, rotated left by 7 is 1280, times 9 is 11520. The step then turns that word
    // into 2 ^ (3 ^ 1) = 0, hence the second output 0.
    random.state[0] = 1;
    random.state[1] = 2;
    random.state[2] = 3;
    random.state[3] = 4;
    std::vector<std::uint64_t> outputs;
    for (int i = 0; i < 4; ++i) outputs.push_back(random.bits());
    EXPECT_EQ(outputs, (std::vector<std::uint64_t>{11520, 0, 1509978240, 1215971899390074240}));
}

struct SequenceRow {
    const char* name;
    // Makes the row's draws from one generator, each going on from the state the last one left,
    // and returns them as text, so that values of different types compare as one string.
    std::function<std::string(Random&)> draw;
    const char* expected;
};

// Each row draws from Random(2027) afresh. A row never changes: a change
// here is a broken promise, every jury's tests made again different.
const SequenceRow sequence_rows[] = {
    {"bits", [](Random& r) { return joined_bits({r.bits(), r.bits()}); }, "9698364690356112459 1260989292181556836"},
    {"integer_small", [](Random& r) {
         std::vector<std::int64_t> v;
         // One draw per statement keeps their order fixed. The values follow from the "bits" row:
         // 9698364690356112459 leaves 3 mod 6, so the first is 1 + 3 = 4, and 1260989292181556836
         // leaves 4, so the second is 5.
         for (int i = 0; i < 12; ++i) v.push_back(r.integer(1, 6));
         return joined(v);
     }, "4 5 2 4 4 5 3 1 5 3 5 1"},
    {"integer_whole_range", [](Random& r) {
         // The span is 2^64 values, a count that 64 bits cannot hold. The results are the "bits"
         // row's shifted by INT64_MIN: 9698364690356112459 - 9223372036854775808 =
         // 474992653501336651.
         return joined({r.integer(INT64_MIN, INT64_MAX), r.integer(INT64_MIN, INT64_MAX)});
     }, "474992653501336651 -7962382744673218972"},
    {"integer_wide", [](Random& r) {
         // The first span is 2 * 10^18 + 1 values: 9698364690356112459 mod that is
         // 1698364690356112455, and less 10^18 it is the expected 698364690356112455. The second
         // span is 2^63, so a draw below that comes through unchanged.
         return joined({r.integer(-1'000'000'000'000'000'000, 1'000'000'000'000'000'000), r.integer(0, INT64_MAX)});
     }, "698364690356112455 1260989292181556836"},
    {"digits", [](Random& r) { return texts({r.digits(30), r.digits(1)}); }, "775382080600083392832608013819 0"},
    {"integer_text", [](Random& r) { return r.integer_text("-100000000000000000000000", "5"); }, "-19399916607167391986181"},
    {"real", [](Random& r) { return texts({real_text(r.real(-10, 10, 3)), real_text(r.real("0.5", "0.75", 6))}); }, "4145/3 563858/6"},
    {"choice", [](Random& r) {
         const std::vector<std::string> names{"ann", "bob", "cy"};
         return texts({r.choice(names), r.choice(names), std::to_string(r.choice({7, 8, 9}))});
     }, "ann bob 8"},
    {"weighted", [](Random& r) {
         std::vector<std::int64_t> v;
         // Index 1 has weight 0 and must not turn up; index 2 holds 5 of the total weight 8 and
         // takes eight of the ten places.
         for (int i = 0; i < 10; ++i) v.push_back(static_cast<std::int64_t>(r.weighted_index({1, 0, 5, 2})));
         return joined(v);
     }, "2 2 2 3 2 2 2 2 2 3"},
    {"shuffle", [](Random& r) {
         std::vector<std::int64_t> v{1, 2, 3, 4, 5, 6, 7, 8};
         r.shuffle(v);
         return joined(v);
     }, "3 5 6 7 1 2 8 4"},
    {"permutation", [](Random& r) { return texts({joined(r.permutation(10)), joined(r.permutation(3, 0))}, " / "); }, "9 3 5 7 8 4 1 6 2 10 / 1 0 2"},
    {"sample_sparse", [](Random& r) { return joined(r.sample(5, 1, 1'000'000'000'000)); }, "292185339804 549463060964 608582024548 677220262544 690394905916"},
    {"sample_dense", [](Random& r) { return joined(r.sample(8, 1, 10)); }, "1 2 3 4 5 6 8 9"},
    {"partition", [](Random& r) { return texts({joined(r.partition(20, 5)), joined(r.partition(10, 4, 0))}, " / "); }, "3 5 4 3 5 / 2 7 0 1"},
    {"string", [](Random& r) { return texts({r.string(12, "a-z"), r.string(1, 8, "01"), r.string(5, "zyx\\-")}); }, "ncddhkckwguu 0011100 x-y-y"},
    {"pattern", [](Random& r) { return r.pattern("[A-Z][a-z]{2,9} x[0-9]{3}-[a-f0-9]{1,4}\\{"); }, "Nddhkck x806-e{"},
    {"tree_uniform", [](Random& r) { return joined(r.tree(8)); }, "3-6 7-5 8-1 3-7 4-1 2-3 5-8"},
    {"tree_path_star", [](Random& r) {
         // The first tree is the path 5-1-2-3-4 and the second a star about vertex 2: the labels,
         // the order of the edges and the direction of each are all part of the expected text.
         return texts({joined(r.tree(5, TreeShape::path)), joined(r.tree(5, TreeShape::star))}, " / ");
     }, "3-2 1-5 2-1 3-4 / 5-2 3-2 2-1 4-2"},
    {"tree_by_spread", [](Random& r) { return joined(r.tree_by_spread(8, 2)); }, "8-1 8-5 3-4 8-6 4-7 2-4 1-3"},
    {"connected_graph", [](Random& r) { return joined(r.connected_graph(6, 9)); }, "3-5 4-1 5-1 2-1 6-4 1-6 5-4 4-3 5-2"},
    {"connected_graph_dense", [](Random& r) { return joined(r.connected_graph(5, 10)); }, "3-5 3-4 5-2 3-2 4-5 5-1 2-1 3-1 4-2 1-4"},
    {"points", [](Random& r) {
         std::string text;
         for (const Point& p : r.points(3, -5, 5)) text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
         // The square from 0 to 1 holds exactly four points, so four distinct ones must be all of
         // them and only their order is open. The blank after the last point belongs to the
         // expected text.
         for (const Point& p : r.points(4, 0, 1, true)) text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
         return text;
     }, "2,3 3,-3 5,1 0,1 1,0 1,1 0,0 "},
};

TEST(GeneratorSequences, EveryDrawGivesItsFixedValues) {
    for (const SequenceRow& row : sequence_rows) {
        // Made inside the loop, so that a row added, moved or given more draws leaves the values
        // of the other rows as they are.
        Random random(std::uint64_t{2027});
        EXPECT_EQ(row.draw(random), row.expected) << row.name;
    }
}

// Pearson's statistic of counts against equal shares.
double chi_square(const std::vector<std::int64_t>& counts) {
    std::int64_t total = 0;
    for (std::int64_t count : counts) total += count;
    // Needs at least one cell and one draw, or a division by zero follows. For counts 4 and 6 the
    // share is 5 and the statistic (1 + 1) / 5 = 0.4.
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double statistic = 0;
    for (std::int64_t count : counts) statistic += (count - expected) * (count - expected) / expected;
    return statistic;
}

// Above the 99.99th percentile of the chi-square distribution with
// `cells` - 1 degrees of freedom for the cells used here: a fair draw
// stays below it on these fixed seeds, and a biased one crosses it.
double threshold(std::size_t cells) { return cells <= 3 ? 18.5 : (cells <= 6 ? 25.8 : 33.7); }

// Bucket `draw`'s values, (value - low) / width, into `cells`.
std::vector<std::int64_t> histogram(std::size_t cells, int draws, const std::function<std::uint64_t()>& bucket) {
    std::vector<std::int64_t> counts(cells, 0);
    // `bucket` runs once per draw and must return 0 to cells - 1, as the subscript is not checked.
    // The counts add up to `draws`.
    for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(bucket())];
    return counts;
}

TEST(GeneratorStatistics, IntegerIsUniformOnSmallRanges) {
    struct Range {
        std::int64_t low, high;
    };
    for (const Range range : {Range{0, 1}, Range{1, 6}, Range{-3, 3}, Range{10, 19}}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            Random random(seed);
            const auto cells = static_cast<std::size_t>(range.high - range.low + 1);
            const auto counts = histogram(cells, 60000, [&] {
                // Taking off the low end turns a value into a cell index: -3..3, seven values with
                // both ends, becomes 0..6.
                return static_cast<std::uint64_t>(random.integer(range.low, range.high) - range.low);
            });
            EXPECT_LT(chi_square(counts), threshold(cells)) << range.low << " " << range.high << " seed " << seed;
        }
    }
}

// A modulo bias planted where it shows: n = 3 * 2^62 values, of which the
// first 2^62 are twice as likely when a draw is bits() mod n. integer() is
// fair over the three quarters; the planted draw is not. On a small range
// the same bias is planted by taking five bits mod 6.
TEST(GeneratorStatistics, APlantedModuloBiasFails) {
    const std::uint64_t n = 3 * (std::uint64_t{1} << 62);
    Random fair(std::uint64_t{7});
    // The same seed as `fair`, so both start from the same stream and differ only in how an output
    // is brought into the range.
    Random planted(std::uint64_t{7});
    const auto third = n / 3;
    EXPECT_LT(chi_square(histogram(3, 30000, [&] {
                  const std::int64_t value = fair.integer(INT64_MIN, (std::int64_t{1} << 62) - 1);  // n values
                  // Subtracted as unsigned, because value - INT64_MIN overflows std::int64_t once
                  // value is 0 or more. The offset runs from 0 to n - 1, and dividing by 2^62
                  // gives cell 0, 1 or 2.
                  return (static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(INT64_MIN)) / third;
              })),
              threshold(3));
    // The 2^64 outputs are four blocks of 2^62, and the last wraps onto the first cell: about
    // 15000, 7500 and 7500 of the 30000 draws. Against shares of 10000 the statistic is near 3750,
    // far over 18.5.
    EXPECT_GT(chi_square(histogram(3, 30000, [&] { return planted.bits() % n / third; })), threshold(3));
    Random small_fair(std::uint64_t{8});
    Random small_planted(std::uint64_t{8});
    EXPECT_LT(chi_square(histogram(6, 60000, [&] { return static_cast<std::uint64_t>(small_fair.integer(0, 5)); })),
              threshold(6));
    // The top five bits have 32 values, of which remainders 0 and 1 get six each and the other
    // four get five. That means about 11250 draws twice and 9375 four times, a statistic near 469
    // against 25.8.
    EXPECT_GT(chi_square(histogram(6, 60000, [&] { return (small_planted.bits() >> 59) % 6; })), threshold(6));
}

TEST(GeneratorStatistics, ShuffleGivesEveryOrderOfThree) {
    Random random(std::uint64_t{11});
    const auto counts = histogram(6, 60000, [&] {
        // Each draw starts from the same order: shuffling the last result again and again would
        // even out a bias and hide it.
        std::vector<int> order{0, 1, 2};
        random.shuffle(order);
        // Numbers the six orders: twice the first element, plus 1 if the other two descend. So 0 1
        // 2 is 0, 0 2 1 is 1 and 2 1 0 is 5, and no two orders share a number.
        return static_cast<std::uint64_t>(order[0] * 2 + (order[1] > order[2] ? 1 : 0));
    });
    EXPECT_LT(chi_square(counts), threshold(6));
}

TEST(GeneratorRanges, EndsAreReachedAndNeverPassed) {
    Random random(std::uint64_t{5});
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.integer(INT64_MAX - 2, INT64_MAX));
    // Comparing whole sets catches both a value that never came and one outside the range. At this
    // end of the type, high + 1 would overflow.
    EXPECT_EQ(seen, (std::set<std::int64_t>{INT64_MAX - 2, INT64_MAX - 1, INT64_MAX}));
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(random.integer(INT64_MIN, INT64_MIN + 1));
    EXPECT_EQ(seen, (std::set<std::int64_t>{INT64_MIN, INT64_MIN + 1}));
    EXPECT_EQ(random.integer(-4, -4), -4);
    std::set<std::string> texts;
    // Both ends lie beyond 64 bits and differ in length, 20 digits and 21.
    for (int i = 0; i < 100; ++i) texts.insert(random.integer_text("99999999999999999999", "100000000000000000000"));
    EXPECT_EQ(texts, (std::set<std::string>{"99999999999999999999", "100000000000000000000"}));
    texts.clear();
    // A range across the sign: a zero written as "-0" would be a third text and fail.
    for (int i = 0; i < 100; ++i) texts.insert(random.integer_text("-1", "0"));
    EXPECT_EQ(texts, (std::set<std::string>{"-1", "0"}));
    // Leading zeros count towards the length; a draw that dropped them would come out shorter.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(random.digits(40).size(), 40u);
    std::set<std::int64_t> units;
    // With two decimals a unit is a hundredth, so the range holds just -1, 0 and 1.
    for (int i = 0; i < 200; ++i) units.insert(random.real("-0.01", "0.01", 2).units);
    EXPECT_EQ(units, (std::set<std::int64_t>{-1, 0, 1}));
    // Compared exactly, without a tolerance: the result must be the very double that the literal
    // denotes.
    EXPECT_EQ(fixed_real_value(FixedReal{-5, 3}), -0.005);
}

TEST(GeneratorRanges, SetsAndStructuresHoldWhatTheyPromise) {
    Random random(std::uint64_t{9});
    EXPECT_EQ(joined(random.sample(10, 1, 10)), "1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(random.sample(0, INT64_MIN, INT64_MAX).size(), 0u);
    const auto whole = random.sample(3, INT64_MIN, INT64_MAX);
    // Equal values in a sorted list are neighbours, so the two checks together prove the values
    // distinct.
    EXPECT_TRUE(std::is_sorted(whole.begin(), whole.end()) && std::adjacent_find(whole.begin(), whole.end()) == whole.end());
    // The range holds 1000 values; the counts lie at both extremes and on either side of half.
    for (std::int64_t count : {1, 499, 500, 501, 1000}) {
        const auto values = random.sample(count, -500, 499);
        // Ends the test on a wrong size, since front() and back() below need at least one value.
        ASSERT_EQ(values.size(), static_cast<std::size_t>(count));
        // With greater_equal, adjacent_find looks for a neighbour pair that does not rise. Finding
        // none proves order and distinctness at once, and the first and last values then bound the
        // rest.
        EXPECT_TRUE(std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end());
        EXPECT_GE(values.front(), -500);
        EXPECT_LE(values.back(), 499);
    }
    auto permutation = random.permutation(100);
    std::sort(permutation.begin(), permutation.end());
    // A sample of 100 from 100 values can only be all of them in order, so equality means that
    // each of 1 to 100 occurs once.
    EXPECT_EQ(permutation, random.sample(100, 1, 100));
    // 5 into five parts of at least 1, and 7 into one part of at least 7, leave nothing to spread;
    // 0 into three parts must be all zeros; 100 into seven parts of at least 3 leaves 79.
    for (const auto& [n, parts, minimum] : std::vector<std::tuple<int, int, int>>{{5, 5, 1}, {7, 1, 1}, {7, 1, 7}, {0, 3, 0}, {100, 7, 3}}) {
        const auto values = random.partition(n, parts, minimum);
        EXPECT_EQ(values.size(), static_cast<std::size_t>(parts));
        std::int64_t sum = 0;
        for (std::int64_t value : values) {
            EXPECT_GE(value, minimum);
            sum += value;
        }
        EXPECT_EQ(sum, n);
    }
    // Trees and graphs: every vertex reached, no loop, no pair twice.
    auto check_graph = [](std::int64_t n, const std::vector<Edge>& edges) {
        // A union-find forest over the vertices, with one extra slot so that labels from 1 index
        // it directly.
        std::vector<std::int64_t> root(static_cast<std::size_t>(n + 1));
        for (std::int64_t v = 0; v <= n; ++v) root[static_cast<std::size_t>(v)] = v;
        std::function<std::int64_t(std::int64_t)> find = [&](std::int64_t v) {
            auto& r = root[static_cast<std::size_t>(v)];
            // `r` refers into `root`, so the assignment also points the vertex straight at its
            // root and shortens later searches.
            return r == v ? v : r = find(r);
        };
        std::set<std::pair<std::int64_t, std::int64_t>> pairs;
        for (const Edge& e : edges) {
            EXPECT_NE(e.from, e.to);
            // The smaller end goes first, so 3-6 and 6-3 count as the same pair and the second
            // insertion fails.
            EXPECT_TRUE(pairs.insert({std::min(e.from, e.to), std::max(e.from, e.to)}).second);
            root[static_cast<std::size_t>(find(e.from))] = find(e.to);
        }
        // Connected means that every vertex shares vertex 1's root; for n = 1 there is nothing to
        // compare.
        for (std::int64_t v = 2; v <= n; ++v) EXPECT_EQ(find(v), find(1));
    };
    for (TreeShape shape : {TreeShape::uniform, TreeShape::path, TreeShape::star}) check_graph(50, random.tree(50, shape));
    EXPECT_EQ(random.tree(1).size(), 0u);
    check_graph(2, random.tree(2));
    check_graph(40, random.tree_by_spread(40, 3));
    // From 9 edges, the fewest that connect ten vertices, to 45 = 10 * 9 / 2, every pair joined.
    for (std::int64_t m : {9, 10, 20, 44, 45}) {
        const auto edges = random.connected_graph(10, m);
        EXPECT_EQ(edges.size(), static_cast<std::size_t>(m));
        check_graph(10, edges);
    }
    // Three pairs and three loops make 6, the most these rules allow. check_graph would reject the
    // loops, so only the number is checked.
    const auto with_loops = random.connected_graph(3, 6, GraphRules{.loops = true});
    EXPECT_EQ(with_loops.size(), 6u);
    // Two vertices have one pair without loops, so five edges are possible only by repeating it.
    EXPECT_EQ(random.connected_graph(2, 5, GraphRules{.repeated_edges = true}).size(), 5u);
    for (std::int64_t count : {4, 3, 1}) {
        std::set<std::pair<std::int64_t, std::int64_t>> distinct;
        for (const Point& p : random.points(count, 0, 1, true)) distinct.insert({p.x, p.y});
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(count));
    }
}

TEST(GeneratorSeed, EveryArgumentCountsAndTheSameArgumentsGiveTheSameDraws) {
    auto first_bits = [](std::vector<std::string> words) {
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        // The count leaves out the closing null pointer, as main's argc does.
        Random random(static_cast<int>(words.size()), argv.data());
        return random.bits();
    };
    const std::uint64_t ten_five = first_bits({"gen", "10", "5"});
    // The program's own path is not part of the seed, so a generator gives the same test from
    // another folder.
    EXPECT_EQ(ten_five, first_bits({"elsewhere/gen", "10", "5"}));
    EXPECT_NE(ten_five, first_bits({"gen", "10", "6"}));
    // Run together, both would be "123"; the zero byte after each argument keeps them apart.
    EXPECT_NE(first_bits({"gen", "1", "23"}), first_bits({"gen", "12", "3"}));
    // An empty argument still adds its zero byte, so it differs from no argument.
    EXPECT_NE(first_bits({"gen", ""}), first_bits({"gen"}));
    // The seed is FNV-1a of "10\0" "5\0", as the header says.
    EXPECT_EQ(ten_five, Random(std::uint64_t{0x0dde6676a89ba181u}).bits());
}

struct RefusalRow {
    const char* name;
    std::function<void(Random&)> request;
    const char* message;  // in UTF-8, the Russian of the default language
};

// A message shows the values as the library sees them: defaults are filled in, as in
// permutation(-1, 1), and a list appears as its size. Several rows sit just past a limit: 10^10
// with nine decimals is 10^19 units, over INT64_MAX; three parts of at least 2 need 6, not 5; four
// vertices have 6 pairs and need 3 edges to connect.
const RefusalRow refusal_rows[] = {
    {"integer_low_above_high", [](Random& r) { r.integer(5, 3); },
     "random.integer(5, 3): нижняя граница больше верхней"},
    {"real_low_above_high", [](Random& r) { r.real(2, 1, 3); }, "random.real(2, 1, 3): нижняя граница больше верхней"},
    {"real_beyond_64_bits", [](Random& r) { r.real(0, 10'000'000'000, 9); },
     "random.real(0, 10000000000, 9): значение не помещается в 64 бита"},
    {"real_text_too_many_decimals", [](Random& r) { r.real("0.125", "1", 2); },
     "random.real(\"0.125\"): знаков после точки больше, чем задано"},
    {"real_text_not_a_number", [](Random& r) { r.real("0", "1e3", 2); }, "random.real(\"1e3\"): не целое число"},
    {"integer_text_low_above_high", [](Random& r) { r.integer_text("10", "-10"); },
     "random.integer_text(\"10\", \"-10\"): нижняя граница больше верхней"},
    {"integer_text_not_an_integer", [](Random& r) { r.integer_text("1", "2x"); },
     "random.integer_text(\"2x\"): не целое число"},
    {"digits_none", [](Random& r) { r.digits(0); }, "random.digits(0): выбор из пустого списка"},
    {"choice_empty", [](Random& r) { r.choice(std::vector<int>{}); }, "random.choice(0): выбор из пустого списка"},
    {"weights_zero", [](Random& r) { r.weighted_index({0, 0}); },
     "random.weighted_index(2): сумма весов равна нулю"},
    {"weights_overflow", [](Random& r) { r.weighted_index({UINT64_MAX, 1}); },
     "random.weighted_index(2): сумма весов не помещается в 64 бита"},
    {"weights_not_matching", [](Random& r) { r.choice(std::vector<int>{1, 2}, {1}); },
     "random.choice(2, 1): весов не столько же, сколько значений"},
    {"permutation_negative", [](Random& r) { r.permutation(-1); }, "random.permutation(-1, 1): количество отрицательно"},
    {"sample_more_than_the_range", [](Random& r) { r.sample(11, 1, 10); },
     "random.sample(11, 1, 10): значений просят больше, чем их есть"},
    {"partition_too_small", [](Random& r) { r.partition(5, 3, 2); },
     "random.partition(5, 3, 2): значений просят больше, чем их есть"},
    {"string_no_character", [](Random& r) { r.string(3, ""); }, "random.string(\"\"): в наборе нет ни одного символа"},
    {"string_range_backwards", [](Random& r) { r.string(3, "z-a"); }, "random.string(\"z-a\"): неверный шаблон"},
    {"string_lengths", [](Random& r) { r.string(4, 2, "a"); }, "random.string(4, 2): нижняя граница больше верхней"},
    {"pattern_unclosed", [](Random& r) { r.pattern("[a-z{3}"); }, "random.pattern(\"[a-z{3}\"): неверный шаблон"},
    {"pattern_bad_count", [](Random& r) { r.pattern("a{3,1}"); }, "random.pattern(\"a{3,1}\"): неверный шаблон"},
    {"tree_no_vertices", [](Random& r) { r.tree(0); }, "random.tree(0, 0): нет ни одной вершины"},
    {"graph_too_many_edges", [](Random& r) { r.connected_graph(4, 7); },
     "random.connected_graph(4, 7): рёбер больше, чем допускают вершины"},
    {"graph_too_few_edges", [](Random& r) { r.connected_graph(4, 2); },
     "random.connected_graph(4, 2): рёбер меньше, чем нужно для связности"},
    {"graph_of_one_vertex_with_repeats", [](Random& r) { r.connected_graph(1, 2, GraphRules{.repeated_edges = true}); },
     "random.connected_graph(1, 2): рёбер больше, чем допускают вершины"},
    {"points_more_than_the_square", [](Random& r) { r.points(5, 0, 1, true); },
     "random.points(5, 0, 1): значений просят больше, чем их есть"},
};

TEST(GeneratorRefusals, AnImpossibleRequestNamesTheCallAndItsValues) {
    for (const RefusalRow& row : refusal_rows) {
        Random random(std::uint64_t{1});
        // The request runs in a child process, which must end with this code. Eq compares the
        // whole of standard error; a bare string would be read as a regular expression, and these
        // messages are full of brackets and braces.
        EXPECT_EXIT(row.request(random), ::testing::ExitedWithCode(generator_failed),
                    ::testing::Eq(test_support::cp866(row.message) + "\n"))
            << row.name;
    }
}

#ifndef _WIN32
// A pipe whose reader has gone: the write fails, and the generator ends
// with its failure, never as if its test were whole.
TEST(GeneratorWriter, AClosedPipeIsAFailure) {
    auto write_into_a_closed_pipe = [] {
        int ends[2];
        // Returning without an exit makes the death test fail, so a pipe that could not be made
        // does not pass unnoticed.
        if (::pipe(ends) != 0) return;
        ::close(ends[0]);
        ::dup2(ends[1], 1);
        // By now descriptor 1 is a pipe with no reader. This happens in the death test's child, so
        // the test program keeps its own standard output.
        write_line(1, 2, 3);
        // Forces out what may still be held, so that the failure arises inside the tested
        // statement.
        flush_output();
    };
    // An exit code is required: a process killed by SIGPIPE, the default for such a write, would
    // not match.
    EXPECT_EXIT(write_into_a_closed_pipe(), ::testing::ExitedWithCode(generator_failed),
                ::testing::Eq(test_support::cp866("Невозможно записать тест в стандартный вывод\n")));
}
#endif

}  // namespace
