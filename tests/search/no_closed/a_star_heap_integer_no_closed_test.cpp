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

using namespace no_closed_test;
using namespace test_kit;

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
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(20, 10), {.iterationsPerStep = kWholeSearch});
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

TEST(AStarHeapIntegerNoClosed, FullHeapOverwritesTheLastSlot) {
    auto world = checkerboardWorld(cellIndex(128, 128), cellIndex(250, 249), 14);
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

} // namespace
} // namespace wayscout
