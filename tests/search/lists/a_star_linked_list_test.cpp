// A* Linked List: the open list sorted by f with equal f served first in, first out, the
// closed chain and the two cost modes.
#include <gtest/gtest.h>

#include "float_a_star_test_support.h"
#include "search/lists/a_star_linked_list.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;

// With Manhattan distance and moves of cost 1, a move towards the goal keeps f at 6 and a move
// away raises it to 8. Order among the 6s therefore depends on arrival alone.
TEST(AStarLinkedList, EqualFIsExpandedFirstInFirstOut) {
    // 4 directions to a goal 3 right and 3 down: right and down of the start tie at f 6,
    // and so do the right and down children of the right one.
    auto world = openWorld(cellIndex(10, 10), cellIndex(13, 13));
    world->directionCount = 4;
    AiAgent route;
    auto search = std::make_unique<AStarLinkedList>(*world, route);
    // Each step here runs one iteration: the first closes the start, the second its right
    // neighbour.
    search->step();
    search->step();
    EXPECT_EQ(search->node(search->lastClosedNode()).cell, cellIndex(11, 10));
    search->step();
    // Down of the start came before the children of its right neighbour.
    EXPECT_EQ(search->node(search->lastClosedNode()).cell, cellIndex(10, 11));
    std::vector<CellIndex> order;
    // Follows next from the head. The size bound ends the walk, because the open list goes on past
    // these four nodes.
    for (std::uint16_t n = search->currentNode(); order.size() < 4; n = search->link(n).next) {
        order.push_back(search->node(n).cell);
    }
    // (12, 10) has g 2 and 4 still to go. (11, 11) keeps the place it got from the right
    // neighbour, since reaching it again from (10, 11) costs the same g 2. That leaves (10, 12) as
    // the one new f 6, and (10, 9), at 1 + 7, leads the 8s.
    EXPECT_EQ(order, (std::vector<CellIndex>{cellIndex(12, 10), cellIndex(11, 11),
                                             cellIndex(10, 12), cellIndex(10, 9)}));
    EXPECT_EQ(search->link(search->currentNode()).f, 6.0f);
    // The head's prev leads round to the tail, so the smallest and the largest f are one link
    // apart.
    EXPECT_EQ(search->link(search->link(search->currentNode()).prev).f, 8.0f);
}

TEST(AStarLinkedList, StrictlySmallerFBecomesTheHead) {
    auto world = diagonalWorld();
    // diagonalWorld runs the whole search in one step. A single iteration stops right after the
    // start is expanded, while all its children are still open.
    world->iterationsPerStep = 1;
    AiAgent route;
    auto search = std::make_unique<AStarLinkedList>(*world, route);
    search->step();
    // Down-right, at f 5.4, beat right and down at 6 although inserted after them.
    EXPECT_EQ(search->node(search->currentNode()).cell, cellIndex(11, 11));
    // Numbering begins with the start at 1; a last closed node of 0 means that nothing is closed
    // yet.
    EXPECT_EQ(search->lastClosedNode(), 1);
    EXPECT_EQ(search->closedCount(), 1);
    EXPECT_EQ(search->openCount(), 8);
}

// startF is the start's f before any step; g and f belong to the child that the start reaches in
// `direction`.
struct CostCase {
    const char* name;
    std::uint8_t costByTerrain;
    // With costs by terrain this number is itself the price of entering the cell, so the default
    // gives g 3.
    std::uint8_t childTerrain = 3;
    int direction;
    float startF;
    float g;
    float f;
};

class AStarLinkedListCosts : public ::testing::TestWithParam<CostCase> {};

