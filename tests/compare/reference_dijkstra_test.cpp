// The exact reference on hand-built maps whose least costs are known, and the two in-process
// peers (textbook A*, Boost Graph's astar_search) against it on generated maps: each must
// find a valid path of exactly the least cost, or no path exactly where there is none.
#include "compare/reference_dijkstra.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "compare/peers/boost_a_star_peer.h"
#include "compare/peers/tuned_boost_a_star_peer.h"
#include "compare/textbook_a_star.h"
#include "tests/case_name.h"
#include "world/map_generators.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout::compare {
namespace {

std::unique_ptr<World> openWorld() {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    world->finishMap();
    return world;
}

double leastCostOf(const World& world, MoveModel model, GridProblem problem) {
    const ComparisonGrid grid(world);
    ReferenceDijkstra reference(grid, model);
    const auto least = reference.leastCost(problem);
    return least ? least->cost(model.diagonalCost) : -1.0;
}

TEST(ReferenceDijkstraTest, FindsTheLeastCostOnOpenGround) {
    const auto world = openWorld();
    const GridProblem problem{cellIndex(10, 10), cellIndex(17, 13)};
    EXPECT_DOUBLE_EQ(leastCostOf(*world, {4, 1.4}, problem), 10.0);
    EXPECT_DOUBLE_EQ(leastCostOf(*world, {8, 1.4}, problem), 4.0 + 3 * 1.4);
    EXPECT_DOUBLE_EQ(leastCostOf(*world, {8, 1.0}, problem), 7.0);
    EXPECT_DOUBLE_EQ(leastCostOf(*world, {4, 1.4}, {problem.start, problem.start}), 0.0);
}

TEST(ReferenceDijkstraTest, GoesRoundAWall) {
    // A wall across columns 20..21 from row 1 to row 99 leaves the way round by row 100.
    auto world = openWorld();
    world->fillRect(20, 1, 22, 100, kWall);
    world->finishMap();
    const GridProblem problem{cellIndex(10, 50), cellIndex(30, 50)};
    EXPECT_DOUBLE_EQ(leastCostOf(*world, {4, 1.4}, problem), 20.0 + 2 * 50.0);
}

TEST(ReferenceDijkstraTest, HasNoAnswerWithoutAPath) {
    auto world = openWorld();
    world->outlineRect(40, 40, 60, 60, kWall);
    world->cells[cellIndex(5, 5)].terrain = kWall;
    world->finishMap();
    EXPECT_EQ(leastCostOf(*world, {8, 1.4}, {cellIndex(50, 50), cellIndex(100, 100)}), -1.0);
    EXPECT_EQ(leastCostOf(*world, {8, 1.4}, {cellIndex(5, 5), cellIndex(6, 6)}), -1.0);
    EXPECT_EQ(leastCostOf(*world, {8, 1.4}, {cellIndex(6, 6), cellIndex(5, 5)}), -1.0);
    // Two cells touching only at a corner: joined with 8 directions, not with 4.
    auto corner = std::make_unique<World>();
    corner->fillTerrain(kWall);
    corner->cells[cellIndex(10, 10)].terrain = 0;
    corner->cells[cellIndex(11, 11)].terrain = 0;
    corner->finishMap();
    const GridProblem diagonal{cellIndex(10, 10), cellIndex(11, 11)};
    EXPECT_EQ(leastCostOf(*corner, {4, 1.4}, diagonal), -1.0);
    EXPECT_DOUBLE_EQ(leastCostOf(*corner, {8, 1.4}, diagonal), 1.4);
}

// Generated maps with many problems between random cells, some on walls, some cut off.
struct PeerCase {
    const char* name;
    const char* map;
    MoveModel model;
};

class InProcessPeersTest : public ::testing::TestWithParam<PeerCase> {
protected:
    void SetUp() override {
        RandomSequence random;
        findTechnicalMap(GetParam().map)->generate(*world_, random);
        for (int i = 0; i < 40; ++i) {
            const int sx = 1 + random.draw() % 254;
            const int sy = 1 + random.draw() % 254;
            const int gx = 1 + random.draw() % 254;
            const int gy = 1 + random.draw() % 254;
            problems_.push_back({cellIndex(sx, sy), cellIndex(gx, gy)});
        }
    }

    // Every problem: a valid path of exactly the least cost, or no path where none exists.
    template <class Peer> void expectExact(Peer& peer) {
        const ComparisonGrid grid(*world_);
        const MoveModel model = GetParam().model;
        ReferenceDijkstra reference(grid, model);
        int reachable = 0;
        std::vector<CellIndex> cells;
        for (const GridProblem& problem : problems_) {
            const auto least = reference.leastCost(problem);
            const bool found = peer.search(problem);
            ASSERT_EQ(found, least.has_value());
            if (!found) {
                continue;
            }
            ++reachable;
            peer.pathCells(cells);
            const auto length = measurePath(grid, model.directionCount, problem, cells);
            ASSERT_TRUE(length);
            EXPECT_NEAR(length->cost(model.diagonalCost), least->cost(model.diagonalCost), 1e-9);
        }
        EXPECT_GT(reachable, 0);
    }

    std::unique_ptr<World> world_ = std::make_unique<World>();
    std::vector<GridProblem> problems_;
};

TEST_P(InProcessPeersTest, TextbookAStarFindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    if (GetParam().model.directionCount == 8) {
        TextbookAStar<double> peer(grid, GetParam().model);
        expectExact(peer);
    } else {
        TextbookAStar<int> peer(grid, GetParam().model);
        expectExact(peer);
    }
}

#if WAYSCOUT_WITH_BOOST_GRAPH
TEST_P(InProcessPeersTest, BoostAStarFindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    if (GetParam().model.directionCount == 8) {
        BoostAStarPeer<double> peer(grid, GetParam().model);
        expectExact(peer);
    } else {
        BoostAStarPeer<int> peer(grid, GetParam().model);
        expectExact(peer);
    }
}

// One instance over every problem: a search starts from what the previous one left behind.
TEST_P(InProcessPeersTest, TunedBoostAStarFindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    if (GetParam().model.directionCount == 8) {
        TunedBoostAStarPeer<double> peer(grid, GetParam().model);
        expectExact(peer);
    } else {
        TunedBoostAStarPeer<int> peer(grid, GetParam().model);
        expectExact(peer);
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(
    GeneratedMaps, InProcessPeersTest,
    ::testing::Values(PeerCase{"RandomBoxesFourDirections", "Random Boxes", {4, 1.4}},
                      PeerCase{"RandomBoxesEightDirections", "Random Boxes", {8, 1.4}},
                      PeerCase{"PipeMazeFourDirections", "Pipe Maze", {4, 1.4}},
                      PeerCase{"RandomEightDirections", "Random", {8, 1.4}},
                      PeerCase{
                          "RandomEightDirectionsRootTwoDiagonal", "Random", {8, 1.41421356237}}),
    CaseName{});

} // namespace
} // namespace wayscout::compare
