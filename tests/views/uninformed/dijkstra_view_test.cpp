#include "search/uninformed/dijkstra_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/recording_device_context.h"
#include "search/uninformed/breadth_first_search.h"
#include "tests/views/uninformed/uninformed_view_support.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using namespace test_kit;
using namespace uninformed_view_test;

TEST(DijkstraSearch, StartOnTheGoalLeavesItsRecordAtTheHead) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext before(&frame);
    EXPECT_EQ(reportOf(*search, frame, before),
              "-- Dijkstra --\nMAX_OPEN_NODES 65536\nbest node 1 ( 1 ) 1)\n\npath found? Not "
              "yet...\nlength= 0\n");
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(search->currentNode(), 1);
    EXPECT_EQ(search->node(1).cell, cellIndex(20, 20));
    // Records are handed out downwards from below the head, past 1 on to 65535.
    EXPECT_EQ(search->node(1).next, 65535);
    EXPECT_EQ(search->node(1).prev, 65528);
    EXPECT_EQ(search->node(65535).cell, cellIndex(20, 19));
    EXPECT_EQ(search->node(65528).cell, cellIndex(19, 19));
    RecordingDeviceContext after(&frame);
    EXPECT_EQ(reportOf(*search, frame, after),
              "-- Dijkstra --\nMAX_OPEN_NODES 65536\nbest node 65528 ( 1 ) 65535)\n\npath found? "
              "YES!\nlength= 0\n");
}

class DijkstraGoalPlaced : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(DijkstraGoalPlaced, DecidesWhetherTheFoundPathIsDrawnAndCounted) {
    const std::uint8_t goalPlaced = GetParam();
    auto world = openWorld(cellIndex(10, 10), cellIndex(14, 10),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    world->goalPlaced = goalPlaced;
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    // The route is written either way.
    EXPECT_EQ(routeMoves(agent), (std::vector<int>{1, 1, 1, 1}));
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    const std::string report = reportOf(*search, frame, dc);
    const std::uint32_t between = panelPixel(frame, kTopLeft, 12, 10);
    if (goalPlaced == 1) {
        EXPECT_NE(report.find("\nlength= 4\n"), std::string::npos) << report;
        EXPECT_EQ(between, 0xFF0000u);
    } else {
        EXPECT_NE(report.find("\nlength= 0\n"), std::string::npos) << report;
        EXPECT_EQ(between, 0xFFFFFFu);
    }
    // Found: the listed cells are not drawn on the path panel either way.
    EXPECT_EQ(panelPixel(frame, kTopLeft, 10, 13), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(OnOff, DijkstraGoalPlaced, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<std::uint8_t>& goalPlaced) {
                             return goalPlaced.param == 1 ? "GoalPlaced" : "GoalNotPlaced";
                         });

TEST(DijkstraSearch, NoPathLeavesTheLastRecordLinkedToItself) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(100, 100),
                           {.terrain = kWall, .directions = 8, .iterationsPerStep = kWholeSearch});
    world->fillRect(20, 20, 22, 21, 0); // a pocket of two cells
    world->cells[cellIndex(100, 100)].terrain = 0;
    world->finishMap();
    world->presearchEnabled = 0;
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isNoPath());
    EXPECT_EQ(search->iterationsDone(), 2);
    EXPECT_EQ(search->openCount(), 0);
    EXPECT_EQ(search->closedCount(), 2);
    EXPECT_EQ(search->currentNode(), 65535);
    EXPECT_EQ(search->node(65535).next, 65535);
    EXPECT_EQ(search->node(65535).prev, 65535);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    EXPECT_EQ(reportOf(*search, frame, dc),
              "-- Dijkstra --\nMAX_OPEN_NODES 65536\nbest node 65535 ( 65535 ) 65535)\n\npath "
              "found? NO PATH!\nlength= 0\n");
    // Still drawn as listed, while the open count says 0.
    EXPECT_EQ(panelPixel(frame, kTopLeft, 21, 20), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 21, 20), 0x80FF80u);
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 20, 20), 0x000000u);
    EXPECT_EQ(dc.texts().at(2).text, "open nodes 0");
}

TEST(DijkstraSearch, CostAndStatePanels) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(14, 10),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(search->maximumCost(), 4.0f);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    paintSearch(*search, &frame, dc);
    // Green by final cost over the maximum: 0, 1, 2 and 4 of 4.
    EXPECT_EQ(panelPixel(frame, kBottomRight, 10, 10), 0x000000u);
    EXPECT_EQ(panelPixel(frame, kBottomRight, 11, 10), 0x003F00u);
    EXPECT_EQ(panelPixel(frame, kBottomRight, 12, 10), 0x007F00u);
    EXPECT_EQ(panelPixel(frame, kBottomRight, 14, 10), 0x00FF00u);
    EXPECT_EQ(panelPixel(frame, kBottomRight, 100, 100), 0x000000u);
    // State: closed red, listed white, never listed blue (walls included).
    EXPECT_EQ(panelPixel(frame, kTopRight, 12, 10), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopRight, 15, 10), 0xFFFFFFu);
    EXPECT_EQ(panelPixel(frame, kTopRight, 100, 100), 0x0000FFu);
    EXPECT_EQ(panelPixel(frame, kTopRight, 0, 0), 0x0000FFu);
    // Way back from (12, 10) is left.
    EXPECT_EQ(panelPixel(frame, kTopMiddle, 12, 10), 0xFF007Fu);
    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 7u);
    const std::vector<std::string> captions{"shortest path",
                                            "open nodes " + std::to_string(search->openCount()),
                                            "closed nodes " + std::to_string(search->closedCount()),
                                            "route",
                                            "cost (max 4.000000)",
                                            "state"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(texts[i + 1].text, captions[i]) << i;
    }
    EXPECT_EQ(texts[5].rect, (Rect{520, 528, 776, kFrameHeight}));
    EXPECT_EQ(texts[6].rect, (Rect{520, 256, 776, kFrameHeight}));
}

TEST(DijkstraSearch, BeforeAnyCellClosesTheCostPanelIsBlack) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(14, 10),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    paintSearch(*search, &frame, dc);
    EXPECT_EQ(dc.texts().at(5).text, "cost (max 0.000000)");
    EXPECT_EQ(panelPixel(frame, kBottomRight, 10, 10), 0x000000u);
    EXPECT_EQ(panelPixel(frame, kTopRight, 10, 10), 0x0000FFu);
}

} // namespace
} // namespace wayscout
