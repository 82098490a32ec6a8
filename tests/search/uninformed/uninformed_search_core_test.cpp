// The contract the three uninformed searches share, run against each of them.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "search/uninformed/breadth_first_search.h"
#include "search/uninformed/depth_first_search.h"
#include "search/uninformed/dijkstra_search.h"
#include "tests/case_name.h"
#include "tests/support/search_kit.h"

namespace wayscout {
namespace {

using namespace test_kit;

template <class Search> class UninformedSearchContract : public ::testing::Test {};

using Searches = ::testing::Types<BreadthFirstSearch, DepthFirstSearch, DijkstraSearch>;
TYPED_TEST_SUITE(UninformedSearchContract, Searches);

TYPED_TEST(UninformedSearchContract, StartOnTheGoalIsFoundAtTheFirstIteration) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    agent.routeStart = 7;
    auto search = std::make_unique<TypeParam>(*world, agent);
    search->step();
    EXPECT_TRUE(search->isFound());
    EXPECT_FALSE(search->isNoPath());
    EXPECT_EQ(search->iterationsDone(), 1);
    EXPECT_EQ(world->iterationsDone, 1);
    // The start's eight neighbours were listed before the goal was recognised.
    EXPECT_EQ(search->openCount(), 9);
    EXPECT_EQ(search->closedCount(), 0);
    EXPECT_EQ(agent.routeLength, 0);
    EXPECT_EQ(agent.routeStart, 2048);
    EXPECT_EQ(agent.start, cellIndex(20, 20));
    EXPECT_EQ(agent.goal, cellIndex(20, 20));
}

TYPED_TEST(UninformedSearchContract, AFinishedSearchIgnoresFurtherSteps) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(25, 20),
                           {.directions = 4, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<TypeParam>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    const std::int32_t iterations = search->iterationsDone();
    const std::int64_t ticks = search->ticks();
    world->iterationsDone = -5;
    world->elapsedTicks = -7;
    agent.routeLength = 99;
    search->step();
    EXPECT_EQ(search->iterationsDone(), iterations);
    EXPECT_EQ(search->ticks(), ticks);
    EXPECT_EQ(world->iterationsDone, -5);
    EXPECT_EQ(world->elapsedTicks, -7);
    EXPECT_EQ(agent.routeLength, 99);
}

struct ShortCutCase {
    const char* name;
    bool presearch;
    bool wallBetween = false; // start and goal in different areas
    bool startOnWall;
    bool goalOnWall = false;
};

class UninformedShortCut : public ::testing::TestWithParam<ShortCutCase> {};

template <class Search> void expectShortCut(const ShortCutCase& c) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(60, 20),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    if (c.wallBetween) {
        world->fillRect(40, 0, 41, 256, kWall);
        world->finishMap();
    }
    if (c.startOnWall) {
        world->cells[cellIndex(20, 20)].terrain = kWall;
    }
    if (c.goalOnWall) {
        world->cells[cellIndex(60, 20)].terrain = kWall;
    }
    world->finishMap();
    world->presearchEnabled = c.presearch ? 1 : 0;
    world->elapsedTicks = 12345;
    world->iterationsDone = 77;
    AiAgent agent;
    auto search = std::make_unique<Search>(*world, agent);
    search->step();
    EXPECT_TRUE(search->isNoPath());
    EXPECT_FALSE(search->isFound());
    EXPECT_EQ(search->iterationsDone(), 0);
    EXPECT_EQ(world->elapsedTicks, 12345);
    EXPECT_EQ(world->iterationsDone, 77);
    EXPECT_EQ(agent.routeLength, 0);
}

TEST_P(UninformedShortCut, EndsWithNoPathUntimed) {
    expectShortCut<BreadthFirstSearch>(GetParam());
    expectShortCut<DepthFirstSearch>(GetParam());
    expectShortCut<DijkstraSearch>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UninformedShortCut,
    ::testing::Values(
        ShortCutCase{
            .name = "DifferentAreas", .presearch = true, .wallBetween = true, .startOnWall = false},
        ShortCutCase{.name = "StartOnWallWithPresearch", .presearch = true, .startOnWall = true},
        ShortCutCase{
            .name = "StartOnWallWithoutPresearch", .presearch = false, .startOnWall = true},
        ShortCutCase{.name = "GoalOnWallWithoutPresearch",
                     .presearch = false,
                     .startOnWall = false,
                     .goalOnWall = true}),
    CaseName{});

