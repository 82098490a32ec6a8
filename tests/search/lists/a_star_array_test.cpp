// A* Array: best child first with the highest direction winning a tie, the full scan with
// the earliest insertion winning a tie, the 2^20 sentinel and the cost modes.
#include <gtest/gtest.h>

#include "float_a_star_test_support.h"
#include "search/lists/a_star_array.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;

TEST(AStarArray, EqualChildrenGoToTheHighestDirection) {
    // 4 directions to a goal 3 right and 3 down: right and down children tie with their
    // parent, and down (direction 2) beats right (direction 1) every time.
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 13));
    // Every useful move keeps f at 6: it adds 1 to g and takes 1 from h. After three moves down
    // the goal's row is reached; going down again would give 4 + 4 = 8, while right still gives 6,
    // so the route turns.
    world->directionCount = 4;
    world->iterationsPerStep = 65536;
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(routeMoves(route), (std::vector<int>{2, 2, 2, 1, 1, 1}));
    // Six moves and the expansion of the goal itself make seven iterations.
    EXPECT_EQ(search->iterationsDone(), 7);
}

TEST(AStarArray, FullScanTakesTheEarliestOfEqualOpenNodes) {
    // A wall right below the start: no child of the start is as good as the start, and the
    // scan takes up (inserted first) before right and left, all three at f 4.
    auto world = openWorld(cellIndex(10, 10), cellIndex(10, 12));
    world->cells[cellIndex(10, 11)].terrain = kWall;
    world->directionCount = 4;
    // One iteration per step lets the test look at the search right after the start has been
    // expanded.
    world->iterationsPerStep = 1;
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    // At the end of a step, currentNode is already the node chosen for the next one. It stays in
    // the open array until it is expanded, so the count below is 3 and not 2.
    EXPECT_EQ(search->node(search->currentNode()).cell, cellIndex(10, 9));
    EXPECT_EQ(search->openListCount(), 3);
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    // Up leads nowhere better, and the next scan takes right, inserted before left.
    EXPECT_EQ(routeMoves(route), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(search->visitState(cellIndex(10, 9)), AStarArray::kClosed);
    EXPECT_EQ(search->visitState(cellIndex(9, 10)), AStarArray::kOpen);
    // The six are the start, up, right, the two cells below right, and the goal. Up is closed
    // because it was expanded in vain; left has the same f of 4 but its turn never came.
    EXPECT_EQ(search->iterationsDone(), 6);
}

TEST(AStarArray, OpenArrayShiftsDownWhenANodeLeaves) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(10, 12));
    world->cells[cellIndex(10, 11)].terrain = kWall;
    world->directionCount = 4;
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step(); // start closed: up, right, left remain
    search->step(); // up closed: its three children are appended
    // The wall gets no node, so up, right and left are nodes 2, 3 and 4, and the children of up
    // are 5, 6 and 7. When node 2 leaves, the rest move down one position and keep their insertion
    // order, which the tie rule of the full scan depends on.
    const std::uint16_t expected[] = {3, 4, 5, 6, 7};
    ASSERT_EQ(search->openListCount(), 5);
    for (std::uint16_t p = 1; p <= 5; ++p) {
        const std::uint16_t n = search->openListEntry(p);
        EXPECT_EQ(n, expected[p - 1]) << p;
        // Each node also records its own position, so a shift has to update openPos along with the
        // array: node 3 goes from position 2 to 1.
        EXPECT_EQ(search->node(n).openPos, p) << p;
    }
}

// The move cost settings and the expected record of one child of the start. Cases leave out
// uniformCost or childTerrain when 1 and 3 will do; designated initializers must follow the order
// of the fields.
struct CostCase {
    const char* name;
    std::uint8_t costByTerrain;
    float uniformCost = 1.0f;
    float medianTerrainCost;
    std::uint8_t childTerrain = 3;
    int direction;
    float g;
    float h;
    float f;
};

class AStarArrayCosts : public ::testing::TestWithParam<CostCase> {};

