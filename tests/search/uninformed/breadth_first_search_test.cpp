/*
 * Checks the queue order and the routes of BreadthFirstSearch. Each test builds a world with
 * openWorld(), sets the world's fields, then constructs the search on that world and an AiAgent
 * and steps it. The queue tests look inside after a single step(), while the path tests run to the
 * end and read the agent's route back. Directions count from 0 as up, right, down, left, up-right,
 * down-right, down-left, up-left, and the expected orders and moves rest on that numbering.
 */
#include "search/uninformed/breadth_first_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/case_name.h"
#include "tests/support/search_kit.h"

namespace wayscout {
namespace {

using namespace test_kit;

TEST(BreadthFirstSearch, StartOnTheGoalKeepsItAtTheHeadOfTheQueue) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    search->step();
    ASSERT_TRUE(search->isFound());
    // The goal is not taken off the queue when it is found, so the head stays at 1 and the four
    // neighbours fill positions 2 to 5. An ordinary first iteration moves the head on to 2.
    EXPECT_EQ(search->firstPosition(), 1);
    EXPECT_EQ(search->lastPosition(), 5);
    EXPECT_EQ(search->queueAt(1), cellIndex(20, 20));
}

struct OrderCase {
    const char* name;
    int directions;
    std::vector<CellIndex> queued; // positions 2.. after the first iteration
};

class BreadthFirstNeighbourOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(BreadthFirstNeighbourOrder, QueuesTheNeighboursInDirectionOrder) {
    const OrderCase& c = GetParam();
    auto world = openWorld(cellIndex(20, 20), cellIndex(200, 200), {.directions = c.directions});
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    search->step();
    // The start held position 1, so four neighbours end at position 5 and eight at 9. A mismatch
    // ends the test here, before the loop reads positions that were not filled.
    ASSERT_EQ(search->lastPosition(), c.queued.size() + 1);
    EXPECT_EQ(search->firstPosition(), 2);
    EXPECT_EQ(search->openCount(), c.queued.size());
    EXPECT_EQ(search->closedCount(), 1);
    EXPECT_EQ(search->searchState(cellIndex(20, 20)), 2);
    // 8 lies outside the directions 0 to 7: the start has no cell to go back to.
    EXPECT_EQ(search->backDirection(cellIndex(20, 20)), 8);
    // Each neighbour points back the opposite way it was reached.
    const std::vector<int> back{2, 3, 0, 1, 6, 7, 4, 5};
    for (std::size_t i = 0; i < c.queued.size(); ++i) {
        EXPECT_EQ(search->queueAt(static_cast<int>(i) + 2), c.queued[i]) << i;
        EXPECT_EQ(search->searchState(c.queued[i]), 1) << i;
        EXPECT_EQ(search->backDirection(c.queued[i]), back[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, BreadthFirstNeighbourOrder,
    ::testing::Values(OrderCase{.name = "four directions",
                                .directions = 4,
                                .queued = {cellIndex(20, 19), cellIndex(21, 20), cellIndex(20, 21),
                                           cellIndex(19, 20)}},
                      OrderCase{.name = "eight directions",
                                .directions = 8,
                                .queued = {cellIndex(20, 19), cellIndex(21, 20), cellIndex(20, 21),
                                           cellIndex(19, 20), cellIndex(21, 19), cellIndex(21, 21),
                                           cellIndex(19, 21), cellIndex(19, 19)}},
                      // A count no command sets is taken as 8.
                      OrderCase{.name = "a count taken as eight",
                                .directions = 200,
                                .queued = {cellIndex(20, 19), cellIndex(21, 20), cellIndex(20, 21),
                                           cellIndex(19, 20), cellIndex(21, 19), cellIndex(21, 21),
                                           cellIndex(19, 21), cellIndex(19, 19)}}),
    CaseName{});

struct PathCase {
    const char* name;
    int directions;
    std::uint8_t terrain;
    CellIndex goal = cellIndex(12, 11);
    std::vector<int> moves;
};

class BreadthFirstPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(BreadthFirstPath, FindsTheFewestMovesInDirectionOrderWhateverTheTerrain) {
    const PathCase& c = GetParam();
    auto world = openWorld(
        cellIndex(10, 10), c.goal,
        {.terrain = c.terrain, .directions = c.directions, .iterationsPerStep = kWholeSearch});
    // Terrain costs and a dearer diagonal are switched on, yet the expected routes stay the same
    // on every terrain, because the queue orders cells by number of moves alone.
    world->costByTerrain = 1;
    world->diagonalCost = kDiagonalCost14;
    AiAgent agent;
    auto search = std::make_unique<BreadthFirstSearch>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(routeMoves(agent), c.moves);
    // The route lies against the end of its 2048 places, so one of three moves starts at 2045.
    EXPECT_EQ(agent.routeStart + agent.routeLength, 2048);
}

// Between (10,10) and (12,11) several routes are equally short. Right is expanded before down and
// down-right, so the goal is first reached by 1, 1, 2 with four directions and by 1, 5 with eight,
// not by 5, 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreadthFirstPath,
    ::testing::Values(
        PathCase{.name = "four directions open", .directions = 4, .terrain = 0, .moves = {1, 1, 2}},
        PathCase{
            .name = "four directions terrain 9", .directions = 4, .terrain = 9, .moves = {1, 1, 2}},
        PathCase{.name = "four directions terrain 14",
                 .directions = 4,
                 .terrain = 14,
                 .moves = {1, 1, 2}},
        PathCase{.name = "eight directions open", .directions = 8, .terrain = 0, .moves = {1, 5}},
        PathCase{
            .name = "eight directions terrain 7", .directions = 8, .terrain = 7, .moves = {1, 5}},
        // A diagonal move counts as one move.
        PathCase{.name = "a diagonal counts as one move",
                 .directions = 8,
                 .terrain = 3,
                 .goal = cellIndex(15, 15),
                 .moves = {5, 5, 5, 5, 5}}),
    CaseName{});

} // namespace
} // namespace wayscout
