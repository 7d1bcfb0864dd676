// The values that the generator's draws give and its writer writes.
#pragma once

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
