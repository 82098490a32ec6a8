// Best-First's own part: ordering by the estimate alone, its options, report and panels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "node_heap_search_fixture.h"
#include "search/heap/best_first_search.h"

namespace wayscout {
namespace {

using namespace heap_search_test;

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

TEST(BestFirstSearch, ReportBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    const auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(), "-- Best-First --\n"
                                 "h 20.000000 ... 20.000000\n\n"
                                 "struct size 663560 bytes\n"
                                 "(nodes 524296 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 8 B]\n"
                                 "[used heap 2 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node    1\nh 20.000000\n"
                                 "Closed Node    0\nh 0.000000\n\n"
                                 "path found? Not yet...\n"
                                 "length= 0\n\n"
                                 "start -> current\n"
                                 "h 20.000000 -> 0.000000\n");
}

TEST(BestFirstSearch, ReportAfterASearch) {
    auto world = corridorWorld(5, 8, 5);
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    EXPECT_EQ(painted->report(), "-- Best-First --\n"
                                 "h 0.000000 ... 3.000000\n\n"
                                 "struct size 663560 bytes\n"
                                 "(nodes 524296 B)\n"
                                 "(heap 8192 B)\n"
                                 "(world 131072 B)\n"
                                 "[used node 32 B]\n"
                                 "[used heap 0 B]\n\n"
                                 "MAX NODES 65536\n"
                                 "Best Node    4\nh 0.000000\n"
                                 "Closed Node    4\nh 0.000000\n\n"
                                 "path found? YES!\n"
                                 "length= 3\n\n"
                                 "start -> current\n"
                                 "h 3.000000 -> 0.000000\n");
}

TEST(BestFirstSearch, PanelsShowTheEstimateInRedAndBlue) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    AiAgent route;
    auto search = std::make_unique<BestFirstSearch>(*world, route);
    search->step();
    const auto painted = paintOf(*search);
    // Maximum h 22 (up-left); the start has 20, the open cell to the right 19.
    const CellIndex start = cellIndex(10, 10);
    const CellIndex right = cellIndex(11, 10);
    EXPECT_EQ(painted->dc.texts()[2].text, "h (red closed/blue open)");
    EXPECT_EQ(painted->pixel(kTopMiddle, start), rgbPixel(231, 0, 0));
    EXPECT_EQ(painted->pixel(kTopMiddle, right), rgbPixel(0, 0, 220));
    EXPECT_EQ(painted->pixel(kBottomLeft, right), rgbPixel(220, 0, 0));
    EXPECT_EQ(painted->pixel(kBottomLeft, start), 0u);
    EXPECT_EQ(painted->pixel(kBottomMiddle, start), rgbPixel(231, 0, 0));
    EXPECT_EQ(painted->pixel(kBottomMiddle, right), 0u);
}

} // namespace
} // namespace wayscout
