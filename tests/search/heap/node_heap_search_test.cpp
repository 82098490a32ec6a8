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

template <class Search> class NodeHeapSearchTest : public ::testing::Test {
protected:
    std::unique_ptr<Search> make(World& world) { return std::make_unique<Search>(world, route); }

    AiAgent route;
};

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

TYPED_TEST(NodeHeapSearchTest, AGoalThatEmptiesTheHeapIsFound) {
    auto world = corridorWorld(5, 10, 5);
    world->iterationsPerStep = 65536;
    auto search = this->make(*world);
    search->step();
    EXPECT_TRUE(search->isFound());
    EXPECT_FALSE(search->isNoPath());
    EXPECT_EQ(search->heapCount(), 0);
    EXPECT_EQ(search->iterationsDone(), 6);
    EXPECT_EQ(this->route.routeStart, 2043);
    EXPECT_EQ(this->route.routeLength, 5);
    for (int i = 2043; i < 2048; ++i) {
        EXPECT_EQ(this->route.routeSteps[i], 1) << i;
    }
    EXPECT_EQ(this->route.routeSteps[2042], 0);
    EXPECT_EQ(this->route.agentFlags & 3, 1);

    const auto painted = paintOf(*search);
    EXPECT_NE(painted->report().find("\npath found? YES!\nlength= 5\n"), std::string::npos);
}

struct DirectionCase {
    std::uint8_t directionCount;
    int routeLength;
    int highestDirection;
};

TYPED_TEST(NodeHeapSearchTest, FourDirectionsTryOnlyStraightMoves) {
    // A count no command sets is taken as 8.
    for (const DirectionCase c :
         {DirectionCase{4, 20, 3}, DirectionCase{8, 10, 7}, DirectionCase{255, 10, 7}}) {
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
        CountingPerfCounter counter;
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

TYPED_TEST(NodeHeapSearchTest, TimedOperationsAddTheirTicks) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(200, 200));
    CountingPerfCounter counter;
    auto search = this->make(*world);
    // The constructor's syncTerrain is discarded by its startSearch.
    EXPECT_EQ(search->ticks(), 1);
    search->syncTerrain();
    EXPECT_EQ(search->ticks(), 2);
    search->step();
    EXPECT_EQ(search->ticks(), 3);
    EXPECT_EQ(world->elapsedTicks, 3);
    RecordingDeviceContext dc;
    search->paint(nullptr, dc);
    search->loadSettings();
    EXPECT_EQ(search->ticks(), 3);
    search->startSearch(this->route);
    EXPECT_EQ(search->ticks(), 1);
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

TYPED_TEST(NodeHeapSearchTest, TheRouteLeadsFromTheSeedWhenTheStartMoves) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(40, 10));
    auto search = this->make(*world);
    for (int i = 0; i < 3; ++i) {
        search->step();
    }
    // A start placed with the mouse takes effect at the next startSearch only.
    world->start = cellIndex(100, 100);
    search->loadSettings();
    world->iterationsPerStep = 65536;
    search->loadSettings();
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(this->route.start, cellIndex(10, 10));
    EXPECT_EQ(this->route.routeLength, 30);
    EXPECT_EQ(routeEnd(this->route), cellIndex(40, 10));

    const auto painted = paintOf(*search);
    EXPECT_NE(painted->report().find("\nlength= 30\n"), std::string::npos);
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

TYPED_TEST(NodeHeapSearchTest, AParentCycleLeftBySyncTerrainIsWalkedBounded) {
    // A corridor A B C with the goal walled off beyond it.
    auto world = carvedWorld(cellIndex(5, 5), cellIndex(9, 5),
                             {cellIndex(5, 5), cellIndex(6, 5), cellIndex(7, 5), cellIndex(9, 5)});
    world->presearchEnabled = 0;
    world->directionCount = 4;
    auto search = this->make(*world);
    search->step(); // A opens B
    search->step(); // B opens C
    search->syncTerrain();
    search->step(); // C reopens B from the right: B and C are each other's parent
    ASSERT_EQ(search->node(search->currentNode()).cell, cellIndex(7, 5));
    ASSERT_EQ(search->grid().arrivalDirection(cellIndex(6, 5)), 3);

    const auto painted = paintOf(*search);
    EXPECT_NE(painted->report().find("\nlength= 65537\n"), std::string::npos);
    EXPECT_EQ(painted->frame.pixel(7, 5), rgbPixel(255, 0, 0));

    runToEnd(*search);
    EXPECT_TRUE(search->isNoPath());
}

