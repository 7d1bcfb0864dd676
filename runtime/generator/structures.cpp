// The draws of structures: trees of a few shapes, connected graphs and
// points.
#include <set>
#include <unordered_set>

#include "runtime/generator.h"
#include "runtime/generator/output.h"

using generator_detail::refuse;
using generator_detail::Refusal;

namespace {

// Counts of pairs, which pass 64 bits for a graph of 2^32 vertices.
__extension__ typedef unsigned __int128 Wide;

// The vertices renamed by permutation(n), each edge's ends swapped when
// integer(0, 1) is 1, in that order, then the edges shuffled.
std::vector<Edge> renamed_and_shuffled(Random& random, std::int64_t n, std::vector<Edge> edges) {
    // The names come before the swaps and the shuffle; another order of these steps would spend
    // the source's numbers differently and change the output. The new name of vertex v is name[v -
    // 1]: with names 3, 1, 2 the edge (1, 3) becomes (3, 2).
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
    // Needs n of at least 2. Each sequence of n - 2 values stands for exactly one labelled tree,
    // so sequences drawn alike give trees drawn alike. For n = 2 the sequence is empty and the one
    // edge comes from the last push.
    std::vector<std::int64_t> code(static_cast<std::size_t>(n - 2));
    for (std::int64_t& value : code) value = random.integer(1, n);
    // A vertex's degree is one more than its count in the sequence. Index 0 is unused, so that
    // vertices index directly.
    std::vector<std::int64_t> degree(static_cast<std::size_t>(n + 1), 1);
    for (std::int64_t value : code) ++degree[static_cast<std::size_t>(value)];
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(n - 1));
    // The pointer only moves up, which keeps the whole walk linear; a used leaf keeps degree 1
    // here but lies at or below the pointer and is not met again.
    std::int64_t pointer = 1;
    while (degree[static_cast<std::size_t>(pointer)] != 1) ++pointer;
    std::int64_t leaf = pointer;
    for (std::int64_t value : code) {
        edges.push_back({leaf, value});
        // A value that becomes a leaf below the pointer is the least leaf and goes next. For n = 4
        // and the sequence 2, 2: leaf 1 joins 2, the pointer moves to 3, leaf 3 joins 2, which is
        // now a leaf below 3, so 2 joins 4 at the end.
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

// Called first by each draw on vertices, because n - 1 is used as a size or a bound afterwards.
// The value `other` only fills the message.
void check_vertices(const char* call, std::int64_t n, std::int64_t other) {
    if (n < 1) refuse(call, {n, other}, Refusal::no_vertices);
}

// One number for a pair whichever way round its ends are: for n = 5 both (2, 4) and (4, 2) give 1
// * 5 + 3 = 8. Codes are distinct while n is at most 2^32.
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
        // Any shape but uniform and path gets a star around vertex 1. These edges take no draws;
        // the randomness is all in the renaming and shuffling.
        for (std::int64_t i = 2; i <= n; ++i) edges.push_back({shape == TreeShape::path ? i - 1 : 1, i});
    }
    return renamed_and_shuffled(*this, n, edges);
}

std::vector<Edge> Random::tree_by_spread(std::int64_t n, std::int64_t spread) {
    check_vertices("random.tree_by_spread", n, spread);
    if (spread < 1) refuse("random.tree_by_spread", {n, spread}, Refusal::negative_count);
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(n - 1));
    // With spread 3, vertex 5 hangs from one of 2 to 4, while vertex 3 has only 1 and 2 to choose
    // from. The lower end is kept at 1 for the first vertices.
    for (std::int64_t i = 2; i <= n; ++i) edges.push_back({integer(i - spread < 1 ? 1 : i - spread, i - 1), i});
    return renamed_and_shuffled(*this, n, edges);
}

