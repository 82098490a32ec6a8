// What the integer heap search without closed state and the development search share: the
// start entry, the cost of the first moves, the search loop, the step frame and its timing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "no_closed_heap_test_support.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "search/no_closed/development_search.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using namespace no_closed_test;
using namespace test_kit;

// The ticks each reading of the scripted counter adds.
constexpr std::int64_t kTick = 7;

// Empty fixture that carries the algorithm type. Each TYPED_TEST below runs once per type in
// Searches, with the search class available as TypeParam.
template <class Algorithm> class NoClosedHeapSearches : public ::testing::Test {};
using Searches = ::testing::Types<AStarHeapIntegerNoClosed, DevelopmentSearch>;
TYPED_TEST_SUITE(NoClosedHeapSearches, Searches);

// Constructing a search is enough to write these flags into the world; no step is taken. The
// distance method flag is the one that differs between the two classes, so its expected value
// comes from Differences.
TYPED_TEST(NoClosedHeapSearches, EnableTheClassesMenuGroups) {
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(20, 20), {.iterationsPerStep = kWholeSearch});
    AiAgent record;
    TypeParam search(*world, record);
    EXPECT_EQ(world->uniformCostApplies, 1);
    EXPECT_EQ(world->terrainCostApplies, 1);
    EXPECT_EQ(world->distanceMethodApplies, Differences<TypeParam>::kDistanceMethodApplies);
    EXPECT_EQ(world->directionsApply, 1);
}

// The distance, in cells, that the expected f values are built from: the start entry multiplies it
// by the diagonal cost, while pushed neighbours add it unscaled to g.
int manhattan(CellIndex a, CellIndex b) {
    return std::abs(cellX(a) - cellX(b)) + std::abs(cellY(a) - cellY(b));
}

// One setting and the f expected of the start entry. The default goal (13, 14) lies 3 + 4 = 7
// cells from the start (10, 10), so uniform cost 16 with its diagonal cost 22 gives 7 x 22 = 154.
// Uniform cost 0.5 leaves a diagonal cost of 0 and so an f of 0.
struct StartEntryCase {
    const char* name;
    float uniform;
    float diagonal = kDiagonalCost14;
    CellIndex start;
    CellIndex goal = cellIndex(13, 14);
    int f;
};

class StartEntry : public ::testing::TestWithParam<StartEntryCase> {};

// Test body as a template, so that one value-parameterized test can run it for both classes. The
// trace in its first line tells which class a failure belongs to.
template <class Algorithm>
void expectCarriesTheDistanceScaledByTheDiagonalCost(const StartEntryCase& c) {
    SCOPED_TRACE(Differences<Algorithm>::kName);
    auto world = openWorld(c.start, c.goal, {.iterationsPerStep = kWholeSearch});
    world->uniformCost = c.uniform;
    world->diagonalCost = c.diagonal;
    // The costs must be in the world before this line, because the constructor already computes
    // the start entry from them.
    RunningSearch<Algorithm> s(std::move(world));
    ASSERT_EQ(s.search->heapCount(), 1);
    EXPECT_EQ(s.search->heapSlot(1).f, c.f);
    EXPECT_EQ(s.search->heapSlot(1).g, 0);
    EXPECT_EQ(s.search->heapSlot(1).cell, c.start);
    // No cell has been popped yet, so the current cell is still 0 although the start is already in
    // the heap.
    EXPECT_EQ(s.search->currentCell(), 0);
}

