/*
 * Checks how DepthFirstSearch uses its stack: the last neighbour pushed is the next one expanded.
 * One test starts on the goal, one follows a corridor where a single entry is open at a time, and
 * one runs left across open ground while unexpanded neighbours pile up below the top. They step
 * the search one iteration at a time where the stack is watched, so the expected top cell and open
 * count can be worked out from the step number.
 */
#include "search/uninformed/depth_first_search.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "tests/case_name.h"
#include "tests/support/search_kit.h"

namespace wayscout {
namespace {

using namespace test_kit;

TEST(DepthFirstSearch, StartOnTheGoalStillPushesItsNeighbours) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    search->step();
    ASSERT_TRUE(search->isFound());
    // The start stays at position 1 when it is itself the goal, and its eight neighbours lie above
    // it at 2 to 9.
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

TEST_P(DepthFirstCorridor, WalksAlongOneCellPerIterationWithOneOpenEntry) {
    const CorridorCase c = GetParam();
    auto world = openWorld(cellIndex(10, 50), cellIndex(60, 50),
                           {.terrain = kWall, .directions = c.directions});
    // The upper bounds are exclusive: x runs from 10 to 60 and y is 50 alone. This opens a
    // corridor one cell wide, so even with eight directions there is a single way on.
    world->fillRect(10, 50, 61, 51, c.terrain);
    world->finishMap();
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    for (int k = 1; k <= 50; ++k) {
        search->step();
        ASSERT_EQ(search->openCount(), 1) << k;
        // Popping position 1 wraps to 2047 and the push wraps back to 1.
        ASSERT_EQ(search->topPosition(), 1) << k;
        // Step k expands the cell at x = 9 + k and pushes the one to its right; the cell behind is
        // closed and is not pushed again.
        ASSERT_EQ(search->stackAt(1), cellIndex(10 + k, 50)) << k;
    }
    search->step();
    ASSERT_TRUE(search->isFound());
    // Fifty iterations push the cells up to the goal, and one more has to take the goal itself
    // before it counts as found.
    EXPECT_EQ(search->iterationsDone(), 51);
    EXPECT_EQ(routeMoves(agent), std::vector<int>(50, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepthFirstCorridor,
    ::testing::Values(CorridorCase{.name = "four directions", .directions = 4, .terrain = 0},
                      CorridorCase{.name = "eight directions", .directions = 8, .terrain = 0},
                      CorridorCase{
                          .name = "eight directions terrain 12", .directions = 8, .terrain = 12}),
    CaseName{});

struct LeftRunCase {
    const char* name;
    std::uint8_t terrain;
    float uniformCost;
    std::uint8_t costByTerrain;
};

class DepthFirstLeftRun : public ::testing::TestWithParam<LeftRunCase> {};

TEST_P(DepthFirstLeftRun, ExpandsTheLastPushedNeighbourLeftUntilTheWall) {
    const LeftRunCase c = GetParam();
    auto world =
        openWorld(cellIndex(100, 50), cellIndex(200, 200), {.terrain = c.terrain, .directions = 4});
    world->uniformCost = c.uniformCost;
    world->costByTerrain = c.costByTerrain;
    AiAgent agent;
    auto search = std::make_unique<DepthFirstSearch>(*world, agent);
    for (int k = 1; k <= 99; ++k) {
        search->step();
        ASSERT_EQ(search->stackAt(search->topPosition()), cellIndex(100 - k, 50)) << k;
        // The first expansion removes the start and pushes four cells, leaving 4. Later ones
        // remove one cell and push up, down and left, since right is already closed, which adds 2
        // each time: 6 after the second, 200 after the 99th.
        ASSERT_EQ(search->openCount(), 2 * k + 2) << k;
    }
    // At the wall, left is skipped: down was pushed last.
    search->step();
    EXPECT_EQ(search->stackAt(search->topPosition()), cellIndex(1, 51));
    // Expanding (1,50) removes one entry from the 200 and pushes only up and down, which gives
    // 201.
    EXPECT_EQ(search->openCount(), 201);
    EXPECT_EQ(search->backDirection(cellIndex(1, 51)), 0);
    EXPECT_EQ(search->backDirection(cellIndex(1, 49)), 2);
}

// The cases differ in terrain and cost settings but share the same expectations, since the order
// of expansion depends on the push order alone.
INSTANTIATE_TEST_SUITE_P(Cases, DepthFirstLeftRun,
                         ::testing::Values(LeftRunCase{.name = "open uniform 1",
                                                       .terrain = 0,
                                                       .uniformCost = 1.0f,
                                                       .costByTerrain = 0},
                                           LeftRunCase{.name = "terrain 13 uniform 16",
                                                       .terrain = 13,
                                                       .uniformCost = 16.0f,
                                                       .costByTerrain = 0},
                                           LeftRunCase{.name = "terrain 6 cost by terrain",
                                                       .terrain = 6,
                                                       .uniformCost = 0.0f,
                                                       .costByTerrain = 1}),
                         CaseName{});

} // namespace
} // namespace wayscout
