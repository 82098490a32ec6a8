#include "search/uninformed/depth_first_search.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/recording_device_context.h"
#include "tests/views/uninformed/uninformed_view_support.h"

namespace wayscout {
namespace {

using namespace test_kit;
using namespace uninformed_view_test;

TEST(DepthFirstSearch, ReportAndStateViewBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    EXPECT_EQ(reportOf(*search, frame, dc),
              "-- Depth-First --\nMAX_OPEN_NODES 2048\nlast node 1\n\npath found? Not "
              "yet...\nlength= 0\n");
    for (const auto [x, y] : {std::array{0, 0}, std::array{20, 20}, std::array{128, 200}}) {
        EXPECT_EQ(panelPixel(frame, kTopRight, x, y), 0xFF0000u) << x << "," << y;
    }
    // Every cell is unvisited, and only the stacked start is drawn as open.
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 20, 20), 0x80FF80u);
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 21, 20), 0x000000u);
}

TEST(DepthFirstSearch, PanelsAfterTheSearch) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    search->step();
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    EXPECT_EQ(reportOf(*search, frame, dc),
              "-- Depth-First --\nMAX_OPEN_NODES 2048\nlast node 9\n\npath found? "
              "YES!\nlength= 0\n");
    // State: open green, closed blue, unvisited (walls included) red.
    EXPECT_EQ(panelPixel(frame, kTopRight, 21, 21), 0x00FF00u);
    EXPECT_EQ(panelPixel(frame, kTopRight, 20, 20), 0x0000FFu);
    EXPECT_EQ(panelPixel(frame, kTopRight, 0, 0), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopRight, 30, 30), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kBottomMiddle, 20, 20), 0x80FF80u);
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 19, 19), 0x80FF80u);
    // Down-left neighbour points back up-right; up-left neighbour down-right.
    EXPECT_EQ(panelPixel(frame, kTopMiddle, 19, 21), 0x007FFFu);
    EXPECT_EQ(panelPixel(frame, kTopMiddle, 19, 19), 0x7F7FFFu);
    // The bottom-right slot stays empty.
    EXPECT_EQ(panelPixel(frame, kBottomRight, 20, 20), 0x000000u);
    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, "shortest path");
    EXPECT_EQ(texts[2].text, "open nodes 9");
    EXPECT_EQ(texts[3].text, "closed nodes 0");
    EXPECT_EQ(texts[4].text, "state (g=open b=closed r=impass)");
    EXPECT_EQ(texts[4].rect, (Rect{520, 256, 776, kFrameHeight}));
    EXPECT_EQ(texts[5].text, "route");
}

TEST(DepthFirstSearch, APopFromPositionOneWrapsToTheTopOfTheRing) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(30, 30),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    world->outlineRect(8, 8, 12, 12, kWall); // the start alone inside
    world->presearchEnabled = 0;
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isNoPath());
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    EXPECT_EQ(reportOf(*search, frame, dc),
              "-- Depth-First --\nMAX_OPEN_NODES 2048\nlast node 2047\n\npath found? NO "
              "PATH!\nlength= 0\n");
}

TEST(DepthFirstSearch, ThePathViewAndLengthFollowTheWayBack) {
    auto world = openWorld(cellIndex(10, 50), cellIndex(60, 50),
                           {.terrain = kWall, .directions = 4, .iterationsPerStep = kWholeSearch});
    world->fillRect(10, 50, 61, 51, 0);
    world->finishMap();
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    runToEnd(*search);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    EXPECT_EQ(reportOf(*search, frame, dc),
              "-- Depth-First --\nMAX_OPEN_NODES 2048\nlast node 1\n\npath found? "
              "YES!\nlength= 50\n");
    EXPECT_EQ(panelPixel(frame, kTopLeft, 35, 50), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 35, 49), 0x0F0F0Fu);
}

TEST(DepthFirstSearch, PastTheRingCapacityAPushOverwritesAnOpenEntryForGood) {
    auto world = openWorld(cellIndex(128, 128), cellIndex(250, 250), {.directions = 8});
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    std::vector<CellIndex> before(DepthFirstSearch::kStackPositions);
    std::vector<CellIndex> lost;
    int steps = 0;
    while (search->openCount() <= 2047 && !search->isFound() && !search->isNoPath() &&
           steps < 100000) {
        for (int p = 0; p < DepthFirstSearch::kStackPositions; ++p) {
            before[static_cast<std::size_t>(p)] = search->stackAt(p);
        }
        search->step();
        ++steps;
    }
    ASSERT_GT(search->openCount(), 2047);
    // The open count goes on counting while the top wrapped past 2047 on to 1.
    EXPECT_EQ(search->topPosition(), search->openCount() - 2047);
    EXPECT_EQ(search->stackAt(0), 0);
    EXPECT_EQ(search->stackAt(2048), 0);
    for (int p = 1; p <= search->topPosition(); ++p) {
        const CellIndex old = before[static_cast<std::size_t>(p)];
        if (old != search->stackAt(p) && search->searchState(old) == 1) {
            lost.push_back(old);
        }
    }
    ASSERT_FALSE(lost.empty());
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    EXPECT_NE(reportOf(*search, frame, dc)
                  .find("\nlast node " + std::to_string(search->topPosition()) + "\n"),
              std::string::npos);
    world->iterationsPerStep = 65536;
    search->loadSettings();
    runToEnd(*search);
    // With the lost entries the search runs out of open cells on an open map: no path.
    EXPECT_TRUE(search->isNoPath());
    EXPECT_EQ(search->openCount(), 0);
    for (const CellIndex cell : lost) {
        EXPECT_EQ(search->searchState(cell), 1) << cellX(cell) << "," << cellY(cell);
    }
}

} // namespace
} // namespace wayscout