// From (10, 10) towards (20, 10), diagonal factor 1.4, multiplier 16: the right child
// (direction 1) estimates 9, the down-right child (direction 5) 10, the start 10.
TEST_P(AStarLinkedListCosts, TerrainAddsItsBareValueAndScalesTheEstimate) {
    const CostCase c = GetParam();
    // The uniform cost stays at its default, 1.
    auto world = moveCostWorld(c.costByTerrain, 1.0f, 16.0f, c.direction, c.childTerrain);
    const CellIndex child = startChild(c.direction);
    AiAgent route;
    auto search = std::make_unique<AStarLinkedList>(*world, route);
    // The constructor has already seeded the start, so its f is readable before a step. The
    // estimate of 10 takes the diagonal factor: 10 x 1.4 = 14, and with the multiplier 14 x 16 =
    // 224.
    EXPECT_EQ(search->link(1).f, c.startF) << c.name;
    search->step();
    // children is indexed by direction, so the child's number is found without relying on the
    // order of creation.
    const std::uint16_t n = search->node(1).children[c.direction];
    EXPECT_EQ(search->node(n).cell, child) << c.name;
    EXPECT_EQ(search->node(n).g, c.g) << c.name;
    EXPECT_EQ(search->link(n).f, c.f) << c.name;
}

// At uniform cost 1 the child's estimate is added as it stands: 1 + 9 = 10 and 1.4 + 10 = 11.4. By
// terrain it is multiplied by 16, and for a diagonal move by 1.4 too: 3 + 9 x 16 = 147 and 3 + 10
// x 1.4 x 16 = 227. Terrain 0 removes only g, which leaves 144.
INSTANTIATE_TEST_SUITE_P(Cases, AStarLinkedListCosts,
                         ::testing::Values(CostCase{.name = "uniform straight",
                                                    .costByTerrain = 0,
                                                    .direction = 1,
                                                    .startF = 14.0f,
                                                    .g = 1.0f,
                                                    .f = 10.0f},
                                           CostCase{.name = "uniform diagonal",
                                                    .costByTerrain = 0,
                                                    .direction = 5,
                                                    .startF = 14.0f,
                                                    .g = 1.4f,
                                                    .f = 11.4f},
                                           CostCase{.name = "terrain straight",
                                                    .costByTerrain = 1,
                                                    .direction = 1,
                                                    .startF = 224.0f,
                                                    .g = 3.0f,
                                                    .f = 147.0f},
                                           CostCase{.name = "terrain diagonal",
                                                    .costByTerrain = 1,
                                                    .direction = 5,
                                                    .startF = 224.0f,
                                                    .g = 3.0f,
                                                    .f = 227.0f},
                                           CostCase{.name = "terrain 0 is free",
                                                    .costByTerrain = 1,
                                                    .childTerrain = 0,
                                                    .direction = 1,
                                                    .startF = 224.0f,
                                                    .g = 0.0f,
                                                    .f = 144.0f}),
                         CaseName{});

// A restart resets the counts and the visit marks but does not wipe the arrays behind them.
// Whether a record is current follows from nodeCount and the marks, not from what the record
// holds.
TEST(AStarLinkedList, StartSearchKeepsRecordsAndArrivalsButDropsMarks) {
    auto world = diagonalWorld();
    AiAgent route;
    auto search = std::make_unique<AStarLinkedList>(*world, route);
    search->step();
    search->startSearch(route);
    EXPECT_EQ(search->nodeCount(), 1);
    EXPECT_EQ(search->lastClosedNode(), 0);
    // The first run expands three cells on the diagonal, creating 8, 5 and 5 nodes after node 1.
    // The last five are 15 to 19, and the goal is the fourth of them.
    EXPECT_EQ(search->node(18).cell, cellIndex(13, 13)); // filled again only when created
    EXPECT_EQ(search->visitState(cellIndex(13, 13)), kListUnvisited);
    EXPECT_EQ(search->visitState(cellIndex(0, 0)), kListImpassable);
    EXPECT_EQ(search->arrivalDirection(cellIndex(13, 13)), 5);
    // 8 lies outside the directions 0 to 7 and stands for the start, which no move led to.
    EXPECT_EQ(search->arrivalDirection(cellIndex(10, 10)), 8);
    search->step();
    // The second run finds the three down-right moves again, undisturbed by the old records and
    // arrivals.
    EXPECT_EQ(routeMoves(route), (std::vector<int>{5, 5, 5}));
}

} // namespace
} // namespace wayscout
