// The workbench's searches as the comparison drives them: the path read back is the one the
// search found, also when it is too long for the route record (2048 moves or more), for each
// of the ways the search classes store arrival directions.
#include "compare/workbench_solver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "compare/exact_reference.h"
#include "world/world.h"

namespace wayscout::compare {
namespace {

// Rows of wall every fourth row, each open at alternate ends: one corridor winding from the
// top to the bottom, far longer than a route record holds.
std::unique_ptr<World> serpentineWorld() {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    for (int y = 4, turn = 0; y < 252; y += 4, ++turn) {
        world->fillRect(turn % 2 == 0 ? 1 : 3, y, turn % 2 == 0 ? 253 : 255, y + 1, kWall);
    }
    world->finishMap();
    world->iterationsPerStep = 65536;
    world->directionCount = 4;
    world->presearchEnabled = 0;
    return world;
}

template <class Search> class WorkbenchSolverTest : public ::testing::Test {};

// One class for each way of storing arrival directions (its own accessor, the node grid's,
// the state byte, back directions), and the one whose record is left holding a wrapped route.
using StorageShapes =
    ::testing::Types<AStarLinkedList, AStarHeap, AStarHeapIntegerNoClosed, BreadthFirstSearch>;
TYPED_TEST_SUITE(WorkbenchSolverTest, StorageShapes);

TYPED_TEST(WorkbenchSolverTest, ReadsBackPathsLongerThanTheRouteRecord) {
    const auto world = serpentineWorld();
    ExactReference reference(*world, {4, 1.4});
    WorkbenchSolver<TypeParam> solver(*world);
    std::vector<CellIndex> cells;
    for (const GridProblem problem : {GridProblem{cellIndex(2, 2), cellIndex(250, 250)},
                                      GridProblem{cellIndex(2, 2), cellIndex(10, 2)}}) {
        const auto least = reference.leastCost(problem.start, problem.goal);
        ASSERT_TRUE(least);
        solver.prepare(problem);
        ASSERT_TRUE(solver.search());
        solver.pathCells(cells);
        const auto length = reference.check(cells, problem.start, problem.goal).validLength();
        ASSERT_TRUE(length);
        EXPECT_EQ(length->moves(), least->moves());
    }
    EXPECT_GT(reference.leastCost(cellIndex(2, 2), cellIndex(250, 250))->moves(), 2 * 2048);
}

TEST(WorkbenchSolverNoPathTest, ReportsNoPathForAGoalWalledIn) {
    auto world = serpentineWorld();
    world->fillRect(104, 101, 107, 104, kWall);
    world->cells[cellIndex(105, 102)].terrain = 0;
    world->finishMap();
    WorkbenchSolver<AStarHeapInteger> solver(*world);
    solver.prepare({cellIndex(2, 2), cellIndex(105, 102)});
    EXPECT_FALSE(solver.search());
    EXPECT_TRUE(solver.instance().isNoPath());
}

} // namespace
} // namespace wayscout::compare
