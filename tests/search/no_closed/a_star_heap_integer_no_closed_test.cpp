#include "search/no_closed/a_star_heap_integer_no_closed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "no_closed_heap_test_support.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using testing_support::arrivalDirection;
using testing_support::findOverfullIteration;
using testing_support::heapCells;
using testing_support::holds;
using testing_support::isReached;
using testing_support::openWorld;
using testing_support::routeMoves;
using testing_support::ScriptedCounter;
using testing_support::Search;

int manhattan(CellIndex a, CellIndex b) {
    return std::abs(cellX(a) - cellX(b)) + std::abs(cellY(a) - cellY(b));
}

// ---- move costs and the start entry ----

struct CostCase {
    const char* name;
    std::uint8_t costByTerrain;
    float uniform;
    float median;
    float diagonal;
    std::uint8_t directionCount;
    int straight;
    int diagonalCost;
};

class MoveCosts : public ::testing::TestWithParam<CostCase> {};

TEST_P(MoveCosts, AreTruncatedFromTheDoubleProduct) {
    const CostCase c = GetParam();
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 10));
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniform;
    world->medianTerrainCost = c.median;
    world->diagonalCost = c.diagonal;
    world->directionCount = c.directionCount;
    Search s(std::move(world));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(s.search->moveCost(j), c.straight) << j;
    }
    for (int j = 4; j < 8; ++j) {
        EXPECT_EQ(s.search->moveCost(j), c.diagonalCost) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MoveCosts,
    ::testing::Values(
        CostCase{"uniform 1", 0, 1.0f, 1.0f, kDiagonalCost14, 8, 1, 1},
        CostCase{"uniform 16", 0, 16.0f, 1.0f, kDiagonalCost14, 8, 16, 22},
        CostCase{"terrain median 8", 1, 16.0f, 8.0f, kDiagonalCost14, 8, 8, 11},
        CostCase{"uniform half", 0, 0.5f, 1.0f, kDiagonalCost14, 8, 0, 0},
        CostCase{"uniform quarter", 0, 0.25f, 1.0f, kDiagonalCost14, 8, 0, 0},
        CostCase{"uniform eighth", 0, 0.125f, 1.0f, kDiagonalCost14, 8, 0, 0},
        CostCase{"uniform 0", 0, 0.0f, 1.0f, kDiagonalCost14, 8, 0, 0},
        // 5 x 1.39999997615814 is just below 7 in double.
        CostCase{"uniform 5 diagonal just below 7", 0, 5.0f, 1.0f, kDiagonalCost14, 8, 5, 6},
        // The diagonal costs are loaded with 4 directions too.
        CostCase{"uniform 16 four directions", 0, 16.0f, 1.0f, kDiagonalCost14, 4, 16, 22}),
    CaseName{});

struct StartEntryCase {
    const char* name;
    float uniform;
    float diagonal;
    CellIndex start;
    CellIndex goal;
    int f;
};

class StartEntry : public ::testing::TestWithParam<StartEntryCase> {};