TEST_P(StartEntry, CarriesTheDistanceScaledByTheDiagonalCost) {
    expectCarriesTheDistanceScaledByTheDiagonalCost<AStarHeapIntegerNoClosed>(GetParam());
    expectCarriesTheDistanceScaledByTheDiagonalCost<DevelopmentSearch>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartEntry,
    ::testing::Values(
        StartEntryCase{.name = "uniform 1", .uniform = 1.0f, .start = cellIndex(10, 10), .f = 7},
        StartEntryCase{
            .name = "uniform 16", .uniform = 16.0f, .start = cellIndex(10, 10), .f = 154},
        StartEntryCase{.name = "uniform half", .uniform = 0.5f, .start = cellIndex(10, 10), .f = 0},
        // 200 x 400 = 80000 wraps to 14464.
        StartEntryCase{.name = "product wraps",
                       .uniform = 400.0f,
                       .diagonal = 1.0f,
                       .start = cellIndex(10, 10),
                       .goal = cellIndex(110, 110),
                       .f = 14464}),
    CaseName{});

// ---- the cost of the first moves ----

struct FirstMovesCase {
    const char* name;
    // Selects the source of the move cost: 0 uses the uniform cost, 1 uses the terrain of the
    // entered cell times the median terrain cost. The cost that is not selected has no influence
    // on the expected values.
    std::uint8_t costByTerrain;
    float uniform;
    float median;
    float diagonal;
    std::uint8_t ringTerrain; // terrain of the start's eight neighbours
    int straightG;
    int diagonalG;
};

class FirstMoves : public ::testing::TestWithParam<FirstMovesCase> {};

// Expands the start once and reads the cost of a move from the g of each pushed neighbour. This
// works because the start has g 0, so a neighbour's g is the cost of the single move that reached
// it.
template <class Algorithm> void expectPushNeighboursWithTheMoveCostAsG(const FirstMovesCase& c) {
    SCOPED_TRACE(Differences<Algorithm>::kName);
    const CellIndex start = cellIndex(10, 10);
    auto world = openWorld(start, cellIndex(40, 30));
    world->fillRect(9, 9, 12, 12, c.ringTerrain);
    // The fill covers the start as well. Putting it back to terrain 0 shows that a move is charged
    // for the cell it enters: with a ring of terrain 2 the moves cost 32 although the cell they
    // leave has terrain 0.
    world->cells[start].terrain = 0;
    world->finishMap();
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniform;
    world->medianTerrainCost = c.median;
    world->diagonalCost = c.diagonal;
    RunningSearch<Algorithm> s(std::move(world));
    s.search->step();
    // All eight neighbours are open and the start itself has been popped, so slots 1 to 8 hold
    // exactly the ring.
    ASSERT_EQ(s.search->heapCount(), 8);
    for (int slot = 1; slot <= 8; ++slot) {
        const auto& entry = s.search->heapSlot(slot);
        // A diagonal neighbour differs from the start (10, 10) in both coordinates. As an example
        // of the f check below, the cell (11, 10) is 29 + 20 = 49 away from the goal, so a g of
        // 65535 gives 65584, which wraps to 48.
        const bool diagonal = cellX(entry.cell) != 10 && cellY(entry.cell) != 10;
        EXPECT_EQ(entry.g, diagonal ? c.diagonalG : c.straightG) << slot;
        // f wraps with g.
        EXPECT_EQ(entry.f,
                  static_cast<std::uint16_t>(entry.g + manhattan(entry.cell, s.world->goal)))
            << slot;
    }
}

TEST_P(FirstMoves, PushNeighboursWithTheMoveCostAsG) {
    expectPushNeighboursWithTheMoveCostAsG<AStarHeapIntegerNoClosed>(GetParam());
    expectPushNeighboursWithTheMoveCostAsG<DevelopmentSearch>(GetParam());
}

