#include "search/no_closed/development_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "no_closed_heap_test_support.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using testing_support::findOverfullIteration;
using testing_support::heapCells;
using testing_support::holds;
using testing_support::isReached;
using testing_support::openWorld;
using testing_support::routeMoves;

using Factory = std::function<std::unique_ptr<NoClosedHeapSearch>(World&, AiAgent&)>;

const Factory kDevelopment = [](World& world, AiAgent& record) {
    return std::make_unique<DevelopmentSearch>(world, record);
};
const Factory kHeapIntegerNoClosed = [](World& world, AiAgent& record) {
    return std::make_unique<AStarHeapIntegerNoClosed>(world, record);
};

struct OptionCase {
    const char* name;
    Factory make;
    std::uint8_t distanceMethodApplies;
};

class DeclaredOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(DeclaredOptions, EnableTheClassesMenuGroups) {
    const OptionCase& c = GetParam();
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
    AiAgent record;
    auto search = c.make(*world, record);
    EXPECT_EQ(world->uniformCostApplies, 1);
    EXPECT_EQ(world->terrainCostApplies, 1);
    EXPECT_EQ(world->distanceMethodApplies, c.distanceMethodApplies);
    EXPECT_EQ(world->directionsApply, 1);
}

INSTANTIATE_TEST_SUITE_P(Classes, DeclaredOptions,
                         ::testing::Values(OptionCase{"Development", kDevelopment, 1},
                                           OptionCase{"HeapIntegerNoClosed", kHeapIntegerNoClosed,
                                                      0}),
                         CaseName{});

TEST(DevelopmentSearch, LoadsDiagonalCostsOnlyWithEightDirections) {
    struct Setting {
        std::uint8_t directionCount;
        float uniform;
        int straight;
        int developmentDiagonal;
        int heapIntegerDiagonal;
    };
    const std::vector<Setting> settings{
        {8, 16.0f, 16, 22, 22}, {4, 2.0f, 2, 22, 2}, {8, 2.0f, 2, 2, 2}};
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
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

TEST(DevelopmentSearch, DiagonalCostsStartAtZeroWhenCreatedWithFourDirections) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(20, 20));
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
    auto world = testing_support::checkerboardWorld(cellIndex(128, 128), cellIndex(250, 249), 14);
    AiAgent record;
    DevelopmentSearch search(*world, record);
    const auto iteration = findOverfullIteration(search);
    ASSERT_GE(iteration.pushed.size(), 2u);
    EXPECT_EQ(iteration.heapCountAfter, kHeapCapacity);
    for (CellIndex cell : iteration.heldBefore) {
        EXPECT_TRUE(holds(iteration.heldAfter, cell)) << cell;
    }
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
    auto world = openWorld(cellIndex(20, 40), cellIndex(60, 30));
    world->fillRect(40, 10, 42, 60, kWall);
    world->finishMap();
    world->diagonalCost = kDiagonalCost14;
    world->uniformCost = 16.0f;
    AiAgent heapIntegerRecord;
    AStarHeapIntegerNoClosed heapInteger(*world, heapIntegerRecord);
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
    for (int slot = 1; slot <= development.heapCount(); ++slot) {
        EXPECT_EQ(development.heapSlot(slot).cell, heapInteger.heapSlot(slot).cell) << slot;
        EXPECT_EQ(development.heapSlot(slot).f, heapInteger.heapSlot(slot).f) << slot;
    }
}

} // namespace
} // namespace wayscout