TEST_P(StartEntry, CarriesTheDistanceScaledByTheDiagonalCost) {
    const StartEntryCase c = GetParam();
    auto world = openWorld(c.start, c.goal);
    world->uniformCost = c.uniform;
    world->diagonalCost = c.diagonal;
    Search s(std::move(world));
    ASSERT_EQ(s.search->heapCount(), 1);
    EXPECT_EQ(s.search->heapSlot(1).f, c.f);
    EXPECT_EQ(s.search->heapSlot(1).g, 0);
    EXPECT_EQ(s.search->heapSlot(1).cell, c.start);
    EXPECT_EQ(s.search->currentCell(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartEntry,
    ::testing::Values(StartEntryCase{"uniform 1", 1.0f, kDiagonalCost14, cellIndex(10, 10),
                                     cellIndex(13, 14), 7},
                      StartEntryCase{"uniform 16", 16.0f, kDiagonalCost14, cellIndex(10, 10),
                                     cellIndex(13, 14), 154},
                      StartEntryCase{"uniform half", 0.5f, kDiagonalCost14, cellIndex(10, 10),
                                     cellIndex(13, 14), 0},
                      // 200 x 400 = 80000 wraps to 14464.
                      StartEntryCase{"product wraps", 400.0f, 1.0f, cellIndex(10, 10),
                                     cellIndex(110, 110), 14464}),
    CaseName{});

// ---- the cost of the first moves ----

struct FirstMovesCase {
    const char* name;
    std::uint8_t costByTerrain;
    float uniform;
    float median;
    float diagonal;
    std::uint8_t ringTerrain; // terrain of the start's eight neighbours
    int straightG;
    int diagonalG;
};

class FirstMoves : public ::testing::TestWithParam<FirstMovesCase> {};

TEST_P(FirstMoves, PushNeighboursWithTheMoveCostAsG) {
    const FirstMovesCase c = GetParam();
    const CellIndex start = cellIndex(10, 10);
    auto world = openWorld(start, cellIndex(40, 30));
    world->fillRect(9, 9, 12, 12, c.ringTerrain);
    world->cells[start].terrain = 0;
    world->finishMap();
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniform;
    world->medianTerrainCost = c.median;
    world->diagonalCost = c.diagonal;
    world->iterationsPerStep = 1;
    Search s(std::move(world));
    s.search->step();
    ASSERT_EQ(s.search->heapCount(), 8);
    for (int slot = 1; slot <= 8; ++slot) {
        const auto& entry = s.search->heapSlot(slot);
        const bool diagonal = cellX(entry.cell) != 10 && cellY(entry.cell) != 10;
        EXPECT_EQ(entry.g, diagonal ? c.diagonalG : c.straightG) << slot;
        // f wraps with g.
        EXPECT_EQ(entry.f,
                  static_cast<std::uint16_t>(entry.g + manhattan(entry.cell, s.world->goal)))
            << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FirstMoves,
    ::testing::Values(FirstMovesCase{"DiagonalCostsOne", 0, 1.0f, 1.0f, kDiagonalCost14, 0, 1, 1},
                      FirstMovesCase{"HalfCostIsFree", 0, 0.5f, 1.0f, kDiagonalCost14, 0, 0, 0},
                      FirstMovesCase{"TerrainZeroIsFree", 1, 1.0f, 16.0f, kDiagonalCost14, 0, 0, 0},
                      FirstMovesCase{"TerrainTwo", 1, 1.0f, 16.0f, kDiagonalCost14, 2, 32, 44},
                      FirstMovesCase{"GWraps", 0, 65535.0f, 1.0f, 1.0f, 0, 65535, 65535},
                      FirstMovesCase{"TerrainProductWraps", 1, 1.0f, 40000.0f, 1.0f, 2, 14464,
                                     14464}),
    CaseName{});

TEST(AStarHeapIntegerNoClosed, HalfCostSearchesGreedilyOnH) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(30, 25));
    world->uniformCost = 0.5f;
    world->diagonalCost = kDiagonalCost14;
    Search s(std::move(world));
    s.runToEnd();
    ASSERT_TRUE(s.search->isFound());
    for (int slot = 1; slot <= s.search->heapCount(); ++slot) {
        const auto& entry = s.search->heapSlot(slot);
        EXPECT_EQ(entry.g, 0);
        EXPECT_EQ(entry.f, manhattan(entry.cell, s.world->goal));
    }
    // Greedy on Manhattan distance: diagonal moves while both distances shrink, then straight.
    std::vector<int> expected(15, 5);
    expected.insert(expected.end(), 5, 1);
    EXPECT_EQ(routeMoves(s.record), expected);
}

// ---- the search loop ----

TEST(AStarHeapIntegerNoClosed, FindsTheRouteAroundAWall) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 10));
    world->fillRect(11, 10, 12, 11, kWall);
    world->finishMap();
    world->directionCount = 4;
    Search s(std::move(world));
    s.search->step();
    ASSERT_TRUE(s.search->isFound());
    EXPECT_FALSE(s.search->isNoPath());
    EXPECT_EQ(routeMoves(s.record), (std::vector<int>{2, 1, 1, 0}));
    EXPECT_EQ(s.record.routeStart, 2044);
    EXPECT_EQ(s.record.start, cellIndex(10, 10));
    EXPECT_EQ(s.record.goal, cellIndex(12, 10));
    EXPECT_EQ(s.search->currentCell(), cellIndex(12, 10));
}

TEST(AStarHeapIntegerNoClosed, BreaksTiesToTheRightAndExpandsTheStartTwice) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 10));
    world->fillRect(11, 10, 12, 11, kWall);
    world->finishMap();
    world->directionCount = 4;
    world->iterationsPerStep = 1;
    Search s(std::move(world));
    for (int i = 0; i < 4; ++i) {
        s.search->step();
    }
    struct Slot {
        int x, y, f, g;
    };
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
    EXPECT_EQ(s.search->heapCount(), 7);
    EXPECT_EQ(s.search->iterationsDone(), 5);
}

struct BudgetCase {
    int iterationsPerStep;
    std::vector<int> iterationsAfterEachStep; // the last step finds the goal
};

