/*
 * Checks where the development search departs from the integer heap search without closed state
 * and where the two must agree. Costs are written to the world, and a search takes them up when it
 * is constructed or when loadSettings is called; the tests then read back move costs, heap slots
 * and the route. Two of the tests run both searches over one shared world, so the map and costs
 * are the same for both.
 */
#include "search/no_closed/development_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "no_closed_heap_test_support.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using namespace no_closed_test;
using namespace test_kit;

TEST(DevelopmentSearch, LoadsDiagonalCostsOnlyWithEightDirections) {
    struct Setting {
        std::uint8_t directionCount;
        float uniform;
        int straight;
        int developmentDiagonal;
        int heapIntegerDiagonal;
    };
    // The order of the rows matters, because the same two searches go through all three. Uniform
    // cost 16 with 8 directions gives a diagonal cost of 22. At 4 directions and cost 2 the
    // development search still holds that 22, while the other search recomputes and gets 2. Back
    // at 8 directions both get 2, the product being cut to a whole number.
    const std::vector<Setting> settings{{.directionCount = 8,
                                         .uniform = 16.0f,
                                         .straight = 16,
                                         .developmentDiagonal = 22,
                                         .heapIntegerDiagonal = 22},
                                        {.directionCount = 4,
                                         .uniform = 2.0f,
                                         .straight = 2,
                                         .developmentDiagonal = 22,
                                         .heapIntegerDiagonal = 2},
                                        {.directionCount = 8,
                                         .uniform = 2.0f,
                                         .straight = 2,
                                         .developmentDiagonal = 2,
                                         .heapIntegerDiagonal = 2}};
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(20, 20), {.iterationsPerStep = kWholeSearch});
    world->diagonalCost = kDiagonalCost14;
    AiAgent record;
    DevelopmentSearch development(*world, record);
    AStarHeapIntegerNoClosed heapInteger(*world, record);
    for (const Setting& s : settings) {
        world->directionCount = s.directionCount;
        world->uniformCost = s.uniform;
        development.loadSettings();
        heapInteger.loadSettings();
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(development.moveCost(j), s.straight);
            EXPECT_EQ(heapInteger.moveCost(j), s.straight);
        }
        for (int j = 4; j < 8; ++j) {
            EXPECT_EQ(development.moveCost(j), s.developmentDiagonal) << int{s.directionCount};
            EXPECT_EQ(heapInteger.moveCost(j), s.heapIntegerDiagonal) << int{s.directionCount};
        }
    }
}

// With 4 directions nothing loads the diagonal costs, and a new search has no earlier values to
// keep, so moves 4 to 7 cost 0 despite uniform cost 16.
TEST(DevelopmentSearch, DiagonalCostsStartAtZeroWhenCreatedWithFourDirections) {
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(20, 20), {.iterationsPerStep = kWholeSearch});
    world->directionCount = 4;
    world->uniformCost = 16.0f;
    AiAgent record;
    DevelopmentSearch search(*world, record);
    for (int j = 4; j < 8; ++j) {
        EXPECT_EQ(search.moveCost(j), 0);
    }
    // The start entry is scaled by the diagonal cost.
    EXPECT_EQ(search.heapSlot(1).f, 0);
}

TEST(DevelopmentSearch, FullHeapDropsNewcomers) {
    auto world = checkerboardWorld(cellIndex(128, 128), cellIndex(250, 249), 14);
    AiAgent record;
    DevelopmentSearch search(*world, record);
    const auto iteration = findOverfullIteration(search);
    // The helper returns an empty result when it finds no such iteration, so this must stop the
    // test before front() and begin() + 1 are used below.
    ASSERT_GE(iteration.pushed.size(), 2u);
    EXPECT_EQ(iteration.heapCountAfter, kHeapCapacity);
    for (CellIndex cell : iteration.heldBefore) {
        EXPECT_TRUE(holds(iteration.heldAfter, cell)) << cell;
    }
    // The pop frees exactly one slot. The first new cell in direction order takes it, and the
    // later ones find the heap full again.
    EXPECT_TRUE(holds(iteration.heldAfter, iteration.pushed.front()));
    const std::vector<CellIndex> dropped(iteration.pushed.begin() + 1, iteration.pushed.end());
    // A dropped cell stays reached and is never pushed again.
    for (int i = 0; i < 500 && !search.isFound() && !search.isNoPath(); ++i) {
        const std::vector<CellIndex> held = heapCells(search);
        for (CellIndex cell : dropped) {
            ASSERT_TRUE(isReached(search, cell));
            ASSERT_FALSE(holds(held, cell)) << cell;
        }
        search.step();
    }
}

TEST(DevelopmentSearch, SearchesLikeTheHeapIntegerSearchWhateverTheDistanceMethod) {
    auto world =
        openWorld(cellIndex(20, 40), cellIndex(60, 30), {.iterationsPerStep = kWholeSearch});
    world->fillRect(40, 10, 42, 60, kWall);
    world->finishMap();
    world->diagonalCost = kDiagonalCost14;
    world->uniformCost = 16.0f;
    AiAgent heapIntegerRecord;
    AStarHeapIntegerNoClosed heapInteger(*world, heapIntegerRecord);
    // Set after the first search is constructed and before the second, so the development search
    // is created under a different distance method and must still give the same result.
    world->distanceMethod = DistanceMethod::kPythagoras;
    AiAgent developmentRecord;
    DevelopmentSearch development(*world, developmentRecord);
    heapInteger.step();
    development.step();
    ASSERT_TRUE(heapInteger.isFound());
    ASSERT_TRUE(development.isFound());
    EXPECT_EQ(routeMoves(developmentRecord), routeMoves(heapIntegerRecord));
    EXPECT_GT(developmentRecord.routeLength, 40);
    EXPECT_EQ(development.iterationsDone(), heapInteger.iterationsDone());
    ASSERT_EQ(development.heapCount(), heapInteger.heapCount());
    // Comparing slot by slot, and not as sets, also proves that both searches pushed and popped in
    // the same order.
    for (int slot = 1; slot <= development.heapCount(); ++slot) {
        EXPECT_EQ(development.heapSlot(slot).cell, heapInteger.heapSlot(slot).cell) << slot;
        EXPECT_EQ(development.heapSlot(slot).f, heapInteger.heapSlot(slot).f) << slot;
    }
}

} // namespace
} // namespace wayscout
