// What the float A* search tests add to the shared kit: the maps of their diagonal and
// move-cost cases, and their typed suite.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "search/common/ai_agent.h"
#include "search/common/direction_table.h"
#include "world/world.h"

#include "tests/support/search_kit.h"

namespace wayscout::lists_test {

// (10, 10) to (13, 13) on an open map, 8 directions, Manhattan, diagonal factor 1.4.
inline std::unique_ptr<World> diagonalWorld() {
    auto world = test_kit::openWorld(cellIndex(10, 10), cellIndex(13, 13),
                                     {.iterationsPerStep = test_kit::kWholeSearch});
    world->diagonalCost = kDiagonalCost14;
    return world;
}

// The cell the start (10, 10) of moveCostWorld reaches by `direction`.
inline CellIndex startChild(int direction) {
    return stepCell(cellIndex(10, 10), kDirectionOffsets[direction]);
}

// The move-cost cases' map: (10, 10) to (20, 10) on an open map, diagonal factor 1.4, the
// given cost settings and the start's child in `direction` on terrain `childTerrain`.
inline std::unique_ptr<World> moveCostWorld(std::uint8_t costByTerrain, float uniformCost,
                                            float medianTerrainCost, int direction,
                                            std::uint8_t childTerrain) {
    auto world = test_kit::openWorld(cellIndex(10, 10), cellIndex(20, 10));
    world->diagonalCost = kDiagonalCost14;
    world->costByTerrain = costByTerrain;
    world->uniformCost = uniformCost;
    world->medianTerrainCost = medianTerrainCost;
    world->cells[startChild(direction)].terrain = childTerrain;
    return world;
}

// The typed suite of the three float A* searches.
template <class Search> class FloatAStar : public ::testing::Test {};

} // namespace wayscout::lists_test
