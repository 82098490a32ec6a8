// A* Complete: a cheaper path to an open cell changes nothing, and the one cost rule with
// step lengths. Re-opening is pinned with the report in its view's tests.
#include <gtest/gtest.h>

#include <string>

#include "float_a_star_test_support.h"
#include "search/lists/a_star_complete.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

using testing::moveCostWorld;
using testing::openWorld;
using testing::startChild;

TEST(AStarComplete, ACheaperPathToAnOpenCellChangesNothing) {
    // (11, 9) is reached diagonally from the start at g 1.4, f 21.4. With the uniform cost
    // lowered to 0.5, expanding (11, 10) reaches it at g 0.5, f 20.5; it is still open, so
    // it keeps its g, f and parent.
    auto world = openWorld(cellIndex(10, 10), cellIndex(30, 10));
    world->diagonalCost = kDiagonalCost14;
    world->uniformCost = 1.0f;
    AiAgent route;
    auto search = std::make_unique<AStarComplete>(*world, route);
    search->step();
    const std::uint16_t n = search->nodeIndex(cellIndex(11, 9));
    const float g = search->node(n).g;
    const float f = search->link(n).f;
    world->uniformCost = 0.5f;
    search->loadSettings();
    search->step();
    ASSERT_EQ(search->visitState(cellIndex(11, 9)), kListOpen);
    EXPECT_EQ(search->node(n).g, g);
    EXPECT_EQ(search->link(n).f, f);
    EXPECT_EQ(search->node(n).parent, 1);
    EXPECT_EQ(search->reopenedCount(), 0);
}

struct CostCase {
    const char* name;
    std::uint8_t costByTerrain;
    float uniformCost;
    std::uint8_t childTerrain;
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
    EXPECT_EQ(search->link(1).f, c.startF) << c.name;
    search->step();
    const std::uint16_t n = search->nodeIndex(child);
    EXPECT_EQ(search->node(1).children[c.direction], n) << c.name;
    EXPECT_EQ(search->node(n).g, c.g) << c.name;
    EXPECT_EQ(search->link(n).f, c.f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AStarCompleteCosts,
    ::testing::Values(CostCase{"uniform straight", 0, 1.0f, 3, 1, 10.0f, 1.0f, 10.0f},
                      CostCase{"uniform diagonal", 0, 1.0f, 3, 5, 10.0f, 1.4f, 11.4f},
                      CostCase{"half uniform diagonal", 0, 0.5f, 3, 5, 10.0f, 0.7f, 10.7f},
                      CostCase{"terrain straight", 1, 1.0f, 3, 1, 160.0f, 48.0f, 57.0f},
                      CostCase{"terrain diagonal", 1, 1.0f, 3, 5, 160.0f, 67.2f, 77.2f},
                      CostCase{"terrain 0 is free", 1, 1.0f, 0, 1, 160.0f, 0.0f, 9.0f}),
    CaseName{});

} // namespace
} // namespace wayscout
