// What the three float A* searches (array, linked list, complete) share: the step frame as
// they run it, the route they write and the node numbering limit.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "float_a_star_test_support.h"
#include "search/common/distance_heuristic.h"
#include "search/lists/a_star_array.h"
#include "search/lists/a_star_complete.h"
#include "search/lists/a_star_linked_list.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;
using Searches = ::testing::Types<AStarArray, AStarLinkedList, AStarComplete>;
// Binds the fixture from the support header to the three classes, so each TYPED_TEST of this suite
// runs once per search with TypeParam as the class. The classes must share the constructor and the
// accessors used here, and the binding has to come before the suite's first test.
TYPED_TEST_SUITE(FloatAStar, Searches);

// Equal ends are not settled ahead of the loop: an iteration has to take the start, and it is
// counted. The route then has no moves but still carries both end cells.
TYPED_TEST(FloatAStar, StartEqualToGoalIsFoundByTheFirstIteration) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(20, 20));
    AiAgent route;
    auto search = std::make_unique<TypeParam>(*world, route);
    search->step();
    EXPECT_TRUE(search->isFound());
    EXPECT_FALSE(search->isNoPath());
    EXPECT_EQ(search->iterationsDone(), 1);
    EXPECT_EQ(route.routeLength, 0);
    EXPECT_EQ(route.routeStart, 2048);
    EXPECT_EQ(route.start, cellIndex(20, 20));
    EXPECT_EQ(route.goal, cellIndex(20, 20));

    // A finished search neither runs nor publishes again.
    world->iterationsDone = -1;
    search->step();
    // -1 is no count that a step could publish, so finding it again shows that the world was left
    // alone.
    EXPECT_EQ(world->iterationsDone, -1);
    EXPECT_EQ(search->iterationsDone(), 1);
}

struct BlockedCase {
    const char* name;
    bool presearch;
    // 0 means no extra wall, so a case cannot ask for cell 0 itself.
    CellIndex wall; // made impassable after the presearch labelled the map
    bool separateGoal;
};

class FloatAStarBlocked : public ::testing::TestWithParam<BlockedCase> {};

// A TEST_P cannot be typed as well, so the parameterised test calls this template once for each
// search class.
template <class Search> void expectNoPathAtOnce(const BlockedCase& c) {
    const CellIndex start = cellIndex(10, 10);
    const CellIndex goal = cellIndex(30, 10);
    auto world = openWorld(start, goal);
    if (c.separateGoal) {
        // The ring encloses the goal (30, 10) and leaves the start outside. finishMap has to
        // follow it, so that the presearch knows the two areas apart.
        world->outlineRect(25, 5, 35, 15, kWall);
        world->finishMap();
    }
    if (c.wall != 0) {
        // Written straight to the cell with no finishMap after it. The labels still put start and
        // goal in one area, so the terrain of the cell itself has to end the search.
        world->cells[c.wall].terrain = kWall;
    }
    world->presearchEnabled = c.presearch ? 1 : 0;
    // Marker values: a step that gives up before its first iteration must keep the figures
    // published earlier.
    world->elapsedTicks = 777;
    world->iterationsDone = 5;
    AiAgent route;
    auto search = std::make_unique<Search>(*world, route);
    search->step();
    EXPECT_TRUE(search->isNoPath()) << c.name;
    EXPECT_FALSE(search->isFound()) << c.name;
    EXPECT_EQ(search->iterationsDone(), 0) << c.name;
    EXPECT_EQ(world->elapsedTicks, 777) << c.name;
    EXPECT_EQ(world->iterationsDone, 5) << c.name;
}

TEST_P(FloatAStarBlocked, FirstStepEndsWithNoPathUntimed) {
    expectNoPathAtOnce<AStarArray>(GetParam());
    expectNoPathAtOnce<AStarLinkedList>(GetParam());
    expectNoPathAtOnce<AStarComplete>(GetParam());
}

// The area labels decide the first case, the terrain under an end cell the other two. That terrain
// counts whether the presearch is on or off.
INSTANTIATE_TEST_SUITE_P(Cases, FloatAStarBlocked,
                         ::testing::Values(BlockedCase{.name = "goal in another area",
                                                       .presearch = true,
                                                       .wall = 0,
                                                       .separateGoal = true},
                                           BlockedCase{.name = "start on a wall, presearch off",
                                                       .presearch = false,
                                                       .wall = cellIndex(10, 10),
                                                       .separateGoal = false},
                                           BlockedCase{.name = "goal on a wall",
                                                       .presearch = true,
                                                       .wall = cellIndex(30, 10),
                                                       .separateGoal = false}),
                         CaseName{});

// Each timed bracket measures 5 with this counter, so the totals count brackets: 5 after the
// start, 10 after one step, 15 after another terrain copy and 5 again after a restart.
TYPED_TEST(FloatAStar, TicksRestartWithTheSearchAndArePublishedByTheStep) {
    // Has to exist before the search does, because the constructor already takes times.
    ScriptedPerfCounter counter(5);
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 10));
    // More than enough for a goal two cells away, so one step and one bracket finish the search.
    world->iterationsPerStep = 100;
    AiAgent route;
    auto search = std::make_unique<TypeParam>(*world, route);
    EXPECT_EQ(search->ticks(), 5); // the start's own bracket; the terrain copy's is dropped
    search->step();
    EXPECT_TRUE(search->isFound());
    EXPECT_EQ(search->ticks(), 10);
    EXPECT_EQ(world->elapsedTicks, 10);
    EXPECT_EQ(world->iterationsDone, search->iterationsDone());
    search->syncTerrain();
    EXPECT_EQ(search->ticks(), 15);
    search->startSearch(route);
    EXPECT_EQ(search->ticks(), 5);
}

