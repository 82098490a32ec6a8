// The mazes are true to their kind: the perfect and segment mazes are trees, the braid maze
// has no dead ends, the unicursal maze is one path without a branch, the square maze has
// loops; and in the drawn maps the free ground is one piece whose only loops are the ones
// round the outside of each labyrinth or maze that stands in open ground.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "built_in_maps.h"
#include "grid_mazes.h"
#include "map_flood.h"
#include "maze_carving.h"

namespace wayscout {
namespace {

int reachableNodes(const MazeGraph& graph, int start) {
    std::vector<bool> seen(static_cast<std::size_t>(graph.nodeCount()), false);
    std::vector<int> stack{start};
    seen[start] = true;
    int count = 0;
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        ++count;
        for (const int edge : graph.edgesOf(node)) {
            const int next = graph.otherEnd(edge, node);
            if (graph.isOpen(edge) && !seen[next]) {
                seen[next] = true;
                stack.push_back(next);
            }
        }
    }
    return count;
}

bool isSpanningTree(const MazeGraph& graph) {
    return graph.openEdgeCount() == graph.nodeCount() - 1 &&
           reachableNodes(graph, 0) == graph.nodeCount();
}

int nodesOfOpenDegree(const MazeGraph& graph, int degree) {
    int count = 0;
    for (int node = 0; node < graph.nodeCount(); ++node) {
        count += graph.openDegree(node) == degree ? 1 : 0;
    }
    return count;
}

void expectOnePathWithoutBranches(const SquareGridMaze& maze, int firstEnd, int secondEnd) {
    const MazeGraph& graph = maze.graph();
    EXPECT_TRUE(isSpanningTree(graph));
    EXPECT_EQ(nodesOfOpenDegree(graph, 1), 2);
    EXPECT_EQ(nodesOfOpenDegree(graph, 2), graph.nodeCount() - 2);
    EXPECT_EQ(graph.openDegree(firstEnd), 1);
    EXPECT_EQ(graph.openDegree(secondEnd), 1);
}

TEST(MazeCarvingTest, EveryCarvingOfAGridIsASpanningTree) {
    using Carve = void (*)(SquareGridMaze&, SeededRandom&);
    const Carve carvings[] = {
        [](SquareGridMaze& m, SeededRandom& r) { carveDepthFirst(m.graph(), m.node(3, 2), r); },
        [](SquareGridMaze& m, SeededRandom& r) { carveKruskal(m.graph(), r); },
        [](SquareGridMaze& m, SeededRandom& r) { divideRecursively(m, r); },
    };
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        for (const Carve carve : carvings) {
            SeededRandom random(seed);
            SquareGridMaze maze(7, 5);
            carve(maze, random);
            EXPECT_TRUE(isSpanningTree(maze.graph())) << "seed " << seed;
        }
    }
}

TEST(MazeCarvingTest, BraidingLeavesNoDeadEnd) {
    SeededRandom random(3);
    SquareGridMaze maze(9, 6);
    carveDepthFirst(maze.graph(), 0, random);
    ASSERT_GT(nodesOfOpenDegree(maze.graph(), 1), 0);
    braidDeadEnds(maze.graph(), random);
    EXPECT_EQ(nodesOfOpenDegree(maze.graph(), 1), 0);
    EXPECT_EQ(reachableNodes(maze.graph(), 0), maze.graph().nodeCount());
}

TEST(MazeCarvingTest, OpeningWallsAddsThatManyLoops) {
    SeededRandom random(4);
    SquareGridMaze maze(6, 6);
    carveKruskal(maze.graph(), random);
    openRandomWalls(maze.graph(), 5, random);
    EXPECT_EQ(maze.graph().openEdgeCount(), 36 - 1 + 5);
    openRandomWalls(maze.graph(), 1000, random);
    EXPECT_EQ(maze.graph().openEdgeCount(), maze.graph().edgeCount());
}

// Two cells joined side by side: the loop round them visits all eight quarters and, cut
// beside the top-left corner, ends at the top-left cell's two left quarters.
TEST(UnicursalFromPerfectTest, TwoCellsBecomeOnePathOfEightQuarters) {
    SquareGridMaze perfect(2, 1);
    perfect.graph().setOpen(perfect.eastEdge(0, 0), true);
    const SquareGridMaze path = unicursalFromPerfect(perfect);
    ASSERT_EQ(path.columns(), 4);
    ASSERT_EQ(path.rows(), 2);
    expectOnePathWithoutBranches(path, path.node(0, 0), path.node(0, 1));
    EXPECT_TRUE(path.opensEast(1, 0));
    EXPECT_TRUE(path.opensEast(1, 1));
    EXPECT_FALSE(path.opensSouth(1, 0));
}

TEST(GridMazesTest, PerfectAndSegmentMazesAreTrees) {
    EXPECT_TRUE(isSpanningTree(perfectMazeGrid().graph()));
    EXPECT_TRUE(isSpanningTree(segmentMazeGrid().graph()));
}

TEST(GridMazesTest, BraidMazeHasNoDeadEnds) {
    const SquareGridMaze maze = braidMazeGrid();
    EXPECT_EQ(nodesOfOpenDegree(maze.graph(), 1), 0);
    EXPECT_EQ(reachableNodes(maze.graph(), 0), maze.graph().nodeCount());
}

TEST(GridMazesTest, UnicursalMazeIsOnePathWithoutBranches) {
    const SquareGridMaze maze = unicursalMazeGrid();
    expectOnePathWithoutBranches(maze, maze.node(0, 0), maze.node(0, 1));
}

TEST(GridMazesTest, SquareMazeJoinsEveryCellWithMoreThanOneWay) {
    const SquareGridMaze maze = squareMazeGrid();
    const MazeGraph& graph = maze.graph();
    EXPECT_EQ(reachableNodes(graph, 0), graph.nodeCount());
    EXPECT_GT(graph.openEdgeCount(), graph.nodeCount() - 1);
}

struct TopologyCase {
    const char* fileName;
    int wallPieces; // the border's piece and one per figure standing free in open ground
};

void PrintTo(const TopologyCase& topology, std::ostream* out) {
    *out << topology.fileName;
}

class DrawnMazeTopology : public testing::TestWithParam<TopologyCase> {};

TEST_P(DrawnMazeTopology, GroundIsOnePieceWithoutLoopsInside) {
    auto world = std::make_unique<World>();
    findBuiltInMap(GetParam().fileName)->build(*world);
    EXPECT_EQ(test::countPieces(*world, false), 1);
    EXPECT_EQ(test::countPieces(*world, true), GetParam().wallPieces);
}

const TopologyCase kTopologies[] = {
    {"perfect_maze.tga", 1},
    {"segment_maze.tga", 1},
    {"unicursal_maze.tga", 1},
    {"diagonal_maze.tga", 1},
    {"hex_maze.tga", 1},
    {"crack_maze.tga", 1},
    {"spiral_maze.tga", 1},
    {"circle_maze.tga", 2},
    {"labyrinth.tga", 2},
    {"cretan_labyrinth.tga", 2},
    {"man_in_the_middle_labyrinth.tga", 3}, // the labyrinth and the man in its court
    {"replica_labyrinth.tga", 5},           // four replicas
};

INSTANTIATE_TEST_SUITE_P(Mazes, DrawnMazeTopology, testing::ValuesIn(kTopologies),
                         [](const testing::TestParamInfo<TopologyCase>& testCase) {
                             const std::string name = testCase.param.fileName;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace wayscout