// Costs are cut to whole numbers, not rounded: a diagonal move at uniform cost 1 still costs 1,
// and cost 0.5 becomes 0. Terrain 2 at median cost 16 gives 2 x 16 = 32 straight and 44 diagonal.
// At median cost 40000 the product 80000 exceeds 16 bits and leaves 80000 - 65536 = 14464.
INSTANTIATE_TEST_SUITE_P(Settings, FirstMoves,
                         ::testing::Values(FirstMovesCase{.name = "DiagonalCostsOne",
                                                          .costByTerrain = 0,
                                                          .uniform = 1.0f,
                                                          .median = 1.0f,
                                                          .diagonal = kDiagonalCost14,
                                                          .ringTerrain = 0,
                                                          .straightG = 1,
                                                          .diagonalG = 1},
                                           FirstMovesCase{.name = "HalfCostIsFree",
                                                          .costByTerrain = 0,
                                                          .uniform = 0.5f,
                                                          .median = 1.0f,
                                                          .diagonal = kDiagonalCost14,
                                                          .ringTerrain = 0,
                                                          .straightG = 0,
                                                          .diagonalG = 0},
                                           FirstMovesCase{.name = "TerrainZeroIsFree",
                                                          .costByTerrain = 1,
                                                          .uniform = 1.0f,
                                                          .median = 16.0f,
                                                          .diagonal = kDiagonalCost14,
                                                          .ringTerrain = 0,
                                                          .straightG = 0,
                                                          .diagonalG = 0},
                                           FirstMovesCase{.name = "TerrainTwo",
                                                          .costByTerrain = 1,
                                                          .uniform = 1.0f,
                                                          .median = 16.0f,
                                                          .diagonal = kDiagonalCost14,
                                                          .ringTerrain = 2,
                                                          .straightG = 32,
                                                          .diagonalG = 44},
                                           FirstMovesCase{.name = "GWraps",
                                                          .costByTerrain = 0,
                                                          .uniform = 65535.0f,
                                                          .median = 1.0f,
                                                          .diagonal = 1.0f,
                                                          .ringTerrain = 0,
                                                          .straightG = 65535,
                                                          .diagonalG = 65535},
                                           FirstMovesCase{.name = "TerrainProductWraps",
                                                          .costByTerrain = 1,
                                                          .uniform = 1.0f,
                                                          .median = 40000.0f,
                                                          .diagonal = 1.0f,
                                                          .ringTerrain = 2,
                                                          .straightG = 14464,
                                                          .diagonalG = 14464}),
                         CaseName{});

TYPED_TEST(NoClosedHeapSearches, HalfCostSearchesGreedilyOnH) {
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(30, 25), {.iterationsPerStep = kWholeSearch});
    // Cut to a whole number this is 0, so no move adds to g and f is the Manhattan distance alone.
    // That turns the search into a greedy one.
    world->uniformCost = 0.5f;
    world->diagonalCost = kDiagonalCost14;
    RunningSearch<TypeParam> s(std::move(world));
    s.runToEnd();
    ASSERT_TRUE(s.search->isFound());
    // Looks at the entries left over when the goal was popped; they show that g stayed 0
    // throughout and not just on the route.
    for (int slot = 1; slot <= s.search->heapCount(); ++slot) {
        const auto& entry = s.search->heapSlot(slot);
        EXPECT_EQ(entry.g, 0);
        EXPECT_EQ(entry.f, manhattan(entry.cell, s.world->goal));
    }
    // Greedy on Manhattan distance: diagonal moves while both distances shrink, then straight.
    std::vector<int> expected(15, 5);
    // The goal is 20 columns to the right and 15 rows down, so 15 moves of direction 5 use up the
    // rows and 5 moves of direction 1 cover the remaining columns.
    expected.insert(expected.end(), 5, 1);
    EXPECT_EQ(routeMoves(s.record), expected);
}

// ---- the search loop ----

