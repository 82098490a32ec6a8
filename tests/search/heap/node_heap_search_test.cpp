// What A* Heap, A* Heap Integer and Best-First share: seeding, the iteration loop and its
// counting, the route, the guards of the step, the timing, the full heap and the record cap.
#include <gtest/gtest.h>

#include <memory>

#include "node_heap_search_fixture.h"
#include "search/heap/a_star_heap.h"
#include "search/heap/a_star_heap_integer.h"
#include "search/heap/best_first_search.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

using Searches = ::testing::Types<AStarHeap, AStarHeapInteger, BestFirstSearch>;
TYPED_TEST_SUITE(NodeHeapSearchTest, Searches);

TYPED_TEST(NodeHeapSearchTest, StartsSeededWithTheStartAlone) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    auto search = this->make(*world);
    EXPECT_EQ(search->nodeCount(), 1);
    EXPECT_EQ(search->heapCount(), 1);
    EXPECT_EQ(search->heapEntry(0), 0);
    EXPECT_EQ(search->heapEntry(1), 1);
    EXPECT_EQ(search->currentNode(), 1);
    EXPECT_EQ(search->lastClosedNode(), 0);
    EXPECT_EQ(search->node(1).cell, cellIndex(10, 10));
    EXPECT_EQ(search->node(0).cell, 0);
    EXPECT_EQ(search->openCount(), 1);
    EXPECT_EQ(search->closedCount(), 0);
    // The start arrives from nowhere and is not marked open.
    EXPECT_EQ(search->grid().arrivalDirection(cellIndex(10, 10)), 8);
    EXPECT_EQ(search->grid().visitState(cellIndex(10, 10)), SearchGrid::kUnvisited);
    EXPECT_EQ(search->grid().visitState(cellIndex(0, 5)), SearchGrid::kImpassable);
    EXPECT_FALSE(search->isFound());
    EXPECT_FALSE(search->isNoPath());
}

TYPED_TEST(NodeHeapSearchTest, StartOnTheGoalIsFoundAndStillExpanded) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20));
    auto search = this->make(*world);
    search->step();
    EXPECT_TRUE(search->isFound());
    EXPECT_FALSE(search->isNoPath());
    EXPECT_EQ(search->iterationsDone(), 1);
    EXPECT_EQ(world->iterationsDone, 1);
    EXPECT_EQ(search->nodeCount(), 9);
    EXPECT_EQ(search->openCount(), 8);
    EXPECT_EQ(search->closedCount(), 1);
    EXPECT_EQ(search->grid().visitState(cellIndex(20, 20)), SearchGrid::kClosed);
    EXPECT_EQ(this->route.routeLength, 0);
    EXPECT_EQ(this->route.routeStart, 2048);
    EXPECT_EQ(this->route.start, cellIndex(20, 20));
}

struct DirectionCase {
    std::uint8_t directionCount;
    int routeLength;
    int highestDirection;
};

TYPED_TEST(NodeHeapSearchTest, FourDirectionsTryOnlyStraightMoves) {
    // A count no command sets is taken as 8.
    for (const DirectionCase c :
         {DirectionCase{.directionCount = 4, .routeLength = 20, .highestDirection = 3},
          DirectionCase{.directionCount = 8, .routeLength = 10, .highestDirection = 7},
          DirectionCase{.directionCount = 255, .routeLength = 10, .highestDirection = 7}}) {
        SCOPED_TRACE(static_cast<int>(c.directionCount));
        auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
        world->directionCount = c.directionCount;
        world->iterationsPerStep = 65536;
        auto search = this->make(*world);
        search->step();
        ASSERT_TRUE(search->isFound());
        EXPECT_EQ(this->route.routeLength, c.routeLength);
        EXPECT_EQ(routeEnd(this->route), cellIndex(20, 20));
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int arrival = search->grid().arrivalDirection(static_cast<CellIndex>(cell));
            ASSERT_TRUE(arrival <= c.highestDirection || arrival == 8) << cell;
        }
    }
}

struct BudgetCase {
    std::int32_t iterationsPerStep;
    std::int32_t iterationsRun;
};

TYPED_TEST(NodeHeapSearchTest, EveryIterationThatRanCountsAndOneAlwaysRuns) {
    for (const BudgetCase c : {BudgetCase{1, 1}, BudgetCase{3, 3}, BudgetCase{0, 1},
                               BudgetCase{-5, 1}, BudgetCase{INT32_MIN, 1}}) {
        SCOPED_TRACE(c.iterationsPerStep);
        auto world = openWorld(cellIndex(10, 10), cellIndex(200, 200));
        world->iterationsPerStep = c.iterationsPerStep;
        auto search = this->make(*world);
        search->step();
        EXPECT_EQ(search->iterationsDone(), c.iterationsRun);
        search->step();
        EXPECT_EQ(search->iterationsDone(), 2 * c.iterationsRun);
        EXPECT_EQ(world->iterationsDone, 2 * c.iterationsRun);
    }
}

enum class ShortCut { DifferentAreas, StartOnWall, GoalOnWall };

