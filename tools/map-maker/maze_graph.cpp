// Adjacency lists of edge ids: a maze cell has at most a handful of walls, so looking an
// edge up by scanning its node's list is as quick as a map and keeps edges in one order.
#include "maze_graph.h"

#include <algorithm>

namespace wayscout {

MazeGraph::MazeGraph(int nodeCount) : edgesOfNode_(static_cast<std::size_t>(nodeCount)) {}

int MazeGraph::addEdge(int a, int b) {
    const int id = edgeCount();
    ends_.push_back(Ends{a, b});
    open_.push_back(false);
    edgesOfNode_[a].push_back(id);
    edgesOfNode_[b].push_back(id);
    return id;
}

int MazeGraph::otherEnd(int edge, int node) const {
    return ends_[edge].first == node ? ends_[edge].second : ends_[edge].first;
}

int MazeGraph::edgeBetween(int a, int b) const {
    for (const int edge : edgesOfNode_[a]) {
        if (otherEnd(edge, a) == b) {
            return edge;
        }
    }
    return -1;
}

bool MazeGraph::isPassage(int a, int b) const {
    const int edge = edgeBetween(a, b);
    return edge >= 0 && open_[edge];
}

int MazeGraph::openDegree(int node) const {
    return static_cast<int>(std::count_if(edgesOfNode_[node].begin(), edgesOfNode_[node].end(),
                                          [this](int edge) { return open_[edge]; }));
}

int MazeGraph::openEdgeCount() const {
    return static_cast<int>(std::count(open_.begin(), open_.end(), true));
}

} // namespace wayscout