std::vector<Edge> Random::connected_graph(std::int64_t n, std::int64_t m, GraphRules rules) {
    check_vertices("random.connected_graph", n, m);
    // As n is at least 1, this also refuses a negative m, so `extra` and the reserved size below
    // cannot be negative.
    if (m < n - 1) refuse("random.connected_graph", {n, m}, Refusal::too_few_edges);
    // The pairs the rules allow, when no pair repeats.
    const std::uint64_t vertices = static_cast<std::uint64_t>(n);
    // For n = 5 this is 10 pairs, or 15 with loops.
    const Wide pairs = static_cast<Wide>(vertices) * (vertices - 1) / 2 + (rules.loops ? vertices : 0);
    // One vertex without loops has no edge to repeat either.
    if ((!rules.repeated_edges || pairs == 0) && static_cast<Wide>(m) > pairs) {
        refuse("random.connected_graph", {n, m}, Refusal::too_many_edges);
    }
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(m));
    if (n >= 2) edges = pruefer_tree(*this, n);
    const std::int64_t extra = m - (n - 1);
    // The braces fix the order of the two draws. The loop can end because one vertex without loops
    // has been refused already if it asked for an edge.
    auto random_pair = [&]() {
        for (;;) {
            const Edge edge{integer(1, n), integer(1, n)};
            if (edge.from != edge.to || rules.loops) return edge;
        }
    };
    if (rules.repeated_edges) {
        // For n = 5 and m = 8 without loops, 6 pairs are left beside the tree and 4 are wanted: 8
        // > 6, so they are listed. With m = 7 it is 6 > 6, false, and pairs are drawn until new,
        // which stays quick while at least half are free.
        for (std::int64_t i = 0; i < extra; ++i) edges.push_back(random_pair());
    } else if (static_cast<Wide>(extra) * 2 > pairs - static_cast<Wide>(n - 1)) {
        // Many of the pairs left: list them all, take a sample.
        std::unordered_set<std::uint64_t> in_tree;
        for (const Edge& edge : edges) in_tree.insert(pair_code(n, edge.from, edge.to));
        std::vector<Edge> left;
        for (std::int64_t a = 1; a <= n; ++a) {
            // Starting b at a, or just past it, lists each pair once with its lower end first, and
            // keeps loops out unless they are allowed.
            for (std::int64_t b = rules.loops ? a : a + 1; b <= n; ++b) {
                if (in_tree.count(pair_code(n, a, b)) == 0) left.push_back({a, b});
            }
        }
        // The sample comes in ascending order; the shuffle at the end hides that.
        for (std::int64_t at : sample(extra, 0, static_cast<std::int64_t>(left.size()) - 1)) {
            edges.push_back(left[static_cast<std::size_t>(at)]);
        }
    } else {
        std::unordered_set<std::uint64_t> taken;
        for (const Edge& edge : edges) taken.insert(pair_code(n, edge.from, edge.to));
        // The count moves only when the insertion finds a new pair, so a repeat costs draws but no
        // edge.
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
    // The subtraction is unsigned because high - low may pass the signed range; the full range
    // gives a side of 2^64, which needs the wide type.
    const Wide side = static_cast<Wide>(static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low)) + 1;
    // A side of at most 2^31 gives a square of at most 2^62, which sample() can number in signed
    // 64 bits. For a larger side `square` is not used.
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
        // With low 0 and high 2 the side is 3 and the square 9, so 5 points come this way. Code 7
        // is then x = 7 / 3 = 2 and y = 7 % 3 = 1.
        for (std::int64_t code : sample(count, 0, static_cast<std::int64_t>(square) - 1)) {
            points.push_back({low + code / width, low + code % width});
        }
        shuffle(points);
        return points;
    }
    // The set only answers whether a point is new; the vector keeps the order of drawing, so no
    // shuffle is needed.
    std::set<std::pair<std::int64_t, std::int64_t>> taken;
    while (static_cast<std::int64_t>(points.size()) < count) {
        const Point point{integer(low, high), integer(low, high)};
        if (taken.insert({point.x, point.y}).second) points.push_back(point);
    }
    return points;
}