TYPED_TEST(UninformedSearchContract, AWalledInGoalExhaustsTheOpenSetAndKeepsTheOldRoute) {
    // A corridor of four cells.
    auto world = openWorld(cellIndex(20, 20), cellIndex(23, 20),
                           {.terrain = kWall, .directions = 4, .iterationsPerStep = kWholeSearch});
    world->fillRect(20, 20, 24, 21, 0);
    world->finishMap();
    AiAgent agent;
    auto search = std::make_unique<TypeParam>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    ASSERT_EQ(routeMoves(agent), (std::vector<int>{1, 1, 1}));

    // A goal of its own, walled in, with presearch off so the search must find out.
    world->cells[cellIndex(100, 100)].terrain = 0;
    world->goal = cellIndex(100, 100);
    world->presearchEnabled = 0;
    search->loadSettings();
    search->syncTerrain();
    search->startSearch(agent);
    runToEnd(*search);
    EXPECT_TRUE(search->isNoPath());
    EXPECT_FALSE(search->isFound());
    EXPECT_EQ(search->openCount(), 0);
    EXPECT_EQ(search->closedCount(), 4);
    EXPECT_EQ(search->iterationsDone(), 4);
    EXPECT_EQ(agent.routeLength, 0);
    EXPECT_EQ(agent.routeSteps[2045], 1);
    EXPECT_EQ(agent.goal, cellIndex(23, 20));
}

TYPED_TEST(UninformedSearchContract, TheRouteLeadsFromTheSeedAfterTheStartMoved) {
    // A walled room keeps even the depth-first path short.
    auto world =
        openWorld(cellIndex(20, 20), cellIndex(40, 30), {.terrain = kWall, .directions = 8});
    world->fillRect(20, 20, 41, 31, 0);
    world->finishMap();
    AiAgent agent;
    auto search = std::make_unique<TypeParam>(*world, agent);
    search->step();
    world->start = cellIndex(30, 25);
    world->iterationsPerStep = 65536;
    search->loadSettings();
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(agent.start, cellIndex(20, 20));
    EXPECT_GT(agent.routeLength, 0);
    EXPECT_EQ(routeEnd(agent), cellIndex(40, 30));
}

TYPED_TEST(UninformedSearchContract, IterationBudgetRunsAtLeastOneIteration) {
    for (const int budget : {3, 0, -4}) {
        auto world = openWorld(cellIndex(20, 20), cellIndex(200, 200),
                               {.directions = 8, .iterationsPerStep = budget});
        AiAgent agent;
        auto search = std::make_unique<TypeParam>(*world, agent);
        search->step();
        search->step();
        const int perStep = budget > 1 ? budget : 1;
        EXPECT_EQ(search->iterationsDone(), 2 * perStep) << budget;
        EXPECT_EQ(world->iterationsDone, 2 * perStep) << budget;
    }
}

TYPED_TEST(UninformedSearchContract, TicksCountTheStartAndTheStepsOnly) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(200, 200),
                           {.directions = 8, .iterationsPerStep = 5});
    AiAgent agent;
    ScriptedPerfCounter counter(7);
    // The constructor's terrain copy is discarded by the start that follows it.
    auto search = std::make_unique<TypeParam>(*world, agent);
    EXPECT_EQ(search->ticks(), 7);
    search->step();
    EXPECT_EQ(search->ticks(), 14);
    EXPECT_EQ(world->elapsedTicks, 14);
    search->syncTerrain();
    EXPECT_EQ(search->ticks(), 21);
}

TYPED_TEST(UninformedSearchContract, DeclaresTheDirectionsOption) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(200, 200),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    world->distanceMethodApplies = 1;
    AiAgent agent;
    auto search = std::make_unique<TypeParam>(*world, agent);
    EXPECT_EQ(world->directionsApply, 1);
    EXPECT_EQ(world->distanceMethodApplies, 0);
    // Only Dijkstra prices its moves.
    const int costs = std::is_same_v<TypeParam, DijkstraSearch> ? 1 : 0;
    EXPECT_EQ(world->uniformCostApplies, costs);
    EXPECT_EQ(world->terrainCostApplies, costs);
}

} // namespace
} // namespace wayscout
