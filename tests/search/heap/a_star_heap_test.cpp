// A* Heap's own part: float costs and node values and the scaled start f.
#include <gtest/gtest.h>

#include <memory>

#include "node_heap_search_fixture.h"
#include "search/heap/a_star_heap.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

struct StartCase {
    const char* name;
    int dx = 3;
    int dy = 4;
    DistanceMethod distanceMethod;
    float uniformCost;
    float diagonalCost = kDiagonalCost14;
    std::uint8_t costByTerrain = 0;
    float medianTerrainCost = 1.0f;
    float startF;
};

TEST(AStarHeap, OnlyTheStartNodeGetsTheTruncatedScaledEstimate) {
    const StartCase cases[] = {
        {.name = "20 x 1.39999997615814 truncates to 27",
         .dx = 10,
         .dy = 10,
         .distanceMethod = DistanceMethod::kManhattan,
         .uniformCost = 1.0f,
         .startF = 27.0f},
        {.name = "Manhattan 7",
         .distanceMethod = DistanceMethod::kManhattan,
         .uniformCost = 1.0f,
         .startF = 9.0f},
        {.name = "Pythagoras 5",
         .distanceMethod = DistanceMethod::kPythagoras,
         .uniformCost = 1.0f,
         .startF = 6.0f},
        {.name = "Diagonal 4",
         .distanceMethod = DistanceMethod::kDiagonal,
         .uniformCost = 1.0f,
         .startF = 5.0f},
        {.name = "Simple Pythagoras 25",
         .distanceMethod = DistanceMethod::kSimplePythagoras,
         .uniformCost = 1.0f,
         .startF = 34.0f},
        {.name = "no such method",
         .distanceMethod = DistanceMethod{9},
         .uniformCost = 1.0f,
         .startF = 0.0f},
        {.name = "uniform 2",
         .distanceMethod = DistanceMethod::kManhattan,
         .uniformCost = 2.0f,
         .diagonalCost = 1.0f,
         .startF = 14.0f},
        {.name = "cost by terrain uses the median",
         .distanceMethod = DistanceMethod::kManhattan,
         .uniformCost = 2.0f,
         .costByTerrain = 1,
         .medianTerrainCost = 8.0f,
         .startF = 78.0f},
        {.name = "uniform 0.5",
         .distanceMethod = DistanceMethod::kManhattan,
         .uniformCost = 0.5f,
         .diagonalCost = 1.0f,
         .startF = 3.0f},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = openWorld(cellIndex(100 + c.dx, 100 + c.dy), cellIndex(100, 100));
        world->distanceMethod = c.distanceMethod;
        world->uniformCost = c.uniformCost;
        world->diagonalCost = c.diagonalCost;
        world->costByTerrain = c.costByTerrain;
        world->medianTerrainCost = c.medianTerrainCost;
        AiAgent route;
        auto search = std::make_unique<AStarHeap>(*world, route);
        EXPECT_EQ(search->node(1).f, c.startF);
        EXPECT_EQ(search->node(1).g, 0.0f);
    }
}

TEST(AStarHeap, TheScaledStartEstimateWrapsAt16Bits) {
    auto world = openWorld(cellIndex(1, 1), cellIndex(254, 254));
    world->distanceMethod = DistanceMethod::kSimplePythagoras;
    world->uniformCost = 16.0f;
    world->diagonalCost = kDiagonalCost14;
    AiAgent route;
    auto search = std::make_unique<AStarHeap>(*world, route);
    // 128018 x 22.3999996 = 2867603.15, truncated, modulo 65536.
    EXPECT_EQ(search->node(1).f, 49555.0f);
}

TEST(AStarHeap, LoadsFloatMoveCosts) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    world->uniformCost = 16.0f;
    world->diagonalCost = kDiagonalCost14;
    world->directionCount = 4;
    AiAgent route;
    auto search = std::make_unique<AStarHeap>(*world, route);
    EXPECT_EQ(search->moveCost(0), 16.0f);
    EXPECT_EQ(search->moveCost(3), 16.0f);
    EXPECT_EQ(search->moveCost(4), 22.4f);
    EXPECT_EQ(search->moveCost(7), 22.4f);
    world->costByTerrain = 1;
    world->medianTerrainCost = 8.0f;
    search->loadSettings();
    EXPECT_EQ(search->moveCost(1), 8.0f);
    EXPECT_EQ(search->moveCost(5), 11.2f);
    EXPECT_EQ(world->uniformCostApplies + world->terrainCostApplies + world->distanceMethodApplies +
                  world->directionsApply,
              4);
}

struct SuccessorCase {
    int direction;
    float g;
    float f;
};

TEST(AStarHeap, SuccessorsGetGPlusTheUnscaledEstimate) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    world->diagonalCost = kDiagonalCost14;
    AiAgent route;
    auto search = std::make_unique<AStarHeap>(*world, route);
    search->step();
    const SuccessorCase cases[] = {
        {.direction = 0, .g = 1.0f, .f = 22.0f}, {.direction = 1, .g = 1.0f, .f = 20.0f},
        {.direction = 2, .g = 1.0f, .f = 20.0f}, {.direction = 3, .g = 1.0f, .f = 22.0f},
        {.direction = 4, .g = 1.4f, .f = 21.4f}, {.direction = 5, .g = 1.4f, .f = 19.4f},
        {.direction = 6, .g = 1.4f, .f = 21.4f}, {.direction = 7, .g = 1.4f, .f = 23.4f}};
    for (const SuccessorCase& c : cases) {
        SCOPED_TRACE(c.direction);
        const HeapNode& node = search->node(2 + c.direction);
        EXPECT_EQ(node.cell, stepCell(cellIndex(10, 10), kDirectionOffsets[c.direction]));
        EXPECT_EQ(node.g, c.g);
        EXPECT_EQ(node.f, c.f);
        EXPECT_EQ(search->grid().arrivalDirection(node.cell), c.direction);
    }
    // The least f, down-right, is on top.
    EXPECT_EQ(search->heapEntry(1), 7);
}

struct TerrainCase {
    int direction;
    std::uint8_t terrain;
    float g;
};

TEST(AStarHeap, CostByTerrainMultipliesTheEnteredCellsTerrain) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    world->costByTerrain = 1;
    world->medianTerrainCost = 8.0f;
    world->diagonalCost = kDiagonalCost14;
    world->uniformCost = 5.0f; // not read under cost by terrain
    const TerrainCase cases[] = {{.direction = 0, .terrain = 2, .g = 16.0f},
                                 {.direction = 1, .terrain = 3, .g = 24.0f},
                                 {.direction = 2, .terrain = 0, .g = 0.0f},
                                 {.direction = 5, .terrain = 3, .g = 33.6f},
                                 {.direction = 6, .terrain = 14, .g = 156.8f}};
    for (const TerrainCase& c : cases) {
        world->cells[stepCell(world->start, kDirectionOffsets[c.direction])].terrain = c.terrain;
    }
    AiAgent route;
    auto search = std::make_unique<AStarHeap>(*world, route);
    search->step();
    for (const TerrainCase& c : cases) {
        SCOPED_TRACE(c.direction);
        const HeapNode& node = search->node(2 + c.direction);
        EXPECT_EQ(node.g, c.g);
    }
}

} // namespace
} // namespace wayscout
