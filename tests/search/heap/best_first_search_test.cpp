// Best-First's own part: ordering by the estimate alone and its options.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "node_heap_search_fixture.h"
#include "search/heap/best_first_search.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

// Terrain 0..14 in a pattern, and a wall with a gap between start and goal.
std::unique_ptr<World> patternedWorld(CellIndex start, CellIndex goal) {
    auto world = openWorld(start, goal);
    for (int y = 1; y < 255; ++y) {
        for (int x = 1; x < 255; ++x) {
            world->cells[cellIndex(x, y)].terrain =
                static_cast<std::uint8_t>((x * 7 + y * 13) % 15);
        }
    }
    world->fillRect(60, 20, 62, 120, kWall);
    world->finishMap();
    return world;
}

// The cells expanded, one iteration per step, until the search ends.
std::vector<CellIndex> expansionOrder(BestFirstSearch& search) {
    std::vector<CellIndex> order;
    while (!search.isFound() && !search.isNoPath()) {
        search.step();
        order.push_back(search.node(search.currentNode()).cell);
    }
    return order;
}

TEST(BestFirstSearch, DeclaresOnlyTheDistanceAndDirectionOptions) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    world->uniformCostApplies = 1;
    world->terrainCostApplies = 1;
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    EXPECT_EQ(world->uniformCostApplies, 0);
    EXPECT_EQ(world->terrainCostApplies, 0);
    EXPECT_EQ(world->distanceMethodApplies, 1);
    EXPECT_EQ(world->directionsApply, 1);
}

TEST(BestFirstSearch, CostsNeverMatter) {
    AiAgent uniformRoute;
    auto uniformWorld = patternedWorld(cellIndex(30, 60), cellIndex(100, 70));
    uniformWorld->iterationsPerStep = 65536;
    auto uniform = std::make_unique<BestFirstSearch>(*uniformWorld, uniformRoute);
    uniform->step();

    AiAgent terrainRoute;
    auto terrainWorld = patternedWorld(cellIndex(30, 60), cellIndex(100, 70));
    terrainWorld->iterationsPerStep = 65536;
    terrainWorld->costByTerrain = 1;
    terrainWorld->medianTerrainCost = 16.0f;
    terrainWorld->uniformCost = 0.0f;
    auto terrain = std::make_unique<BestFirstSearch>(*terrainWorld, terrainRoute);
    terrain->step();

    ASSERT_TRUE(uniform->isFound());
    ASSERT_TRUE(terrain->isFound());
    EXPECT_GT(uniformRoute.routeLength, 70);
    EXPECT_EQ(uniformRoute.routeLength, terrainRoute.routeLength);
    EXPECT_EQ(uniformRoute.routeSteps, terrainRoute.routeSteps);
    EXPECT_EQ(uniform->iterationsDone(), terrain->iterationsDone());
    EXPECT_EQ(routeEnd(uniformRoute), cellIndex(100, 70));
}

TEST(BestFirstSearch, FollowsAFreeRowStraightToTheGoal) {
    auto world = openWorld(cellIndex(10, 50), cellIndex(30, 50));
    world->directionCount = 4;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(search->iterationsDone(), 21);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        const bool onSegment = cellY(index) == 50 && cellX(index) >= 10 && cellX(index) <= 30;
        ASSERT_EQ(search->grid().visitState(index) == SearchGrid::kClosed, onSegment) << cell;
    }
    EXPECT_EQ(route.routeLength, 20);
}

TEST(BestFirstSearch, EqualEstimatesExpandInHeapOrder) {
    // Right and down of the start both have h 3; right was pushed first and stays on top.
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 12));
    world->directionCount = 4;
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    search->step();
    search->step();
    EXPECT_EQ(search->node(search->currentNode()).cell, cellIndex(11, 10));
    // Of its successors right (12, 10) and down (11, 11), both h 2, the one pushed first is on
    // top: the second stops below its equal parent.
    EXPECT_EQ(search->heapEntry(1), 7);
    EXPECT_EQ(search->node(7).cell, cellIndex(12, 10));
    EXPECT_EQ(search->heapEntry(3), 8);
}

TEST(BestFirstSearch, SimplePythagorasExpandsLikePythagorasWithSquaredEstimates) {
    auto pythagorasWorld = patternedWorld(cellIndex(30, 60), cellIndex(100, 70));
    pythagorasWorld->distanceMethod = DistanceMethod::kPythagoras;
    AiAgent route;
    auto pythagoras = std::make_unique<BestFirstSearch>(*pythagorasWorld, route);

    auto squaredWorld = patternedWorld(cellIndex(30, 60), cellIndex(100, 70));
    squaredWorld->distanceMethod = DistanceMethod::kSimplePythagoras;
    auto squared = std::make_unique<BestFirstSearch>(*squaredWorld, route);

    EXPECT_FLOAT_EQ(pythagoras->node(1).h, std::sqrt(70.0f * 70.0f + 10.0f * 10.0f));
    EXPECT_EQ(squared->node(1).h, 70.0f * 70.0f + 10.0f * 10.0f);
    const std::vector<CellIndex> order = expansionOrder(*pythagoras);
    EXPECT_GT(order.size(), 70u);
    EXPECT_EQ(expansionOrder(*squared), order);
}

} // namespace
} // namespace wayscout