TYPED_TEST(NoClosedHeapSearches, FindsTheRouteAroundAWall) {
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(12, 10), {.iterationsPerStep = kWholeSearch});
    // The end coordinates are exclusive, so this walls the single cell (11, 10) between start and
    // goal.
    world->fillRect(11, 10, 12, 11, kWall);
    world->finishMap();
    world->directionCount = 4;
    RunningSearch<TypeParam> s(std::move(world));
    s.search->step();
    ASSERT_TRUE(s.search->isFound());
    EXPECT_FALSE(s.search->isNoPath());
    // Down, right, right, up. The mirrored route above the wall is just as long, so this also pins
    // how ties are broken.
    EXPECT_EQ(routeMoves(s.record), (std::vector<int>{2, 1, 1, 0}));
    // The moves are stored at the end of the step buffer: four moves ending at index 2047 begin at
    // 2048 - 4 = 2044.
    EXPECT_EQ(s.record.routeStart, 2044);
    EXPECT_EQ(s.record.start, cellIndex(10, 10));
    EXPECT_EQ(s.record.goal, cellIndex(12, 10));
    EXPECT_EQ(s.search->currentCell(), cellIndex(12, 10));
}

TYPED_TEST(NoClosedHeapSearches, BreaksTiesToTheRightAndExpandsTheStartTwice) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 10));
    world->fillRect(11, 10, 12, 11, kWall);
    world->finishMap();
    world->directionCount = 4;
    RunningSearch<TypeParam> s(std::move(world));
    // Four expansions cover the start and its three open neighbours, the fourth neighbour being
    // the wall. What remains in the heap are cells reached with two moves, which is why each
    // expected g is 2.
    for (int i = 0; i < 4; ++i) {
        s.search->step();
    }
    struct Slot {
        int x, y, f, g;
    };
    // Listed in slot order. Several layouts would be valid heaps for these f values, so the exact
    // order pins which of two equal entries moves up. A change to the comparisons in the heap
    // shows up here first.
    const std::vector<Slot> expected{{10, 10, 4, 2}, {11, 9, 4, 2}, {11, 11, 4, 2}, {8, 10, 6, 2},
                                     {9, 9, 6, 2},   {9, 11, 6, 2}, {10, 8, 6, 2},  {10, 12, 6, 2}};
    ASSERT_EQ(s.search->heapCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& entry = s.search->heapSlot(static_cast<int>(i) + 1);
        EXPECT_EQ(entry.cell, cellIndex(expected[i].x, expected[i].y)) << "slot " << i + 1;
        EXPECT_EQ(entry.f, expected[i].f) << "slot " << i + 1;
        EXPECT_EQ(entry.g, expected[i].g) << "slot " << i + 1;
    }
    // The start, re-pushed from the cell above it, is expanded again and pushes nothing.
    EXPECT_EQ(arrivalDirection(*s.search, cellIndex(10, 10)), 2);
    s.search->step();
    EXPECT_EQ(s.search->currentCell(), cellIndex(10, 10));
    // One entry left and none came in, since the open neighbours of the start were all reached
    // before.
    EXPECT_EQ(s.search->heapCount(), 7);
    EXPECT_EQ(s.search->iterationsDone(), 5);
}

// A number of iterations per step and the total expected after each step. Three expansions precede
// the goal, so a budget of 2 gives 2 after the first step and 3 after the second, where one
// expansion is followed by the goal pop. A budget of 3 is used up before the goal is popped and
// needs a second step that adds nothing.
struct BudgetCase {
    int iterationsPerStep;
    std::vector<int> iterationsAfterEachStep; // the last step finds the goal
};

class IterationCounting : public ::testing::TestWithParam<BudgetCase> {};

template <class Algorithm> void expectCountsFullBudgetsButNotTheGoalPop(const BudgetCase& c) {
    SCOPED_TRACE(Differences<Algorithm>::kName);
    // Three expansions lead to the goal: the start, (11, 10) and (12, 10).
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(13, 10), {.iterationsPerStep = c.iterationsPerStep});
    RunningSearch<Algorithm> s(std::move(world));
    for (std::size_t i = 0; i < c.iterationsAfterEachStep.size(); ++i) {
        // Checked before each step, so the goal must be found in exactly the last listed step and
        // not earlier.
        EXPECT_FALSE(s.search->isFound()) << "before step " << i;
        s.search->step();
        EXPECT_EQ(s.search->iterationsDone(), c.iterationsAfterEachStep[i]) << "step " << i;
        // The step also publishes its total to the world, and both counters must agree after each
        // step.
        EXPECT_EQ(s.world->iterationsDone, c.iterationsAfterEachStep[i]) << "step " << i;
    }
    EXPECT_TRUE(s.search->isFound());
    EXPECT_EQ(routeMoves(s.record), (std::vector<int>{1, 1, 1}));
}

