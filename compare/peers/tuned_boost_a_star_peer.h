// The Boost Graph Library's A* as a user who tunes it would call it, beside the plain
// astar_search call of boost_a_star_peer.h: astar_search_no_init on a compressed sparse row
// graph with 32-bit vertex and edge numbers, built once per map, and distance, rank,
// predecessor (32-bit) and colour maps (two bits a vertex) built once and reused. Instead
// of initialising all 65536 vertices as astar_search does, a search resets only the
// vertices the previous search discovered, which a visitor records as they are
// discovered. What astar_search_no_init allocates inside (its heap and its heap index) is
// the library's cost and stays inside the timing.
//
// Costs are int with 4 directions and double with 8, as for the other peers. Built only
// where Boost Graph is installed (WAYSCOUT_WITH_BOOST_GRAPH); the header needs no Boost
// include.
#pragma once

#include <memory>
#include <vector>

#include "compare/comparison_grid.h"
#include "compare/exact_reference.h"

namespace wayscout::compare {

template <class Cost> class TunedBoostAStarPeer {
public:
    TunedBoostAStarPeer(const ComparisonGrid& grid, MoveRules rules);
    ~TunedBoostAStarPeer();

    TunedBoostAStarPeer(const TunedBoostAStarPeer&) = delete;
    TunedBoostAStarPeer& operator=(const TunedBoostAStarPeer&) = delete;

    // True when a path was found; pathCells then gives it.
    bool search(GridProblem problem);
    // The found path's cells from start to goal.
    void pathCells(std::vector<CellIndex>& cells) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

extern template class TunedBoostAStarPeer<int>;
extern template class TunedBoostAStarPeer<double>;

} // namespace wayscout::compare