TYPED_TEST(NodeHeapSearchTest, ShortCutsEndWithNoPathUntimedAndUnpublished) {
    for (const ShortCut c :
         {ShortCut::DifferentAreas, ShortCut::StartOnWall, ShortCut::GoalOnWall}) {
        SCOPED_TRACE(static_cast<int>(c));
        auto world = openWorld(cellIndex(10, 10), cellIndex(200, 10));
        if (c == ShortCut::DifferentAreas) {
            world->fillRect(100, 0, 102, 256, kWall);
            world->finishMap();
        } else {
            world->presearchEnabled = 0;
            world->cells[c == ShortCut::StartOnWall ? world->start : world->goal].terrain = kWall;
        }
        ScriptedPerfCounter counter(1);
        auto search = this->make(*world);
        const std::int64_t ticks = search->ticks();
        world->elapsedTicks = 777;
        world->iterationsDone = 55;
        search->step();
        EXPECT_TRUE(search->isNoPath());
        EXPECT_FALSE(search->isFound());
        EXPECT_EQ(search->iterationsDone(), 0);
        EXPECT_EQ(search->ticks(), ticks);
        EXPECT_EQ(world->elapsedTicks, 777);
        EXPECT_EQ(world->iterationsDone, 55);
        EXPECT_EQ(search->nodeCount(), 1);
        EXPECT_EQ(this->route.routeLength, 0);
    }
}

TYPED_TEST(NodeHeapSearchTest, AFinishedSearchIgnoresSteps) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20));
    auto search = this->make(*world);
    search->step();
    ASSERT_TRUE(search->isFound());
    const std::int64_t ticks = search->ticks();
    world->elapsedTicks = 777;
    world->iterationsDone = 55;
    search->step();
    EXPECT_TRUE(search->isFound());
    EXPECT_EQ(search->iterationsDone(), 1);
    EXPECT_EQ(search->ticks(), ticks);
    EXPECT_EQ(search->nodeCount(), 9);
    EXPECT_EQ(world->elapsedTicks, 777);
    EXPECT_EQ(world->iterationsDone, 55);
}

TYPED_TEST(NodeHeapSearchTest, NoPathAfterASuccessKeepsTheOldMoves) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 10));
    world->iterationsPerStep = 65536;
    auto search = this->make(*world);
    search->step();
    ASSERT_TRUE(search->isFound());
    ASSERT_EQ(this->route.routeLength, 3);

    world->goal = cellIndex(100, 100);
    encloseGoal(*world);
    search->loadSettings();
    search->syncTerrain();
    search->startSearch(this->route);
    runToEnd(*search);
    EXPECT_TRUE(search->isNoPath());
    EXPECT_EQ(this->route.routeLength, 0);
    EXPECT_EQ(this->route.routeSteps[2047], 1);
    EXPECT_EQ(this->route.goal, cellIndex(13, 10));
}

TYPED_TEST(NodeHeapSearchTest, SyncTerrainDropsVisitsButKeepsArrivals) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(200, 10));
    world->iterationsPerStep = 5;
    auto search = this->make(*world);
    search->step();
    const CellIndex reached = search->node(2).cell;
    const std::uint8_t arrival = search->grid().arrivalDirection(reached);
    ASSERT_EQ(search->grid().visitState(reached), SearchGrid::kOpen);
    ASSERT_EQ(search->grid().visitState(cellIndex(10, 10)), SearchGrid::kClosed);
    world->cells[cellIndex(50, 50)].terrain = kWall;
    search->syncTerrain();
    EXPECT_EQ(search->grid().visitState(reached), SearchGrid::kUnvisited);
    EXPECT_EQ(search->grid().arrivalDirection(reached), arrival);
    EXPECT_EQ(search->grid().visitState(cellIndex(10, 10)), SearchGrid::kUnvisited);
    EXPECT_EQ(search->grid().visitState(cellIndex(50, 50)), SearchGrid::kImpassable);
    EXPECT_EQ(search->grid().terrain(cellIndex(50, 50)), kWall);
    // The search goes on where it was.
    EXPECT_FALSE(search->isFound());
    EXPECT_FALSE(search->isNoPath());
}

TYPED_TEST(NodeHeapSearchTest, AFullHeapOverwritesItsLastPosition) {
    auto world = openWorld(cellIndex(128, 128), cellIndex(250, 250));
    makeEveryKeyEqual(*world);
    auto search = this->make(*world);
    for (int steps = 0; steps < 60000 && search->heapCount() < kHeapCapacity; ++steps) {
        search->step();
    }
    ASSERT_EQ(search->heapCount(), kHeapCapacity);

    bool overwritten = false;
    for (int steps = 0; steps < 1000 && !overwritten; ++steps) {
        const std::uint16_t before = search->nodeCount();
        search->step();
        ASSERT_EQ(search->heapCount(), kHeapCapacity);
        const std::uint16_t newest = search->nodeCount();
        if (newest - before < 2) {
            continue;
        }
        overwritten = true;
        // The newest node sits at the last position (an equal parent stops its sift-up); the
        // one pushed before it is gone from the heap while its cell stays open.
        EXPECT_EQ(search->heapEntry(kHeapCapacity), newest);
        for (std::size_t position = 1; position <= kHeapCapacity; ++position) {
            ASSERT_NE(search->heapEntry(position), newest - 1);
        }
        EXPECT_EQ(search->grid().visitState(search->node(newest - 1).cell), SearchGrid::kOpen);
    }
    EXPECT_TRUE(overwritten);
}

} // namespace
} // namespace wayscout
