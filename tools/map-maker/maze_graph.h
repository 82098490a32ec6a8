// The passages of a maze as a graph: nodes are the maze's cells, edges the walls between
// neighbouring cells, and an open edge is a passage. Every maze form (square, hexagonal,
// ring, rotated) builds its own graph and drawing, and shares the carving algorithms that
// only see this graph.
#pragma once

#include <vector>

namespace wayscout {

class MazeGraph {
public:
    explicit MazeGraph(int nodeCount);

    // A closed edge between two nodes; returns its id.
    int addEdge(int a, int b);

    int nodeCount() const { return static_cast<int>(edgesOfNode_.size()); }
    int edgeCount() const { return static_cast<int>(ends_.size()); }
    const std::vector<int>& edgesOf(int node) const { return edgesOfNode_[node]; }
    int otherEnd(int edge, int node) const;
    int firstEnd(int edge) const { return ends_[edge].first; }
    int secondEnd(int edge) const { return ends_[edge].second; }

    bool isOpen(int edge) const { return open_[edge]; }
    void setOpen(int edge, bool open) { open_[edge] = open; }

    // The edge joining a and b, or -1.
    int edgeBetween(int a, int b) const;
    bool isPassage(int a, int b) const;
    int openDegree(int node) const;
    int openEdgeCount() const;

private:
    struct Ends {
        int first;
        int second;
    };
    std::vector<std::vector<int>> edgesOfNode_;
    std::vector<Ends> ends_;
    std::vector<bool> open_;
};

} // namespace wayscout
