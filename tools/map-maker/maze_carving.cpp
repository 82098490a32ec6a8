// The carvings keep their own visited sets and lists, so a graph can be carved again from
// scratch; random choices all come from the caller's seeded sequence.
#include "maze_carving.h"

#include <numeric>
#include <vector>

namespace wayscout {

namespace {

// Closed edges from `node` to nodes not yet visited.
std::vector<int> unvisitedWays(const MazeGraph& graph, int node, const std::vector<bool>& visited) {
    std::vector<int> ways;
    for (const int edge : graph.edgesOf(node)) {
        if (!visited[graph.otherEnd(edge, node)]) {
            ways.push_back(edge);
        }
    }
    return ways;
}

// Path halving: every step points a node at its grandparent, which shortens later lookups without
// changing any root. In a chain 3, 2, 1, 0 with root 0, a search from 3 re-points 3 to 1, moves to
// 1 and then reaches 0.
int findRoot(std::vector<int>& parent, int node) {
    while (parent[node] != node) {
        parent[node] = parent[parent[node]];
        node = parent[node];
    }
    return node;
}

} // namespace

void carveDepthFirst(MazeGraph& graph, int start, SeededRandom& random) {
    std::vector<bool> visited(static_cast<std::size_t>(graph.nodeCount()), false);
    std::vector<int> trail{start};
    visited[start] = true;
    while (!trail.empty()) {
        const int node = trail.back();
        // Recomputed each time a node is back on top of the trail, because a deeper branch may
        // have visited its neighbours meanwhile; a list kept from the first visit could open a
        // loop.
        const std::vector<int> ways = unvisitedWays(graph, node, visited);
        if (ways.empty()) {
            trail.pop_back();
            continue;
        }
        const int edge =
            ways[static_cast<std::size_t>(random.below(static_cast<int>(ways.size())))];
        graph.setOpen(edge, true);
        const int next = graph.otherEnd(edge, node);
        visited[next] = true;
        trail.push_back(next);
    }
}

void carveKruskal(MazeGraph& graph, SeededRandom& random) {
    std::vector<int> parent(static_cast<std::size_t>(graph.nodeCount()));
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<int> edges(static_cast<std::size_t>(graph.edgeCount()));
    std::iota(edges.begin(), edges.end(), 0);
    random.shuffle(edges);
    for (const int edge : edges) {
        const int a = findRoot(parent, graph.firstEnd(edge));
        const int b = findRoot(parent, graph.secondEnd(edge));
        // Equal roots mean the ends are already joined by edges opened here, so another opening
        // would close a loop. With edges 0-1, 1-2 and 0-2 taken in that order, the third stays
        // closed.
        if (a != b) {
            parent[a] = b;
            graph.setOpen(edge, true);
        }
    }
}

void braidDeadEnds(MazeGraph& graph, SeededRandom& random) {
    std::vector<int> nodes(static_cast<std::size_t>(graph.nodeCount()));
    std::iota(nodes.begin(), nodes.end(), 0);
    random.shuffle(nodes);
    for (const int node : nodes) {
        // The degree is read at the node's own turn, since an earlier opening may already have
        // mended it. Nodes of degree 0 are skipped too, which keeps unused cells isolated.
        if (graph.openDegree(node) != 1) {
            continue;
        }
        std::vector<int> closed;
        std::vector<int> toDeadEnds;
        for (const int edge : graph.edgesOf(node)) {
            if (graph.isOpen(edge)) {
                continue;
            }
            closed.push_back(edge);
            if (graph.openDegree(graph.otherEnd(edge, node)) == 1) {
                toDeadEnds.push_back(edge);
            }
        }
        const std::vector<int>& choices = toDeadEnds.empty() ? closed : toDeadEnds;
        // Both lists are empty when the node's single open edge is its only edge; below() needs a
        // positive count.
        if (!choices.empty()) {
            graph.setOpen(
                choices[static_cast<std::size_t>(random.below(static_cast<int>(choices.size())))],
                true);
        }
    }
}

void openRandomWalls(MazeGraph& graph, int count, SeededRandom& random) {
    std::vector<int> closed;
    for (int edge = 0; edge < graph.edgeCount(); ++edge) {
        if (!graph.isOpen(edge)) {
            closed.push_back(edge);
        }
    }
    random.shuffle(closed);
    // Taking a prefix of the shuffled list never picks an edge twice, and a zero or negative count
    // opens nothing.
    for (int i = 0; i < count && i < static_cast<int>(closed.size()); ++i) {
        graph.setOpen(closed[static_cast<std::size_t>(i)], true);
    }
}

} // namespace wayscout
