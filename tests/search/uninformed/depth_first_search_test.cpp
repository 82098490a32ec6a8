/*
 * Checks the stack-driven search by stepping it on small built maps and comparing the stack, the
 * open count, the route and the painted panels. The stack is a ring over positions 1 to 2047 with
 * the newest entry at topPosition. An ordinary iteration pops that entry and pushes its unvisited
 * neighbours in direction order, so the last direction pushed is followed first. The open count is
 * kept apart from the top position, and the two part ways when the ring wraps.
 */
#include "search/uninformed/depth_first_search.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/recording_device_context.h"
#include "tests/case_name.h"
#include "uninformed_search_fixture.h"

namespace wayscout {
namespace {

using namespace wayscout::testing; // the fixture's helpers

// The goal is not popped when it is met: it keeps position 1 and its eight neighbours go on top,
// at positions 2 to 9. In an ordinary iteration the first neighbour would have taken position 1.
TEST(DepthFirstSearch, StartOnTheGoalStillPushesItsNeighbours) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20), 8);
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(search->topPosition(), 9);
    EXPECT_EQ(search->stackAt(1), cellIndex(20, 20));
    const std::vector<CellIndex> pushed{cellIndex(20, 19), cellIndex(21, 20), cellIndex(20, 21),
                                        cellIndex(19, 20), cellIndex(21, 19), cellIndex(21, 21),
                                        cellIndex(19, 21), cellIndex(19, 19)};
    for (std::size_t i = 0; i < pushed.size(); ++i) {
        EXPECT_EQ(search->stackAt(static_cast<int>(i) + 2), pushed[i]) << i;
    }
}

struct CorridorCase {
    const char* name;
    int directions;
    std::uint8_t terrain;
};

class DepthFirstCorridor : public ::testing::TestWithParam<CorridorCase> {};

// The cell behind is already closed and walls lie on both sides, so each iteration pops one entry
// and pushes one. After k iterations the stack holds just (10 + k, 50).
TEST_P(DepthFirstCorridor, WalksAlongOneCellPerIterationWithOneOpenEntry) {
    const CorridorCase c = GetParam();
    auto world = openWorld(cellIndex(10, 50), cellIndex(60, 50), c.directions, kWall);
    // The right and bottom bounds are exclusive: this opens x from 10 to 60 in row 50.
    world->fillRect(10, 50, 61, 51, c.terrain);
    world->finishMap();
    world->iterationsPerStep = 1;
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    for (int k = 1; k <= 50; ++k) {
        search->step();
        ASSERT_EQ(search->openCount(), 1) << k;
        // Popping position 1 wraps to 2047 and the push wraps back to 1.
        ASSERT_EQ(search->topPosition(), 1) << k;
        ASSERT_EQ(search->stackAt(1), cellIndex(10 + k, 50)) << k;
    }
    // Fifty iterations put the goal (60, 50) on the stack; the 51st takes it up and ends the
    // search. The route is therefore 50 moves to the right.
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(search->iterationsDone(), 51);
    EXPECT_EQ(routeMoves(agent), std::vector<int>(50, 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, DepthFirstCorridor,
                         ::testing::Values(CorridorCase{"four directions", 4, 0},
                                           CorridorCase{"eight directions", 8, 0},
                                           CorridorCase{"eight directions terrain 12", 8, 12}),
                         CaseName{});

// Terrain and cost settings that must not change the order of expansion; the three cases share the
// same expectations.
struct LeftRunCase {
    const char* name;
    std::uint8_t terrain;
    float uniformCost;
    std::uint8_t costByTerrain;
};

class DepthFirstLeftRun : public ::testing::TestWithParam<LeftRunCase> {};

// The first iteration pops the start and pushes four cells. Each later one pops a cell, skips the
// closed one to its right and pushes up, down and left, a gain of two. That makes 2k + 2 open
// entries after k iterations, and 200 when (1, 50) is on top at k = 99.
TEST_P(DepthFirstLeftRun, ExpandsTheLastPushedNeighbourLeftUntilTheWall) {
    const LeftRunCase c = GetParam();
    auto world = openWorld(cellIndex(100, 50), cellIndex(200, 200), 4, c.terrain);
    world->uniformCost = c.uniformCost;
    world->costByTerrain = c.costByTerrain;
    world->iterationsPerStep = 1;
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    for (int k = 1; k <= 99; ++k) {
        search->step();
        ASSERT_EQ(search->stackAt(search->topPosition()), cellIndex(100 - k, 50)) << k;
        ASSERT_EQ(search->openCount(), 2 * k + 2) << k;
    }
    // At the wall, left is skipped: down was pushed last.
    search->step();
    // Expanding (1, 50) takes one entry off the 200 and adds the cells above and below it: 200 - 1
    // + 2 = 201. The back directions point to (1, 50), up (0) from the lower cell and down (2)
    // from the upper one.
    EXPECT_EQ(search->stackAt(search->topPosition()), cellIndex(1, 51));
    EXPECT_EQ(search->openCount(), 201);
    EXPECT_EQ(search->backDirection(cellIndex(1, 51)), 0);
    EXPECT_EQ(search->backDirection(cellIndex(1, 49)), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, DepthFirstLeftRun,
                         ::testing::Values(LeftRunCase{"open uniform 1", 0, 1.0f, 0},
                                           LeftRunCase{"terrain 13 uniform 16", 13, 16.0f, 0},
                                           LeftRunCase{"terrain 6 cost by terrain", 6, 0.0f, 1}),
                         CaseName{});

TEST(DepthFirstSearch, ReportAndStateViewBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20), 8);
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    // The start is put on the stack at construction, so the last node is 1 before anything has
    // been expanded.
    EXPECT_EQ(reportOf(*search, frame, dc),
              "-- Depth-First --\nMAX_OPEN_NODES 2048\nlast node 1\n\npath found? Not "
              "yet...\nlength= 0\n");
    // The samples are a border wall, the start and a plain cell. The start is red too: the state
    // view goes by the cell's state, which is not yet open, while the open panel below goes by the
    // stack.
    for (const auto [x, y] : {std::array{0, 0}, std::array{20, 20}, std::array{128, 200}}) {
        EXPECT_EQ(panelPixel(frame, kTopRight, x, y), 0xFF0000u) << x << "," << y;
    }
    // Every cell is unvisited, and only the stacked start is drawn as open.
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 20, 20), 0x80FF80u);
    EXPECT_EQ(panelPixel(frame, kBottomLeft, 21, 20), 0x000000u);
}