TYPED_TEST(FloatAStar, RouteEndsAtTheCellTheSearchWasSeededFrom) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(16, 10));
    AiAgent route;
    auto search = std::make_unique<TypeParam>(*world, route);
    search->step();
    world->start = cellIndex(100, 100); // moved with the mouse while the search runs
    // Makes the running search read the changed world. Its nodes still lead back to (10, 10), so a
    // route traced to the start in the settings would look for a cell that is not on the chain.
    search->loadSettings();
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(route.start, cellIndex(10, 10));
    // The parentheses make six moves of direction 1, from x 10 to 16; braces would make a list of
    // the two moves 6 and 1.
    EXPECT_EQ(routeMoves(route), (std::vector<int>(6, 1)));
}

// No command sets a count above 8, but one would run past the eight moves of the table.
TYPED_TEST(FloatAStar, ADirectionCountAbove8ExpandsLike8) {
    // Returns the node count after one expansion, where an extra direction could show first,
    // together with the finished route.
    auto expanded = [](std::uint8_t directionCount) {
        auto world = openWorld(cellIndex(10, 10), cellIndex(16, 13));
        world->directionCount = directionCount;
        world->iterationsPerStep = 1;
        AiAgent route;
        auto search = std::make_unique<TypeParam>(*world, route);
        search->step();
        const int nodesAfterOneIteration = search->nodeCount();
        runToEnd(*search);
        EXPECT_TRUE(search->isFound()) << static_cast<int>(directionCount);
        return std::pair{nodesAfterOneIteration, routeMoves(route)};
    };
    const auto eight = expanded(8);
    // The start and its eight neighbours.
    EXPECT_EQ(eight.first, 9);
    EXPECT_EQ(expanded(9), eight);
    // 255 is the largest value the one-byte setting can hold.
    EXPECT_EQ(expanded(255), eight);
}

// The signs of the offset must not matter: 3 + 4 = 7, the larger of 3 and 4 is 4, the root of 9 +
// 16 is 5, and without the root it stays 25.
TEST(FloatHeuristic, EachMethodMeasuresTheOffsetToTheGoal) {
    struct Case {
        DistanceMethod method;
        double expected;
    };
    // From (13, 6) to the goal (10, 10): dx 3, dy -4.
    for (const Case c :
         {Case{DistanceMethod::kManhattan, 7.0}, Case{DistanceMethod::kDiagonal, 4.0},
          Case{DistanceMethod::kPythagoras, 5.0}, Case{DistanceMethod::kSimplePythagoras, 25.0},
          Case{kNoDistanceMethod, 0.0}}) {
        EXPECT_EQ(distanceEstimate(cellIndex(13, 6), 10, 10, c.method), c.expected)
            << static_cast<int>(c.method);
    }
    // Compared with the double root and no tolerance, so a result rounded to float would fail.
    EXPECT_EQ(distanceEstimate(cellIndex(11, 11), 10, 10, DistanceMethod::kPythagoras),
              std::sqrt(2.0));
}

// The list searches drop their marks with every terrain copy, as Draw Mode strokes make in
// mid-search, so cells are reached again and again; numbering still stops at 65535.
template <class Search> class ListAStar : public ::testing::Test {};
using ListSearches = ::testing::Types<AStarLinkedList, AStarComplete>;
TYPED_TEST_SUITE(ListAStar, ListSearches);

TYPED_TEST(ListAStar, TerrainCopiesInMidSearchNeverWrapTheNodeNumbers) {
    auto world = openWorld(cellIndex(128, 128), cellIndex(200, 200));
    world->outlineRect(198, 198, 202, 202, kWall); // the goal walled in
    // With the presearch on, the closed ring would end the search at its first step, before any
    // cell is expanded.
    world->presearchEnabled = 0;
    world->iterationsPerStep = 4000;
    AiAgent route;
    auto search = std::make_unique<TypeParam>(*world, route);
    int steps = 0;
    // The step bound keeps a search that never ends from hanging the test.
    while (!search->isNoPath() && steps < 10000) {
        search->step();
        search->syncTerrain();
        ++steps;
        // Each node made is in exactly one of the two lists, even when its cell has been reached
        // again under another number.
        ASSERT_EQ(search->openCount() + search->closedCount(), search->nodeCount());
    }
    EXPECT_TRUE(search->isNoPath());
    // Node numbers have 16 bits and 0 is kept for a missing neighbour, which leaves 1 to 65535;
    // one more would wrap to 0. At the limit nothing new is created, so the open list drains until
    // all 65535 nodes are closed and the search reports no path.
    EXPECT_EQ(search->nodeCount(), 65535);
    EXPECT_EQ(search->closedCount(), 65535);
}

} // namespace
} // namespace wayscout
