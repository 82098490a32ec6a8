// What the three float A* searches over node records (the array one and the two linked-list
// ones) have in common besides their open structure and grid: the search run and the
// settings and distance estimate they all use.
//
// Each search holds one as a plain member and adds its own structures. Fields are public
// because the core is a private part of its search, which drives them directly, as the
// loops are written.
#pragma once

#include <cstdint>

#include "search/common/distance_heuristic.h"
#include "search/common/search_run.h"
#include "world/world.h"

namespace wayscout {

class FloatSearchCore : public SearchRun {
public:
    using SearchRun::SearchRun;

    // The run's settings, costByTerrain, distanceMethod and directionCount; the move costs
    // are each search's own.
    void loadSettings();

    // The distance estimate from a cell to the goal, exact in double; each search rounds it
    // where it keeps it.
    double heuristic(CellIndex cell) const { return distance.estimate(cell); }

    std::uint8_t costByTerrain = 0;
    std::uint16_t directionCount = 0;
    // The distance method and the goal it measures to.
    DistanceHeuristic distance;
};

} // namespace wayscout
