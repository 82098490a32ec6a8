// A* Complete: a cheaper path to an open cell changes nothing, and the one cost rule with
// step lengths. Re-opening is pinned with the report in its view's tests.
#include <gtest/gtest.h>

#include <string>

#include "float_a_star_test_support.h"
#include "search/lists/a_star_complete.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using namespace lists_test;
using namespace test_kit;

TEST(AStarComplete, ACheaperPathToAnOpenCellChangesNothing) {
    // (11, 9) is reached diagonally from the start at g 1.4, f 21.4. With the uniform cost
    // lowered to 0.5, expanding (11, 10) reaches it at g 0.5, f 20.5; it is still open, so
    // it keeps its g, f and parent.
    auto world = openWorld(cellIndex(10, 10), cellIndex(30, 10));
    world->diagonalCost = kDiagonalCost14;
    world->uniformCost = 1.0f;
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    // This expands the start, which gives (11, 9) its record. The straight neighbour (11, 10) has
    // f 1 + 19 = 20, less than 21.4, and so is the next to be expanded.
    search->step();
    // One index serves both tables: g and the parent are in the node, f is in the link. The values
    // are saved here, before the second expansion, so that the checks below compare against what
    // the first one wrote.
    const std::uint16_t n = search->nodeIndex(cellIndex(11, 9));
    const float g = search->node(n).g;
    const float f = search->link(n).f;
    world->uniformCost = 0.5f;
    // The search works with settings it has loaded, so a cost changed in the world between steps
    // has to be loaded again; the open nodes and their values are kept.
    search->loadSettings();
    search->step();
    // The cell must still be open here, because the rule under test is the one for open cells. A
    // closed cell could be re-opened instead, which the count of 0 below rules out.
    ASSERT_EQ(search->visitState(cellIndex(11, 9)), kListOpen);
    EXPECT_EQ(search->node(n).g, g);
    EXPECT_EQ(search->link(n).f, f);
    // Parent 1 is the start, so a route through this cell would still use the diagonal move.
    EXPECT_EQ(search->node(n).parent, 1);
    EXPECT_EQ(search->reopenedCount(), 0);
}

// The cost settings with the expected f of the start and the expected g and f of one child. The
// multiplier is no field because the test passes 16 for every case.
struct CostCase {
    const char* name;
    std::uint8_t costByTerrain;
    float uniformCost = 1.0f;
    std::uint8_t childTerrain = 3;
    int direction;
    float startF;
    float g;
    float f;
};

class AStarCompleteCosts : public ::testing::TestWithParam<CostCase> {};

// From (10, 10) towards (20, 10), diagonal factor 1.4, multiplier 16: the right child
// (direction 1) estimates 9, the down-right child (direction 5) 10, the start 10.
TEST_P(AStarCompleteCosts, MovesCostTheirStepLengthTimesUniformOrTerrainCost) {
    const CostCase c = GetParam();
    auto world = moveCostWorld(c.costByTerrain, c.uniformCost, 16.0f, c.direction, c.childTerrain);
    const CellIndex child = startChild(c.direction);
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    // This is read before any step, so it checks the value the constructor seeded. The start's f
    // is its estimate of 10, and 10 * 16 = 160 when costs go by terrain.
    EXPECT_EQ(search->link(1).f, c.startF) << c.name;
    search->step();
    const std::uint16_t n = search->nodeIndex(child);
    // The same child is found in two ways, by its cell and through the start's slot for the
    // direction, and both must lead to one index.
    EXPECT_EQ(search->node(1).children[c.direction], n) << c.name;
    EXPECT_EQ(search->node(n).g, c.g) << c.name;
    EXPECT_EQ(search->link(n).f, c.f) << c.name;
}

// A uniform move costs the uniform cost times the step length, so 0.5 * 1.4 = 0.7 and f = 0.7 + 10
// = 10.7. By terrain it is 3 * 16 * 1.4 = 67.2 and f = 77.2. The multiplier enters the start's f
// but not the child's estimate: the straight terrain case gives 48 + 9 = 57, not 48 + 144. Terrain
// 0 makes the move free and leaves f = 9, far below the 160 of the start.
INSTANTIATE_TEST_SUITE_P(Cases, AStarCompleteCosts,
                         ::testing::Values(CostCase{.name = "uniform straight",
                                                    .costByTerrain = 0,
                                                    .direction = 1,
                                                    .startF = 10.0f,
                                                    .g = 1.0f,
                                                    .f = 10.0f},
                                           CostCase{.name = "uniform diagonal",
                                                    .costByTerrain = 0,
                                                    .direction = 5,
                                                    .startF = 10.0f,
                                                    .g = 1.4f,
                                                    .f = 11.4f},
                                           CostCase{.name = "half uniform diagonal",
                                                    .costByTerrain = 0,
                                                    .uniformCost = 0.5f,
                                                    .direction = 5,
                                                    .startF = 10.0f,
                                                    .g = 0.7f,
                                                    .f = 10.7f},
                                           CostCase{.name = "terrain straight",
                                                    .costByTerrain = 1,
                                                    .direction = 1,
                                                    .startF = 160.0f,
                                                    .g = 48.0f,
                                                    .f = 57.0f},
                                           CostCase{.name = "terrain diagonal",
                                                    .costByTerrain = 1,
                                                    .direction = 5,
                                                    .startF = 160.0f,
                                                    .g = 67.2f,
                                                    .f = 77.2f},
                                           CostCase{.name = "terrain 0 is free",
                                                    .costByTerrain = 1,
                                                    .childTerrain = 0,
                                                    .direction = 1,
                                                    .startF = 160.0f,
                                                    .g = 0.0f,
                                                    .f = 9.0f}),
                         CaseName{});

} // namespace
} // namespace wayscout
