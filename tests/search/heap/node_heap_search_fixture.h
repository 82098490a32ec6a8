// What the node-heap search tests add to the shared kit: a corridor, a goal walled in, keys
// all equal, and their typed suite.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "search/common/ai_agent.h"
#include "search/common/direction_table.h"
#include "search/common/distance_heuristic.h"
#include "world/world.h"

#include "tests/support/search_kit.h"

namespace wayscout::heap_search_test {

// A horizontal one-cell corridor from (x0, y) to (x1, y), walls elsewhere.
inline std::unique_ptr<World> corridorWorld(int x0, int x1, int y) {
    auto world = test_kit::carvedWorld(cellIndex(x0, y), cellIndex(x1, y), {});
    for (int x = x0; x <= x1; ++x) {
        world->cells[cellIndex(x, y)].terrain = 0;
    }
    world->finishMap();
    return world;
}

// Walls around a cell, so a goal there is never reached; the presearch is turned off so
// the search has to find that out.
inline void encloseGoal(World& world) {
    const int gx = cellX(world.goal);
    const int gy = cellY(world.goal);
    for (int y = gy - 1; y <= gy + 1; ++y) {
        for (int x = gx - 1; x <= gx + 1; ++x) {
            if (x != gx || y != gy) {
                world.cells[cellIndex(x, y)].terrain = kWall;
            }
        }
    }
    world.finishMap();
    world.presearchEnabled = 0;
}

// With every key equal (no move cost, no estimate) the heap order alone decides, and the
// search spreads like a depth-first one, leaving far more than 4095 cells open.
inline void makeEveryKeyEqual(World& world) {
    world.uniformCost = 0.0f;
    world.distanceMethod = kNoDistanceMethod;
    encloseGoal(world);
}

// The typed suite of the three searches: each test makes its search over its own record.
template <class Search> class NodeHeapSearchTest : public ::testing::Test {
protected:
    std::unique_ptr<Search> make(World& world) { return std::make_unique<Search>(world, route); }

    AiAgent route;
};

} // namespace wayscout::heap_search_test