TEST_P(IterationCounting, CountsFullBudgetsButNotTheGoalPop) {
    expectCountsFullBudgetsButNotTheGoalPop<AStarHeapIntegerNoClosed>(GetParam());
    expectCountsFullBudgetsButNotTheGoalPop<DevelopmentSearch>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Budgets, IterationCounting,
                         ::testing::Values(BudgetCase{1, {1, 2, 3, 3}}, BudgetCase{2, {2, 3}},
                                           BudgetCase{3, {3, 3}}, BudgetCase{100, {3}}),
                         [](const ::testing::TestParamInfo<BudgetCase>& budget) {
                             // Names each case by its budget, which therefore has to be unique in
                             // the list above.
                             return "Budget" + std::to_string(budget.param.iterationsPerStep);
                         });

// The goal test comes right after the pop and before any neighbour is pushed, so the heap ends up
// empty and the iteration is not counted. The route has no moves, and its start index 2048 is one
// past the last step.
TYPED_TEST(NoClosedHeapSearches, StartOnTheGoalIsFoundAtTheFirstPop) {
    auto world =
        openWorld(cellIndex(40, 40), cellIndex(40, 40), {.iterationsPerStep = kWholeSearch});
    RunningSearch<TypeParam> s(std::move(world));
    s.search->step();
    EXPECT_TRUE(s.search->isFound());
    EXPECT_EQ(s.search->iterationsDone(), 0);
    EXPECT_EQ(s.record.routeLength, 0);
    EXPECT_EQ(s.record.routeStart, 2048);
    EXPECT_EQ(s.search->heapCount(), 0);
}

TYPED_TEST(NoClosedHeapSearches, DeadEndEmptiesTheHeapAndKeepsTheOldRoute) {
    // A 3 x 3 room around the start; the goal sits in a pocket of its own.
    auto world =
        openWorld(cellIndex(11, 11), cellIndex(20, 20), {.iterationsPerStep = kWholeSearch});
    world->fillTerrain(kWall);
    world->fillRect(10, 10, 13, 13, 0);
    world->fillRect(20, 20, 21, 21, 0);
    world->finishMap();
    // With the presearch on, the separate areas of start and goal would end the search before its
    // loop. Turning it off makes the search exhaust the room itself.
    world->presearchEnabled = 0;
    RunningSearch<TypeParam> s(std::move(world));
    // What an earlier success left in the record.
    s.record.routeSteps[2047] = 5;
    // Values that differ from this world's start (11, 11) and goal (20, 20), set after
    // construction, so that any write to them by the failing search would be noticed.
    s.record.start = cellIndex(1, 2);
    s.record.goal = cellIndex(3, 4);
    s.search->step();
    EXPECT_TRUE(s.search->isNoPath());
    EXPECT_FALSE(s.search->isFound());
    // The start, its eight neighbours and the start once more; the emptying pop counts.
    EXPECT_EQ(s.search->iterationsDone(), 10);
    EXPECT_EQ(s.search->heapCount(), 0);
    // The length alone tells that there is no route; the old steps, start and goal stay in the
    // record, so they must not be read as the result of this search.
    EXPECT_EQ(s.record.routeLength, 0);
    EXPECT_EQ(s.record.routeSteps[2047], 5);
    EXPECT_EQ(s.record.start, cellIndex(1, 2));
    EXPECT_EQ(s.record.goal, cellIndex(3, 4));
}

// The setting and the number of directions it really leads to. Since moves are tried in index
// order, reachedNeighbours also serves as the first index that must stay unreached.
struct DirectionCase {
    std::uint8_t directionCount;
    int reachedNeighbours;
};

