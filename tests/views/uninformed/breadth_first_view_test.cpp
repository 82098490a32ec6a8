#include "search/uninformed/breadth_first_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/recording_device_context.h"
#include "tests/views/uninformed/uninformed_view_support.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using namespace test_kit;
using namespace uninformed_view_test;

// An H-shaped tree of corridors whose 1024 leaves, 5 x 5 rooms, all lie at the same distance
// from the centre: the queue then holds the rooms' cells all at once, more than the ring holds.
void carveTree(World& world, int x, int y, int level, bool horizontal, int halfLength) {
    if (level == 0) {
        world.fillRect(x - 2, y - 2, x + 3, y + 3, 0);
        return;
    }
    const int dx = horizontal ? halfLength : 0;
    const int dy = horizontal ? 0 : halfLength;
    world.fillRect(x - dx, y - dy, x + dx + 1, y + dy + 1, 0);
    const int next = horizontal ? halfLength : halfLength / 2;
    carveTree(world, x - dx, y - dy, level - 1, !horizontal, next);
    carveTree(world, x + dx, y + dy, level - 1, !horizontal, next);
}

TEST(BreadthFirstSearch, ReportsTheQueueBeforeTheFirstStepAndAfterTheSearch) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 11),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    EXPECT_EQ(reportOf(*search, frame), "-- Breadth-First --\nMAX_OPEN_NODES 4096\nfirst node "
                                        "1\nlast node 1\nspan 0\n\npath found? Not "
                                        "yet...\nlength= 0\n");
    runToEnd(*search);
    EXPECT_EQ(search->iterationsDone(), 20);
    EXPECT_EQ(reportOf(*search, frame), "-- Breadth-First --\nMAX_OPEN_NODES 4096\nfirst node "
                                        "20\nlast node 35\nspan 15\n\npath found? "
                                        "YES!\nlength= 3\n");
}

TEST(BreadthFirstSearch, CountsTheLengthAsSoonAsTheGoalIsQueued) {
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(12, 11), {.directions = 4, .iterationsPerStep = 8});
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    search->step();
    EXPECT_NE(reportOf(*search, frame).find("Not yet...\nlength= 0\n"), std::string::npos);
    world->iterationsPerStep = 1;
    search->loadSettings();
    search->step(); // expands (12, 10), which queues the goal
    ASSERT_EQ(search->searchState(cellIndex(12, 11)), 1);
    EXPECT_NE(reportOf(*search, frame).find("Not yet...\nlength= 3\n"), std::string::npos);
}

TEST(BreadthFirstSearch, ReportsNoPath) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(30, 30),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    world->outlineRect(8, 8, 12, 12, kWall); // the start alone inside
    world->presearchEnabled = 0;
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isNoPath());
    PixelFrame frame(kFrameWidth, kFrameHeight);
    // The queue ran empty: the head moved past the tail, so the span is -1.
    EXPECT_EQ(reportOf(*search, frame), "-- Breadth-First --\nMAX_OPEN_NODES 4096\nfirst node "
                                        "2\nlast node 1\nspan -1\n\npath found? NO "
                                        "PATH!\nlength= 0\n");
}

TEST(BreadthFirstSearch, TheRingContinuesAtPositionOneAndTheSpanTurnsNegative) {
    auto world = openWorld(cellIndex(128, 128), cellIndex(250, 250), {.directions = 8});
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    int steps = 0;
    while (search->lastPosition() >= search->firstPosition() && steps < 20000) {
        search->step();
        ++steps;
    }
    ASSERT_LT(search->lastPosition(), search->firstPosition());
    ASSERT_FALSE(search->isFound());
    // Nothing was lost: the pending entries are exactly those from the head round to the tail.
    EXPECT_EQ(search->openCount(), search->lastPosition() + 4095 - search->firstPosition() + 1);
    EXPECT_EQ(search->searchState(search->queueAt(1)), 1);
    EXPECT_EQ(search->searchState(search->queueAt(search->lastPosition())), 1);
    EXPECT_EQ(search->searchState(search->queueAt(search->firstPosition())), 1);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    const std::string report = reportOf(*search, frame);
    const int span = search->lastPosition() - search->firstPosition();
    EXPECT_NE(report.find("\nspan " + std::to_string(span) + "\n"), std::string::npos);
    EXPECT_LT(span, 0);
    // Wrapped pending cells are still drawn as pending.
    const CellIndex newest = search->queueAt(search->lastPosition());
    EXPECT_EQ(panelPixel(frame, kBottomLeft, cellX(newest), cellY(newest)), 0x80FF80u);
}

