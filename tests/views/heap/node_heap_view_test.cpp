// What the views of A* Heap, A* Heap Integer and Best-First share: the reports and panels
// after the search shapes they have in common, the empty paint, captions, slots and clipping.
#include <gtest/gtest.h>

#include <memory>

#include "search/heap/a_star_heap.h"
#include "search/heap/a_star_heap_integer.h"
#include "search/heap/best_first_search.h"
#include "tests/search/heap/node_heap_search_fixture.h"
#include "tests/support/view_kit.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using namespace heap_search_test;
using namespace test_kit;

using Searches = ::testing::Types<AStarHeap, AStarHeapInteger, BestFirstSearch>;
TYPED_TEST_SUITE(NodeHeapSearchTest, Searches);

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

TYPED_TEST(NodeHeapSearchTest, TimedOperationsAddTheirTicks) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(200, 200));
    ScriptedPerfCounter counter(1);
    auto search = this->make(*world);
    // The constructor's syncTerrain is discarded by its startSearch.
    EXPECT_EQ(search->ticks(), 1);
    search->syncTerrain();
    EXPECT_EQ(search->ticks(), 2);
    search->step();
    EXPECT_EQ(search->ticks(), 3);
    EXPECT_EQ(world->elapsedTicks, 3);
    RecordingDeviceContext dc;
    paintSearch(*search, nullptr, dc);
    search->loadSettings();
    EXPECT_EQ(search->ticks(), 3);
    search->startSearch(this->route);
    EXPECT_EQ(search->ticks(), 1);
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
    paintSearch(*search, nullptr, dc);
    PixelFrame empty(0, 0);
    paintSearch(*search, &empty, dc);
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
    paintSearch(*search, &frame, dc);
    EXPECT_EQ(frame.pixel(10, 9), rgbPixel(255, 0, 0));
    // The start node, open and at the maximum, in the part of the top-middle panel that fits.
    EXPECT_EQ(frame.pixel(270, 10), rgbPixel(0, 0, 255));
}

} // namespace
} // namespace wayscout
