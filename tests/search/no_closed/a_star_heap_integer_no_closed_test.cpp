/*
 * Checks the whole-number move costs that the heap search loads and what becomes of cells when its
 * heap is full. The cost cases put their settings into a world, hand it to a Search and read the
 * eight costs without taking a step. The heap test runs a search up to an iteration that pushes
 * more than fits, and compares the cells held before and after it. It then steps the same search
 * further to see that the cells lost there stay out of the heap.
 */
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
    // 0 prices moves by uniform and 1 by median; the value that is not selected has no effect on
    // the expected costs.
    std::uint8_t costByTerrain = 0;
    float uniform;
    float median = 1.0f;
    float diagonal;
    std::uint8_t directionCount = 8;
    // Expected for directions 0 to 3; diagonalCost is expected for 4 to 7.
    int straight;
    int diagonalCost;
};

class MoveCosts : public ::testing::TestWithParam<CostCase> {};

// The fraction is cut, not rounded: 8 x 1.4 = 11.2 gives 11 and 16 x 1.4 = 22.4 gives 22. The type
// of the product matters too: 5 x 1.4 in float would round up to 7, while in double it stays just
// below and is cut to 6.
TEST_P(MoveCosts, AreTruncatedFromTheDoubleProduct) {
    const CostCase c = GetParam();
    auto world =
        openWorld(cellIndex(10, 10), cellIndex(20, 10), {.iterationsPerStep = kWholeSearch});
    // The settings have to be complete before the world is handed over. The costs are loaded from
    // it while the search is being built, and after the move this pointer is null.
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniform;
    world->medianTerrainCost = c.median;
    world->diagonalCost = c.diagonal;
    world->directionCount = c.directionCount;
    Search s(std::move(world));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(s.search->moveCost(j), c.straight) << j;
    }
    // Checked in every case, including the one with four directions, where the search makes no
    // diagonal moves.
    for (int j = 4; j < 8; ++j) {
        EXPECT_EQ(s.search->moveCost(j), c.diagonalCost) << j;
    }
}

// At uniform 1 a diagonal move costs no more than a straight one, since 1.4 is cut to 1. From
// uniform 0.5 down all moves are free: 0.5 and 0.7 both become 0, where rounding would have made
// the diagonal 1.
INSTANTIATE_TEST_SUITE_P(Settings, MoveCosts,
                         ::testing::Values(CostCase{.name = "uniform 1",
                                                    .uniform = 1.0f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 1,
                                                    .diagonalCost = 1},
                                           CostCase{.name = "uniform 16",
                                                    .uniform = 16.0f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 16,
                                                    .diagonalCost = 22},
                                           CostCase{.name = "terrain median 8",
                                                    .costByTerrain = 1,
                                                    .uniform = 16.0f,
                                                    .median = 8.0f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 8,
                                                    .diagonalCost = 11},
                                           CostCase{.name = "uniform half",
                                                    .uniform = 0.5f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 0,
                                                    .diagonalCost = 0},
                                           CostCase{.name = "uniform quarter",
                                                    .uniform = 0.25f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 0,
                                                    .diagonalCost = 0},
                                           CostCase{.name = "uniform eighth",
                                                    .uniform = 0.125f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 0,
                                                    .diagonalCost = 0},
                                           CostCase{.name = "uniform 0",
                                                    .uniform = 0.0f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 0,
                                                    .diagonalCost = 0},
                                           // 5 x 1.39999997615814 is just below 7 in double.
                                           CostCase{.name = "uniform 5 diagonal just below 7",
                                                    .uniform = 5.0f,
                                                    .diagonal = kDiagonalCost14,
                                                    .straight = 5,
                                                    .diagonalCost = 6},
                                           // The diagonal costs are loaded with 4 directions too.
                                           CostCase{.name = "uniform 16 four directions",
                                                    .uniform = 16.0f,
                                                    .diagonal = kDiagonalCost14,
                                                    .directionCount = 4,
                                                    .straight = 16,
                                                    .diagonalCost = 22}),
                         CaseName{});

// An expansion takes one entry out and may push several. In a full heap the first push fills the
// freed slot and each later one replaces the entry in the last slot, so cells are lost while the
// count stays at the capacity.
TEST(AStarHeapIntegerNoClosed, FullHeapOverwritesTheLastSlot) {
    auto world = checkerboardWorld(cellIndex(128, 128), cellIndex(250, 249), 14);
    Search s(std::move(world));
    const auto iteration = findOverfullIteration(*s.search);
    // An entry is overwritten only from the second push on. The check has to be an ASSERT, because
    // pushed.back() below needs a vector that is not empty.
    ASSERT_GE(iteration.pushed.size(), 2u);
    EXPECT_EQ(iteration.heapCountAfter, kHeapCapacity);
    // The newest entry always gets in; each push after the first replaced an entry.
    EXPECT_TRUE(holds(iteration.heldAfter, iteration.pushed.back()));
    std::vector<CellIndex> lost;
    // Both lists are searched, since the replaced entry may be an old one or one pushed earlier in
    // the same iteration.
    for (const auto* cells : {&iteration.heldBefore, &iteration.pushed}) {
        for (CellIndex cell : *cells) {
            if (!holds(iteration.heldAfter, cell)) {
                lost.push_back(cell);
            }
        }
    }
    // Three pushes, for example, must cost exactly two cells.
    EXPECT_EQ(lost.size(), iteration.pushed.size() - 1);
    // A lost cell stays reached and is never pushed again.
    for (int i = 0; i < 500 && !s.search->isNoPath() && !s.search->isFound(); ++i) {
        s.search->step();
        ASSERT_LE(s.search->heapCount(), kHeapCapacity);
        // Taken anew after each step, because stepping changes what the heap holds.
        const std::vector<CellIndex> held = heapCells(*s.search);
        for (CellIndex cell : lost) {
            // The reached mark is what keeps the cell out: a neighbour expanded later passes over
            // it. As it is never taken from the heap, it is never expanded either, and the cells
            // behind it can be found only by way of others.
            ASSERT_TRUE(isReached(*s.search, cell));
            ASSERT_FALSE(holds(held, cell)) << cell;
        }
    }
}

} // namespace
} // namespace wayscout