class IterationCounting : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(IterationCounting, CountsFullBudgetsButNotTheGoalPop) {
    const BudgetCase c = GetParam();
    // Three expansions lead to the goal: the start, (11, 10) and (12, 10).
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 10));
    world->iterationsPerStep = c.iterationsPerStep;
    Search s(std::move(world));
    for (std::size_t i = 0; i < c.iterationsAfterEachStep.size(); ++i) {
        EXPECT_FALSE(s.search->isFound()) << "before step " << i;
        s.search->step();
        EXPECT_EQ(s.search->iterationsDone(), c.iterationsAfterEachStep[i]) << "step " << i;
        EXPECT_EQ(s.world->iterationsDone, c.iterationsAfterEachStep[i]) << "step " << i;
    }
    EXPECT_TRUE(s.search->isFound());
    EXPECT_EQ(routeMoves(s.record), (std::vector<int>{1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Budgets, IterationCounting,
                         ::testing::Values(BudgetCase{1, {1, 2, 3, 3}}, BudgetCase{2, {2, 3}},
                                           BudgetCase{3, {3, 3}}, BudgetCase{100, {3}}),
                         [](const ::testing::TestParamInfo<BudgetCase>& budget) {
                             return "Budget" + std::to_string(budget.param.iterationsPerStep);
                         });

TEST(AStarHeapIntegerNoClosed, StartOnTheGoalIsFoundAtTheFirstPop) {
    auto world = openWorld(cellIndex(40, 40), cellIndex(40, 40));
    Search s(std::move(world));
    s.search->step();
    EXPECT_TRUE(s.search->isFound());
    EXPECT_EQ(s.search->iterationsDone(), 0);
    EXPECT_EQ(s.record.routeLength, 0);
    EXPECT_EQ(s.record.routeStart, 2048);
    EXPECT_EQ(s.search->heapCount(), 0);
}

TEST(AStarHeapIntegerNoClosed, DeadEndEmptiesTheHeapAndKeepsTheOldRoute) {
    // A 3 x 3 room around the start; the goal sits in a pocket of its own.
    auto world = openWorld(cellIndex(11, 11), cellIndex(20, 20));
    world->fillTerrain(kWall);
    world->fillRect(10, 10, 13, 13, 0);
    world->fillRect(20, 20, 21, 21, 0);
    world->finishMap();
    world->presearchEnabled = 0;
    Search s(std::move(world));
    // What an earlier success left in the record.
    s.record.routeSteps[2047] = 5;
    s.record.start = cellIndex(1, 2);
    s.record.goal = cellIndex(3, 4);
    s.search->step();
    EXPECT_TRUE(s.search->isNoPath());
    EXPECT_FALSE(s.search->isFound());
    // The start, its eight neighbours and the start once more; the emptying pop counts.
    EXPECT_EQ(s.search->iterationsDone(), 10);
    EXPECT_EQ(s.search->heapCount(), 0);
    EXPECT_EQ(s.record.routeLength, 0);
    EXPECT_EQ(s.record.routeSteps[2047], 5);
    EXPECT_EQ(s.record.start, cellIndex(1, 2));
    EXPECT_EQ(s.record.goal, cellIndex(3, 4));
}

struct DirectionCase {
    std::uint8_t directionCount;
    int reachedNeighbours;
};

class DirectionCount : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionCount, TriesOnlyItsMovesInIndexOrder) {
    const DirectionCase c = GetParam();
    const CellIndex start = cellIndex(30, 30);
    auto world = openWorld(start, cellIndex(200, 180));
    world->directionCount = c.directionCount;
    world->iterationsPerStep = 1;
    Search s(std::move(world));
    s.search->step();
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

    s.world->iterationsPerStep = 65536;
    s.search->loadSettings();
    s.runToEnd();
    ASSERT_TRUE(s.search->isFound());
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (isReached(*s.search, static_cast<CellIndex>(cell))) {
            ASSERT_LT(arrivalDirection(*s.search, static_cast<CellIndex>(cell)), c.directionCount)
                << cell;
        }
    }
    for (int move : routeMoves(s.record)) {
        EXPECT_LT(move, c.directionCount);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, DirectionCount,
                         ::testing::Values(DirectionCase{4, 4}, DirectionCase{8, 8},
                                           // a count no command sets is taken as 8
                                           DirectionCase{255, 8}),
                         [](const ::testing::TestParamInfo<DirectionCase>& count) {
                             return "Count" + std::to_string(count.param.directionCount);
                         });

TEST(AStarHeapIntegerNoClosed, FullHeapOverwritesTheLastSlot) {
    auto world = testing_support::checkerboardWorld(cellIndex(128, 128), cellIndex(250, 249), 14);
    Search s(std::move(world));
    const auto iteration = findOverfullIteration(*s.search);
    ASSERT_GE(iteration.pushed.size(), 2u);
    EXPECT_EQ(iteration.heapCountAfter, kHeapCapacity);
    // The newest entry always gets in; each push after the first replaced an entry.
    EXPECT_TRUE(holds(iteration.heldAfter, iteration.pushed.back()));
    std::vector<CellIndex> lost;
    for (const auto* cells : {&iteration.heldBefore, &iteration.pushed}) {
        for (CellIndex cell : *cells) {
            if (!holds(iteration.heldAfter, cell)) {
                lost.push_back(cell);
            }
        }
    }
    EXPECT_EQ(lost.size(), iteration.pushed.size() - 1);
    // A lost cell stays reached and is never pushed again.
    for (int i = 0; i < 500 && !s.search->isNoPath() && !s.search->isFound(); ++i) {
        s.search->step();
        ASSERT_LE(s.search->heapCount(), kHeapCapacity);
        const std::vector<CellIndex> held = heapCells(*s.search);
        for (CellIndex cell : lost) {
            ASSERT_TRUE(isReached(*s.search, cell));
            ASSERT_FALSE(holds(held, cell)) << cell;
        }
    }
}

// ---- step frame, timing and the mended walks ----

TEST(AStarHeapIntegerNoClosed, TicksCoverStartSearchAndEachStepOnly) {
    ScriptedCounter counter;
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 10));
    world->iterationsPerStep = 1;
    Search s(std::move(world));
    EXPECT_EQ(s.search->ticks(), ScriptedCounter::kStep); // syncTerrain's time is discarded
    s.search->syncTerrain();
    EXPECT_EQ(s.search->ticks(), 2 * ScriptedCounter::kStep);
    s.search->startSearch(s.record);
    EXPECT_EQ(s.search->ticks(), ScriptedCounter::kStep);
    for (int i = 0; i < 4; ++i) {
        s.search->step();
        EXPECT_EQ(s.search->ticks(), (i + 2) * ScriptedCounter::kStep);
        EXPECT_EQ(s.world->elapsedTicks, (i + 2) * ScriptedCounter::kStep);
    }
    ASSERT_TRUE(s.search->isFound());
    s.world->elapsedTicks = -1;
    s.world->iterationsDone = -1;
    s.search->step();
    EXPECT_EQ(s.search->ticks(), 5 * ScriptedCounter::kStep);
    EXPECT_EQ(s.world->elapsedTicks, -1);
    EXPECT_EQ(s.world->iterationsDone, -1);
}