TEST(BreadthFirstSearch, PastTheRingCapacityAPushOverwritesAPendingEntryForGood) {
    auto world = openWorld(cellIndex(128, 128), cellIndex(4, 4),
                           {.terrain = kWall, .directions = 8, .iterationsPerStep = kWholeSearch});
    carveTree(*world, 128, 128, 10, true, 64);
    world->finishMap();
    world->iterationsPerStep = 1;
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    std::vector<CellIndex> before(BreadthFirstSearch::kQueuePositions);
    int steps = 0;
    while (search->openCount() <= 4095 && !search->isFound() && steps < 65536) {
        for (int p = 0; p < BreadthFirstSearch::kQueuePositions; ++p) {
            before[static_cast<std::size_t>(p)] = search->queueAt(p);
        }
        search->step();
        ++steps;
    }
    ASSERT_GT(search->openCount(), 4095);
    EXPECT_EQ(search->queueAt(0), 0);
    EXPECT_EQ(search->queueAt(4096), 0);
    // The tail ran into the head: the count goes on past what the ring holds.
    const int ringDistance = (search->lastPosition() - search->firstPosition() + 4095) % 4095 + 1;
    EXPECT_LT(ringDistance, search->openCount());
    std::vector<CellIndex> lost;
    for (int p = 1; p <= 4095; ++p) {
        const CellIndex old = before[static_cast<std::size_t>(p)];
        if (old != search->queueAt(p) && search->searchState(old) == 1) {
            lost.push_back(old);
        }
    }
    ASSERT_FALSE(lost.empty());
    PixelFrame frame(kFrameWidth, kFrameHeight);
    EXPECT_NE(reportOf(*search, frame).find("MAX_OPEN_NODES 4096\n"), std::string::npos);
    world->iterationsPerStep = 65536;
    search->loadSettings();
    runToEnd(*search);
    // The goal's room is reachable, but the lost entries cut it off.
    ASSERT_EQ(world->cells[cellIndex(4, 4)].group, world->cells[cellIndex(128, 128)].group);
    EXPECT_TRUE(search->isNoPath());
    for (const CellIndex cell : lost) {
        EXPECT_EQ(search->searchState(cell), 1) << cellX(cell) << "," << cellY(cell);
    }
}

TEST(BreadthFirstSearch, PanelsShowThePathTheQueueTheClosedCellsAndTheWayBack) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 11),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    world->iterationsPerStep = 2;
    search->loadSettings();
    search->step();
    reportOf(*search, frame);
    // Before the goal is found the pending cells are red over the terrain.
    EXPECT_EQ(panelPixel(frame, kTopLeft, 10, 8), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 10, 7), 0xFFFFFFu);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 0, 0), 0x0F0F0Fu);

    runToEnd(*search);
    RecordingDeviceContext dc(&frame);
    paintSearch(*search, &frame, dc);
    // The path from the goal back (start excluded) in red over the start and goal marks.
    EXPECT_EQ(panelPixel(frame, kTopLeft, 12, 11), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 12, 10), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 11, 10), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 11, 11), 0x00FF00u);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 10, 8), 0xFFFFFFu);
    // Open nodes: the queue from the goal at its head; the closed start is background.
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 12, 11), 0x80FF80u);
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 10, 10), 0x000000u);
    EXPECT_EQ(panelPixel(frame, kBottomMiddle, 10, 10), 0x80FF80u);
    EXPECT_EQ(panelPixel(frame, kBottomMiddle, 12, 11), 0x80FF80u);
    EXPECT_EQ(panelPixel(frame, kBottomMiddle, 12, 12), 0x000000u);
    // The way back: up from the goal, left from (12, 10), down from (10, 9), none at the start.
    EXPECT_EQ(panelPixel(frame, kTopMiddle, 12, 11), 0x0000FFu);
    EXPECT_EQ(panelPixel(frame, kTopMiddle, 12, 10), 0xFF007Fu);
    EXPECT_EQ(panelPixel(frame, kTopMiddle, 10, 9), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopMiddle, 10, 10), 0x000000u);
    // The two right-hand slots stay empty.
    EXPECT_EQ(panelPixel(frame, kTopRight, 12, 11), 0x000000u);
    EXPECT_EQ(panelPixel(frame, kBottomRight, 12, 11), 0x000000u);

    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1].text, "shortest path");
    EXPECT_EQ(texts[1].rect, (Rect{0, 256, 256, kFrameHeight}));
    EXPECT_EQ(texts[2].text, "open nodes 16");
    EXPECT_EQ(texts[2].rect, (Rect{0, 528, 256, kFrameHeight}));
    EXPECT_EQ(texts[3].text, "closed nodes 19");
    EXPECT_EQ(texts[3].rect, (Rect{260, 528, 516, kFrameHeight}));
    EXPECT_EQ(texts[4].text, "route");
    EXPECT_EQ(texts[4].rect, (Rect{260, 256, 516, kFrameHeight}));
    for (std::size_t i = 1; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].align, TextAlign::Centre);
    }
}

} // namespace
} // namespace wayscout