class DirectionCount : public ::testing::TestWithParam<DirectionCase> {};

template <class Algorithm> void expectTriesOnlyItsMovesInIndexOrder(const DirectionCase& c) {
    SCOPED_TRACE(Differences<Algorithm>::kName);
    const CellIndex start = cellIndex(30, 30);
    auto world = openWorld(start, cellIndex(200, 180));
    world->directionCount = c.directionCount;
    RunningSearch<Algorithm> s(std::move(world));
    s.search->step();
    // In direction order: up, right, down, left, then the diagonals up-right, down-right,
    // down-left and up-left. With 4 directions only the first half is used, so the straight moves
    // have to come first.
    const std::vector<CellIndex> neighbours{cellIndex(30, 29), cellIndex(31, 30), cellIndex(30, 31),
                                            cellIndex(29, 30), cellIndex(31, 29), cellIndex(31, 31),
                                            cellIndex(29, 31), cellIndex(29, 29)};
    for (int j = 0; j < 8; ++j) {
        const CellIndex cell = neighbours[static_cast<std::size_t>(j)];
        EXPECT_EQ(isReached(*s.search, cell), j < c.reachedNeighbours) << j;
        if (j < c.reachedNeighbours) {
            EXPECT_EQ(arrivalDirection(*s.search, cell), j);
        }
    }
    EXPECT_EQ(s.search->heapCount(), c.reachedNeighbours);

    // A larger budget lets the far goal be reached in few steps. loadSettings hands it to the
    // running search without a restart, so the marks of the first step stay in place.
    s.world->iterationsPerStep = 65536;
    s.search->loadSettings();
    s.runToEnd();
    ASSERT_TRUE(s.search->isFound());
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Only reached cells carry a meaningful arrival direction, so the others are left out.
        if (isReached(*s.search, static_cast<CellIndex>(cell))) {
            ASSERT_LT(arrivalDirection(*s.search, static_cast<CellIndex>(cell)), c.directionCount)
                << cell;
        }
    }
    for (int move : routeMoves(s.record)) {
        EXPECT_LT(move, c.directionCount);
    }
}

TEST_P(DirectionCount, TriesOnlyItsMovesInIndexOrder) {
    expectTriesOnlyItsMovesInIndexOrder<AStarHeapIntegerNoClosed>(GetParam());
    expectTriesOnlyItsMovesInIndexOrder<DevelopmentSearch>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Counts, DirectionCount,
                         ::testing::Values(DirectionCase{4, 4}, DirectionCase{8, 8},
                                           // a count no command sets is taken as 8
                                           DirectionCase{255, 8}),
                         [](const ::testing::TestParamInfo<DirectionCase>& count) {
                             return "Count" + std::to_string(count.param.directionCount);
                         });

// ---- step frame, timing and the mended walks ----

TYPED_TEST(NoClosedHeapSearches, TicksCoverStartSearchAndEachStepOnly) {
    // Has to exist before the search does, because construction is already timed. Two readings
    // around a piece of work differ by one kTick, so the tick total counts the timed sections.
    ScriptedPerfCounter counter(kTick);
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 10));
    RunningSearch<TypeParam> s(std::move(world));
    EXPECT_EQ(s.search->ticks(), kTick); // syncTerrain's time is discarded
    s.search->syncTerrain();
    EXPECT_EQ(s.search->ticks(), 2 * kTick);
    s.search->startSearch(s.record);
    // Starting a search resets the total and then adds its own time. The two sections counted
    // before, 14 ticks, are replaced by a single one of 7.
    EXPECT_EQ(s.search->ticks(), kTick);
    // The goal is three moves away, so four steps of one iteration each are needed: three
    // expansions and the goal pop. Together with the start that makes 5 x 7 = 35 ticks.
    for (int i = 0; i < 4; ++i) {
        s.search->step();
        EXPECT_EQ(s.search->ticks(), (i + 2) * kTick);
        EXPECT_EQ(s.world->elapsedTicks, (i + 2) * kTick);
    }
    ASSERT_TRUE(s.search->isFound());
    // Values no step would write. Once the goal is found, a further step must return without
    // timing itself or touching the world's statistics.
    s.world->elapsedTicks = -1;
    s.world->iterationsDone = -1;
    s.search->step();
    EXPECT_EQ(s.search->ticks(), 5 * kTick);
    EXPECT_EQ(s.world->elapsedTicks, -1);
    EXPECT_EQ(s.world->iterationsDone, -1);
}

