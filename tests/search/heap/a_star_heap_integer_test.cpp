// A* Heap Integer's own part: truncated 16-bit costs, integer estimates and 16-bit wrapping.
#include <gtest/gtest.h>

#include <memory>

#include "node_heap_search_fixture.h"
#include "search/heap/a_star_heap_integer.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

struct CostCase {
    float uniformCost;
    float diagonalCost = kDiagonalCost14;
    std::uint8_t costByTerrain = 0;
    float medianTerrainCost = 1.0f;
    std::uint16_t straight;
    std::uint16_t diagonal;
};

TEST(AStarHeapInteger, TruncatesEachMoveCost) {
    const CostCase cases[] = {
        {.uniformCost = 1.0f, .straight = 1, .diagonal = 1},
        {.uniformCost = 16.0f, .straight = 16, .diagonal = 22},
        {.uniformCost = 2.0f,
         .costByTerrain = 1,
         .medianTerrainCost = 8.0f,
         .straight = 8,
         .diagonal = 11},
        {.uniformCost = 0.5f, .straight = 0, .diagonal = 0},
        {.uniformCost = 0.25f, .diagonalCost = 1.0f, .straight = 0, .diagonal = 0},
        {.uniformCost = 0.0f, .straight = 0, .diagonal = 0},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.uniformCost);
        auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
        world->uniformCost = c.uniformCost;
        world->diagonalCost = c.diagonalCost;
        world->costByTerrain = c.costByTerrain;
        world->medianTerrainCost = c.medianTerrainCost;
        world->directionCount = 4; // diagonal costs are set all the same
        AiAgent route;
        auto search = std::make_unique<AStarHeapInteger>(*world, route);
        for (int d = 0; d < 8; ++d) {
            EXPECT_EQ(search->moveCost(d), d < 4 ? c.straight : c.diagonal) << d;
        }
    }
}

struct EstimateCase {
    const char* name;
    int dx;
    int dy;
    DistanceMethod distanceMethod;
    float uniformCost = 1.0f;
    std::uint16_t startF;
};

TEST(AStarHeapInteger, StartFIsTheIntegerEstimateTimesTheDiagonalCost) {
    const EstimateCase cases[] = {
        {.name = "Pythagoras",
         .dx = 3,
         .dy = 4,
         .distanceMethod = DistanceMethod::kPythagoras,
         .startF = 5},
        {.name = "Simple Pythagoras",
         .dx = 3,
         .dy = 4,
         .distanceMethod = DistanceMethod::kSimplePythagoras,
         .startF = 25},
        {.name = "Diagonal",
         .dx = 3,
         .dy = 4,
         .distanceMethod = DistanceMethod::kDiagonal,
         .startF = 4},
        {.name = "Manhattan",
         .dx = 3,
         .dy = 4,
         .distanceMethod = DistanceMethod::kManhattan,
         .startF = 7},
        {.name = "Pythagoras truncates",
         .dx = 1,
         .dy = 1,
         .distanceMethod = DistanceMethod::kPythagoras,
         .startF = 1},
        {.name = "no such method",
         .dx = 3,
         .dy = 4,
         .distanceMethod = DistanceMethod{7},
         .startF = 0},
        {.name = "scaled by 22",
         .dx = -3,
         .dy = -4,
         .distanceMethod = DistanceMethod::kManhattan,
         .uniformCost = 16.0f,
         .startF = 154},
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = openWorld(cellIndex(100 + c.dx, 100 + c.dy), cellIndex(100, 100));
        world->distanceMethod = c.distanceMethod;
        world->uniformCost = c.uniformCost;
        world->diagonalCost = kDiagonalCost14;
        AiAgent route;
        auto search = std::make_unique<AStarHeapInteger>(*world, route);
        EXPECT_EQ(search->node(1).f, c.startF);
        EXPECT_EQ(search->node(1).g, 0);
    }
}

TEST(AStarHeapInteger, SimplePythagorasWrapsIn16Bits) {
    auto world = openWorld(cellIndex(1, 1), cellIndex(254, 254));
    world->distanceMethod = DistanceMethod::kSimplePythagoras;
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    // 2 x 253 x 253 = 128018.
    EXPECT_EQ(search->node(1).f, 128018 - 65536);
    search->step();
    // Up and left are walls: node 2 is the cell to the right, h 252^2 + 253^2 = 127513.
    EXPECT_EQ(search->node(2).cell, cellIndex(2, 1));
    EXPECT_EQ(search->node(2).g, 1);
    EXPECT_EQ(search->node(2).f, 1 + 127513 - 65536);

    world->uniformCost = 16.0f;
    world->diagonalCost = kDiagonalCost14;
    search->loadSettings();
    search->startSearch(route);
    EXPECT_EQ(search->node(1).f, (128018 * 22) % 65536);
}

TEST(AStarHeapInteger, GAndFWrapOnExpensiveMoves) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(100, 100));
    world->fillRect(1, 1, 255, 255, 14);
    world->finishMap();
    world->costByTerrain = 1;
    world->medianTerrainCost = 16384.0f;
    world->diagonalCost = kDiagonalCost14;
    world->distanceMethod = DistanceMethod::kSimplePythagoras;
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    EXPECT_EQ(search->moveCost(0), 16384);
    EXPECT_EQ(search->moveCost(5), 22937); // trunc(16384 x 1.39999997)
    search->step();
    EXPECT_EQ(search->node(2).g, (14 * 16384) % 65536);
    // Down-right: g 14 x 22937, h 89^2 + 89^2.
    EXPECT_EQ(search->node(7).g, (14 * 22937) % 65536);
    EXPECT_EQ(search->node(7).f, ((14 * 22937) % 65536 + 2 * 89 * 89) % 65536);
}

TEST(AStarHeapInteger, ZeroCostOrdersPurelyByTheEstimate) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(60, 30));
    world->uniformCost = 0.5f;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarHeapInteger>(*world, route);
    search->step();
    ASSERT_TRUE(search->isFound());
    // The start's estimate is scaled by the zero diagonal cost too.
    EXPECT_EQ(search->node(1).f, 0);
    for (std::size_t k = 2; k <= search->nodeCount(); ++k) {
        const IntNode& node = search->node(k);
        ASSERT_EQ(node.g, 0) << k;
        ASSERT_EQ(node.f, std::abs(cellX(node.cell) - 60) + std::abs(cellY(node.cell) - 30)) << k;
    }
    EXPECT_EQ(routeEnd(route), cellIndex(60, 30));
}

} // namespace
} // namespace wayscout
