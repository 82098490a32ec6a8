// A* Heap's own part: float costs and node values and the scaled start f.
#include <gtest/gtest.h>

#include <memory>

#include "node_heap_search_fixture.h"
#include "search/heap/a_star_heap.h"

namespace wayscout {
namespace {

using namespace heap_search_test;

struct StartCase {
    const char* name;
    int dx;
    int dy;
    DistanceMethod distanceMethod;
    float uniformCost;
    float diagonalCost;
    std::uint8_t costByTerrain;
    float medianTerrainCost;
    float startF;
};

TEST(AStarHeap, OnlyTheStartNodeGetsTheTruncatedScaledEstimate) {
    const StartCase cases[] = {
        {"20 x 1.39999997615814 truncates to 27", 10, 10, DistanceMethod::kManhattan, 1.0f,
         kDiagonalCost14, 0, 1.0f, 27.0f},
        {"Manhattan 7", 3, 4, DistanceMethod::kManhattan, 1.0f, kDiagonalCost14, 0, 1.0f, 9.0f},
        {"Pythagoras 5", 3, 4, DistanceMethod::kPythagoras, 1.0f, kDiagonalCost14, 0, 1.0f, 6.0f},
        {"Diagonal 4", 3, 4, DistanceMethod::kDiagonal, 1.0f, kDiagonalCost14, 0, 1.0f, 5.0f},
        {"Simple Pythagoras 25", 3, 4, DistanceMethod::kSimplePythagoras, 1.0f, kDiagonalCost14, 0,
         1.0f, 34.0f},
        {"no such method", 3, 4, DistanceMethod{9}, 1.0f, kDiagonalCost14, 0, 1.0f, 0.0f},
        {"uniform 2", 3, 4, DistanceMethod::kManhattan, 2.0f, 1.0f, 0, 1.0f, 14.0f},
        {"cost by terrain uses the median", 3, 4, DistanceMethod::kManhattan, 2.0f, kDiagonalCost14,
         1, 8.0f, 78.0f},
        {"uniform 0.5", 3, 4, DistanceMethod::kManhattan, 0.5f, 1.0f, 0, 1.0f, 3.0f},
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
    const SuccessorCase cases[] = {{0, 1.0f, 22.0f}, {1, 1.0f, 20.0f}, {2, 1.0f, 20.0f},
                                   {3, 1.0f, 22.0f}, {4, 1.4f, 21.4f}, {5, 1.4f, 19.4f},
                                   {6, 1.4f, 21.4f}, {7, 1.4f, 23.4f}};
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
    const TerrainCase cases[] = {
        {0, 2, 16.0f}, {1, 3, 24.0f}, {2, 0, 0.0f}, {5, 3, 33.6f}, {6, 14, 156.8f}};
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