TEST(DepthFirstSearch, PanelsAfterTheSearch) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20), 8);
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    // One step is enough because the start is the goal.
    search->step();
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    EXPECT_EQ(reportOf(*search, frame, dc),
              "-- Depth-First --\nMAX_OPEN_NODES 2048\nlast node 9\n\npath found? "
              "YES!\nlength= 0\n");
    // State: open green, closed blue, unvisited (walls included) red.
    EXPECT_EQ(panelPixel(frame, kTopRight, 21, 21), 0x00FF00u);
    // The goal is drawn as closed in this view and in the closed panel, although the closed count
    // further down is 0.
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
    // The nine open entries are the goal, which was not popped, and its eight neighbours. The
    // iteration that finds the goal does not add it to the closed count.
    EXPECT_EQ(texts[2].text, "open nodes 9");
    EXPECT_EQ(texts[3].text, "closed nodes 0");
    EXPECT_EQ(texts[4].text, "state (g=open b=closed r=impass)");
    EXPECT_EQ(texts[4].rect, (Rect{520, 256, 776, kFrameHeight}));
    EXPECT_EQ(texts[5].text, "route");
}

// The start has no free neighbour, so popping it from position 1 moves the top back round the ring
// to 2047 and nothing is pushed after it. A last node of 2047 here goes with an empty stack; the
// top position alone does not tell how many entries are open.
TEST(DepthFirstSearch, APopFromPositionOneWrapsToTheTopOfTheRing) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(30, 30), 8);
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

// The goal stays on the stack at position 1 when it is found, hence last node 1. The length is the
// 50 moves from x = 10 to x = 60.
TEST(DepthFirstSearch, ThePathViewAndLengthFollowTheWayBack) {
    auto world = openWorld(cellIndex(10, 50), cellIndex(60, 50), 4, kWall);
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
    // A corridor cell halfway along the path is red, while the wall just above it keeps its own
    // colour.
    EXPECT_EQ(panelPixel(frame, kTopLeft, 35, 50), 0xFF0000u);
    EXPECT_EQ(panelPixel(frame, kTopLeft, 35, 49), 0x0F0F0Fu);
}

TEST(DepthFirstSearch, PastTheRingCapacityAPushOverwritesAnOpenEntryForGood) {
    auto world = openWorld(cellIndex(128, 128), cellIndex(250, 250), 8);
    world->iterationsPerStep = 1;
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    // Refilled before each single iteration, so that after the loop it holds the stack as it was
    // just before the overflowing pushes.
    std::vector<CellIndex> before(DepthFirstSearch::kStackPositions);
    std::vector<CellIndex> lost;
    int steps = 0;
    // The loop ends on the first iteration that leaves more open entries than the ring has
    // positions.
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
    // Wrapping runs between 2047 and 1 in both directions, so positions 0 and 2048 stay unused.
    EXPECT_EQ(search->stackAt(0), 0);
    EXPECT_EQ(search->stackAt(2048), 0);
    // The wrapped pushes landed on positions 1 up to the top, over the oldest entries of the
    // stack. A replaced cell counts as lost if its state is still 1, meaning it was never
    // expanded.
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
    // Loads the larger iteration count into the existing search so the rest runs in few steps.
    search->loadSettings();
    runToEnd(*search);
    // With the lost entries the search runs out of open cells on an open map: no path.
    EXPECT_TRUE(search->isNoPath());
    // The count returns to 0 although the lost cells still have state 1, so an open count of 0
    // does not mean that no cell is left marked open.
    EXPECT_EQ(search->openCount(), 0);
    for (const CellIndex cell : lost) {
        EXPECT_EQ(search->searchState(cell), 1) << cellX(cell) << "," << cellY(cell);
    }
}

} // namespace
} // namespace wayscout
