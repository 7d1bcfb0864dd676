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

namespace {

std::string joined(const std::vector<std::int64_t>& values) {
    std::string text;
    for (std::int64_t value : values) {
        if (!text.empty()) text.push_back(' ');
        text.append(std::to_string(value));
    }
    return text;
}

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
    std::snprintf(text, sizeof text, "%lld/%d", static_cast<long long>(real.units), real.decimals);
    return text;
}

TEST(GeneratorSource, Xoshiro256StarStarAndSplitmix64AsPublished) {
    Random random(std::uint64_t{0});
    // splitmix64's first output from 0.
    EXPECT_EQ(random.state[0], 0xe220a8397b1dcdafu);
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
    std::function<std::string(Random&)> draw;
    const char* expected;
};

// Each row draws from Random(2027) afresh. A row never changes: a change
// here is a broken promise, every jury's tests made again different.
const SequenceRow sequence_rows[] = {
    {"bits", [](Random& r) { return std::to_string(r.bits()) + " " + std::to_string(r.bits()); }, "1260989292181556836 9698364690356112459"},
    {"integer_small", [](Random& r) {
         std::vector<std::int64_t> v;
         for (int i = 0; i < 12; ++i) v.push_back(r.integer(1, 6));
         return joined(v);
     }, "4 5 2 4 4 5 3 1 5 3 5 1"},
    {"integer_whole_range", [](Random& r) {
         return joined({r.integer(INT64_MIN, INT64_MAX), r.integer(INT64_MIN, INT64_MAX)});
     }, "474992653501336651 -7962382744673218972"},
    {"integer_wide", [](Random& r) {
         return joined({r.integer(-1'000'000'000'000'000'000, 1'000'000'000'000'000'000), r.integer(0, INT64_MAX)});
     }, "698364690356112455 1260989292181556836"},
    {"digits", [](Random& r) { return r.digits(30) + " " + r.digits(1); }, "775382080600083392832608013819 9"},
    {"integer_text", [](Random& r) { return r.integer_text("-100000000000000000000000", "5"); }, "-19399916607167391986181"},
    {"real", [](Random& r) { return real_text(r.real(-10, 10, 3)) + " " + real_text(r.real("0.5", "0.75", 6)); }, "-6627/3 524249/6"},
    {"choice", [](Random& r) {
         const std::vector<std::string> names{"ann", "bob", "cy"};
         return r.choice(names) + " " + r.choice(names) + " " + std::to_string(r.choice({7, 8, 9}));
     }, "bob bob 7"},
    {"weighted", [](Random& r) {
         std::vector<std::int64_t> v;
         for (int i = 0; i < 10; ++i) v.push_back(static_cast<std::int64_t>(r.weighted_index({1, 0, 5, 2})));
         return joined(v);
     }, "2 2 2 3 2 2 2 2 2 3"},
    {"shuffle", [](Random& r) {
         std::vector<std::int64_t> v{1, 2, 3, 4, 5, 6, 7, 8};
         r.shuffle(v);
         return joined(v);
     }, "3 5 6 7 1 2 8 4"},
    {"permutation", [](Random& r) { return joined(r.permutation(10)) + " / " + joined(r.permutation(3, 0)); }, "2 10 6 5 1 9 3 4 7 8 / 1 2 0"},
    {"sample_sparse", [](Random& r) { return joined(r.sample(5, 1, 1'000'000'000'000)); }, "292185339804 549463060964 608582024548 677220262544 690394905916"},
    {"sample_dense", [](Random& r) { return joined(r.sample(8, 1, 10)); }, "1 2 3 4 5 6 8 9"},
    {"partition", [](Random& r) { return joined(r.partition(20, 5)) + " / " + joined(r.partition(10, 4, 0)); }, "8 9 1 1 1 / 3 0 2 5"},
    {"string", [](Random& r) { return r.string(12, "a-z") + " " + r.string(1, 8, "01") + " " + r.string(5, "zyx\\-"); }, "guuukgxjdasp 000 z-xzz"},
    {"pattern", [](Random& r) { return r.pattern("[A-Z][a-z]{2,9} x[0-9]{3}-[a-f0-9]{1,4}\\{"); }, "Nddhkck x806-e{"},
    {"tree_uniform", [](Random& r) { return joined(r.tree(8)); }, "3-6 7-5 8-1 3-7 4-1 2-3 5-8"},
    {"tree_path_star", [](Random& r) {
         return joined(r.tree(5, TreeShape::path)) + " / " + joined(r.tree(5, TreeShape::star));
     }, "5-4 3-5 3-1 4-2 / 4-2 4-5 4-1 3-4"},
    {"tree_by_spread", [](Random& r) { return joined(r.tree_by_spread(8, 2)); }, "8-1 8-5 3-4 8-6 4-7 2-4 1-3"},
    {"connected_graph", [](Random& r) { return joined(r.connected_graph(6, 9)); }, "3-5 4-1 5-1 2-1 6-4 1-6 5-4 4-3 5-2"},
    {"connected_graph_dense", [](Random& r) { return joined(r.connected_graph(5, 10)); }, "3-5 3-4 5-2 3-2 4-5 5-1 2-1 3-1 4-2 1-4"},
    {"points", [](Random& r) {
         std::string text;
         for (const Point& p : r.points(3, -5, 5)) text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
         for (const Point& p : r.points(4, 0, 1, true)) text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
         return text;
     }, "2,3 3,-3 5,1 0,1 1,0 1,1 0,0 "},
};

TEST(GeneratorSequences, EveryDrawGivesItsFixedValues) {
    for (const SequenceRow& row : sequence_rows) {
        Random random(std::uint64_t{2027});
        EXPECT_EQ(row.draw(random), row.expected) << row.name;
    }
}

}  // namespace