struct ShortCutCase {
    const char* name;
    bool goalInPocket;
    std::uint8_t presearch;
    bool startOnWall;
};

class ShortCut : public ::testing::TestWithParam<ShortCutCase> {};

TEST_P(ShortCut, EndsWithNoPathUntimed) {
    const ShortCutCase c = GetParam();
    ScriptedCounter counter;
    auto world = openWorld(cellIndex(10, 10), cellIndex(100, 100));
    if (c.goalInPocket) {
        world->outlineRect(90, 90, 110, 110, kWall);
    }
    if (c.startOnWall) {
        world->cells[world->start].terrain = kWall;
    }
    world->finishMap();
    world->presearchEnabled = c.presearch;
    world->elapsedTicks = -1;
    Search s(std::move(world));
    s.search->step();
    EXPECT_TRUE(s.search->isNoPath());
    EXPECT_EQ(s.search->iterationsDone(), 0);
    EXPECT_EQ(s.search->ticks(), ScriptedCounter::kStep);
    EXPECT_EQ(s.world->elapsedTicks, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortCut,
                         ::testing::Values(ShortCutCase{"DifferentAreas", true, 1, false},
                                           ShortCutCase{"StartOnWall", false, 0, true}),
                         CaseName{});

TEST(AStarHeapIntegerNoClosed, SyncTerrainKeepsTheSearchMarksAndStartSearchClearsThem) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(100, 10));
    world->iterationsPerStep = 1;
    Search s(std::move(world));
    s.search->step();
    const CellIndex right = cellIndex(11, 10);
    ASSERT_EQ(s.search->cellState(right), 16 | (1 << 5));
    s.world->cells[right].terrain = 3;
    s.search->syncTerrain();
    EXPECT_EQ(s.search->cellState(right), 3 | 16 | (1 << 5));
    s.search->startSearch(s.record);
    EXPECT_EQ(s.search->cellState(right), 3);
}

} // namespace
} // namespace wayscout