// With every key equal (no move cost, no estimate) the heap order alone decides, and the
// search spreads like a depth-first one, leaving far more than 4095 cells open.
void makeEveryKeyEqual(World& world) {
    world.uniformCost = 0.0f;
    world.distanceMethod = kNoDistanceMethod;
    encloseGoal(world);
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

TYPED_TEST(NodeHeapSearchTest, RecordsStopAtTheCapWhileTerrainIsSynced) {
    auto world = openWorld(cellIndex(128, 128), cellIndex(250, 250));
    makeEveryKeyEqual(*world);
    world->iterationsPerStep = 500;
    auto search = this->make(*world);
    // Draw Mode syncs the terrain on every stroke, dropping the marks of a running search.
    for (int steps = 0; steps < 100000 && search->nodeCount() < kMaxNodeCount; ++steps) {
        search->step();
        search->syncTerrain();
        ASSERT_FALSE(search->isNoPath());
    }
    ASSERT_EQ(search->nodeCount(), kMaxNodeCount);
    for (int steps = 0; steps < 100000 && !search->isNoPath(); ++steps) {
        search->step();
        search->syncTerrain();
        ASSERT_EQ(search->nodeCount(), kMaxNodeCount);
    }
    EXPECT_TRUE(search->isNoPath());
    EXPECT_EQ(search->node(0).cell, 0);
    EXPECT_EQ(search->node(1).cell, cellIndex(128, 128));
    EXPECT_EQ(search->closedCount(), kMaxNodeCount);

    const auto painted = paintOf(*search);
    EXPECT_NE(painted->report().find("path found? NO PATH!"), std::string::npos);
}

TYPED_TEST(NodeHeapSearchTest, PaintWithoutPixelsDrawsNothing) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    auto search = this->make(*world);
    RecordingDeviceContext dc;
    search->paint(nullptr, dc);
    PixelFrame empty(0, 0);
    search->paint(&empty, dc);
    EXPECT_TRUE(dc.entries().empty());
}

TYPED_TEST(NodeHeapSearchTest, PanelsShareTheirCaptionsAndSlots) {
    auto world = corridorWorld(5, 8, 5);
    world->iterationsPerStep = 65536;
    auto search = this->make(*world);
    search->step();
    const auto painted = paintOf(*search);
    const auto texts = painted->dc.texts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].rect, (Rect{0, 0, 1000, 620}));
    const std::pair<const char*, Rect> captions[] = {
        {"shortest path w/terrain", {0, 256, 256, 620}},
        {nullptr, {260, 256, 516, 620}},
        {"open nodes 0 (0 heap levels)", {0, 528, 256, 620}},
        {"closed nodes 4", {260, 528, 516, 620}},
        {"state (g=open b=closed r=impass)", {520, 256, 776, 620}},
        {"routes", {520, 528, 776, 620}},
    };
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i + 1].align, TextAlign::Centre);
        EXPECT_EQ(texts[i + 1].rect, captions[i].second);
        if (captions[i].first != nullptr) {
            EXPECT_EQ(texts[i + 1].text, captions[i].first);
        }
    }

    const auto pixel = [&](PanelSlot slot, int x, int y) {
        return painted->frame.pixel(slot.left + x, slot.top + y);
    };
    // Path: the walk from the goal in red over the goal mark, the goal mark's rim in green,
    // grey walls.
    EXPECT_EQ(pixel(kTopLeft, 8, 5), rgbPixel(255, 0, 0));
    EXPECT_EQ(pixel(kTopLeft, 9, 5), rgbPixel(0, 255, 0));
    EXPECT_EQ(pixel(kTopLeft, 4, 4), rgbPixel(255, 0, 0));
    EXPECT_EQ(pixel(kTopLeft, 20, 20), rgbPixel(15, 15, 15));
    // State: closed corridor, impassable walls.
    EXPECT_EQ(pixel(kTopRight, 6, 5), rgbPixel(0, 0, 255));
    EXPECT_EQ(pixel(kTopRight, 6, 6), rgbPixel(255, 0, 0));
    // Routes: arrivals to the right; the seed shows the background; untouched cells arrival 0.
    EXPECT_EQ(pixel(kBottomRight, 7, 5), rgbPixel(127, 0, 255));
    EXPECT_EQ(pixel(kBottomRight, 5, 5), 0u);
    EXPECT_EQ(pixel(kBottomRight, 30, 30), rgbPixel(0, 0, 255));
    // No node open: the open panel keeps the background.
    EXPECT_EQ(pixel(kBottomLeft, 6, 5), 0u);
}

TYPED_TEST(NodeHeapSearchTest, PanelsAreClippedToTheFrame) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    auto search = this->make(*world);
    PixelFrame frame(300, 100);
    RecordingDeviceContext dc(&frame);
    search->paint(&frame, dc);
    EXPECT_EQ(frame.pixel(10, 9), rgbPixel(255, 0, 0));
    // The start node, open and at the maximum, in the part of the top-middle panel that fits.
    EXPECT_EQ(frame.pixel(270, 10), rgbPixel(0, 0, 255));
}

} // namespace
} // namespace wayscout