// Situations in which the first step gives up before it pops anything. One relies on the presearch
// finding start and goal in different areas, the other has the presearch off so that the wall
// under the start is the sole reason.
struct ShortCutCase {
    const char* name;
    bool goalInPocket;
    std::uint8_t presearch;
    bool startOnWall;
};

class ShortCut : public ::testing::TestWithParam<ShortCutCase> {};

template <class Algorithm> void expectEndsWithNoPathUntimed(const ShortCutCase& c) {
    SCOPED_TRACE(Differences<Algorithm>::kName);
    ScriptedPerfCounter counter(kTick);
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(100, 100), {.iterationsPerStep = kWholeSearch});
    if (c.goalInPocket) {
        // Draws a wall ring around the goal at (100, 100) and leaves its inside open, which makes
        // the goal's surroundings an area of their own.
        world->outlineRect(90, 90, 110, 110, kWall);
    }
    if (c.startOnWall) {
        world->cells[world->start].terrain = kWall;
    }
    // Called after both terrain edits, so that the finished map includes them.
    world->finishMap();
    world->presearchEnabled = c.presearch;
    world->elapsedTicks = -1;
    RunningSearch<Algorithm> s(std::move(world));
    s.search->step();
    EXPECT_TRUE(s.search->isNoPath());
    EXPECT_EQ(s.search->iterationsDone(), 0);
    // Still the single section from starting the search: the step that gave up added no time. For
    // the same reason the world keeps the -1 set before construction.
    EXPECT_EQ(s.search->ticks(), kTick);
    EXPECT_EQ(s.world->elapsedTicks, -1);
}

TEST_P(ShortCut, EndsWithNoPathUntimed) {
    expectEndsWithNoPathUntimed<AStarHeapIntegerNoClosed>(GetParam());
    expectEndsWithNoPathUntimed<DevelopmentSearch>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortCut,
                         ::testing::Values(ShortCutCase{.name = "DifferentAreas",
                                                        .goalInPocket = true,
                                                        .presearch = 1,
                                                        .startOnWall = false},
                                           ShortCutCase{.name = "StartOnWall",
                                                        .goalInPocket = false,
                                                        .presearch = 0,
                                                        .startOnWall = true}),
                         CaseName{});

// A cell's state combines its terrain with the marks of the search, and the two calls treat these
// differently. Syncing replaces the terrain part in the middle of a search, while starting a
// search wipes the marks too.
TYPED_TEST(NoClosedHeapSearches, SyncTerrainKeepsTheSearchMarksAndStartSearchClearsThem) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(100, 10));
    RunningSearch<TypeParam> s(std::move(world));
    s.search->step();
    const CellIndex right = cellIndex(11, 10);
    // 16 marks the cell as reached, and the arrival direction sits above it from bit 5 on;
    // direction 1 is a move to the right. Together they give 48, and with terrain 3 synced in
    // below the state becomes 51.
    ASSERT_EQ(s.search->cellState(right), 16 | (1 << 5));
    s.world->cells[right].terrain = 3;
    s.search->syncTerrain();
    EXPECT_EQ(s.search->cellState(right), 3 | 16 | (1 << 5));
    s.search->startSearch(s.record);
    EXPECT_EQ(s.search->cellState(right), 3);
}

} // namespace
} // namespace wayscout