// From (10, 10) towards (20, 10): the right child (direction 1) estimates 9, the
// down-right child (direction 5) 10; the diagonal factor is 1.4.
TEST_P(AStarArrayCosts, ChildOfTheStartCarriesTheMoveCost) {
    const CostCase c = GetParam();
    auto world = moveCostWorld(c.costByTerrain, c.uniformCost, c.medianTerrainCost, c.direction,
                               c.childTerrain);
    const CellIndex child = startChild(c.direction);
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    // The child is reached through the start's slot for that direction, so the link from parent to
    // child is checked together with the record.
    const ArrayNode& node = search->node(search->node(1).children[c.direction]);
    EXPECT_EQ(node.cell, child) << c.name;
    // These comparisons are exact, without a tolerance, so a change in the order of the float
    // multiplications could break them.
    EXPECT_EQ(node.g, c.g) << c.name;
    EXPECT_EQ(node.h, c.h) << c.name;
    EXPECT_EQ(node.f, c.f) << c.name;
}

// By terrain, a move costs terrain times multiplier times step length: 3 * 16 = 48 straight and 48
// * 1.4 = 67.2 diagonally. The uniform cost of 1 is not added to that. The estimate is never
// scaled, so f is 48 + 9 = 57 and 67.2 + 10 = 77.2. When the move is free, f is the estimate
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, AStarArrayCosts,
                         ::testing::Values(CostCase{.name = "uniform straight",
                                                    .costByTerrain = 0,
                                                    .medianTerrainCost = 1.0f,
                                                    .direction = 1,
                                                    .g = 1.0f,
                                                    .h = 9.0f,
                                                    .f = 10.0f},
                                           CostCase{.name = "uniform diagonal",
                                                    .costByTerrain = 0,
                                                    .medianTerrainCost = 1.0f,
                                                    .direction = 5,
                                                    .g = 1.4f,
                                                    .h = 10.0f,
                                                    .f = 11.4f},
                                           CostCase{.name = "uniform zero",
                                                    .costByTerrain = 0,
                                                    .uniformCost = 0.0f,
                                                    .medianTerrainCost = 1.0f,
                                                    .direction = 5,
                                                    .g = 0.0f,
                                                    .h = 10.0f,
                                                    .f = 10.0f},
                                           CostCase{.name = "terrain straight",
                                                    .costByTerrain = 1,
                                                    .medianTerrainCost = 16.0f,
                                                    .direction = 1,
                                                    .g = 48.0f,
                                                    .h = 9.0f,
                                                    .f = 57.0f},
                                           CostCase{.name = "terrain diagonal",
                                                    .costByTerrain = 1,
                                                    .medianTerrainCost = 16.0f,
                                                    .direction = 5,
                                                    .g = 67.2f,
                                                    .h = 10.0f,
                                                    .f = 77.2f},
                                           CostCase{.name = "terrain 0 is free",
                                                    .costByTerrain = 1,
                                                    .medianTerrainCost = 16.0f,
                                                    .childTerrain = 0,
                                                    .direction = 1,
                                                    .g = 0.0f,
                                                    .h = 9.0f,
                                                    .f = 9.0f}),
                         CaseName{});

TEST(AStarArray, StartSearchClearsEveryRecordOfTheLastSearch) {
    auto world = diagonalWorld();
    AiAgent route;
    auto search = std::make_unique<AStarArray>(*world, route);
    search->step();
    // The start and its eight neighbours make 9 nodes, and each of the three diagonal moves that
    // follow adds five new cells: 9 + 3 * 5 = 24.
    ASSERT_EQ(search->nodeCount(), 24);
    // Neither the settings nor the terrain have changed, so startSearch alone is enough to begin
    // again.
    search->startSearch(route);
    EXPECT_EQ(search->nodeCount(), 1);
    // Node 0 is no real node: it carries the sentinel of 2^20 and is not flagged open.
    EXPECT_EQ(search->node(0).f, 1048576.0f);
    EXPECT_EQ(search->node(0).isOpen, 0);
    EXPECT_EQ(search->node(1).children[5], 0);
    EXPECT_EQ(search->node(18).cell, 0);
    // Node 18 was in use in the last search. A cleared record has isOpen at 1, so the flag means
    // nothing for an index above nodeCount.
    EXPECT_EQ(search->node(18).isOpen, 1);
    EXPECT_EQ(search->openListEntry(2), 0);
    EXPECT_EQ(search->visitState(cellIndex(11, 11)), AStarArray::kUnvisited);
    EXPECT_EQ(search->arrivalDirection(cellIndex(11, 11)), 5); // kept from the last search
    // The arrival directions left over from the last search do not disturb the new one, which
    // finds the same route.
    search->step();
    EXPECT_EQ(routeMoves(route), (std::vector<int>{5, 5, 5}));
}

} // namespace
} // namespace wayscout
