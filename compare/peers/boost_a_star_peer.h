// The Boost Graph Library's astar_search on the comparison's grid, the plain call: a thin
// harness of ours around the library's public API, used the way its documentation shows
// (tuned_boost_a_star_peer.h is the same library at its best). The grid becomes
// a compressed sparse row graph once per map (a vertex per cell, an edge per allowed move
// between passable cells); each search passes our reused predecessor, distance, rank and
// colour maps and stops at the goal through a visitor that throws, the library's own idiom.
// What astar_search allocates inside (its heap and heap index) is the library's cost.
//
// Costs are int with 4 directions and double with 8, as for the textbook baseline. Built
// only where Boost Graph is installed (WAYSCOUT_WITH_BOOST_GRAPH); the header needs no
// Boost include.
#pragma once

#include <memory>
#include <vector>

#include "compare/comparison_grid.h"
#include "compare/exact_reference.h"

namespace wayscout::compare {

template <class Cost> class BoostAStarPeer {
public:
    BoostAStarPeer(const ComparisonGrid& grid, MoveRules rules);
    ~BoostAStarPeer();

    BoostAStarPeer(const BoostAStarPeer&) = delete;
    BoostAStarPeer& operator=(const BoostAStarPeer&) = delete;

    // True when a path was found; pathCells then gives it.
    bool search(GridProblem problem);
    // The found path's cells from start to goal.
    void pathCells(std::vector<CellIndex>& cells) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

extern template class BoostAStarPeer<int>;
extern template class BoostAStarPeer<double>;

} // namespace wayscout::compare
