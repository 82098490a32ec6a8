// The exact reference on hand-built maps whose least costs are known, against a plain Dijkstra
// on generated and benchmark maps under every kind of move rule, its path check on every kind
// of fault, and the two in-process peers (textbook A*, Boost Graph's astar_search)
// against it on generated maps: each must find a valid path of exactly the least cost, or no
// path exactly where there is none.
#include "compare/exact_reference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "compare/bucket_a_star.h"
#include "compare/comparison_grid.h"
#include "compare/jump_point_search.h"
#include "compare/peers/boost_a_star_peer.h"
#include "compare/peers/tuned_boost_a_star_peer.h"
#include "compare/textbook_a_star.h"
#include "tests/case_name.h"
#include "tests/compare/dijkstra_oracle.h"
#include "world/benchmark_map.h"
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

// A wall across columns 20..21 from row 1 to row 99 leaves the way round by row 100.
std::unique_ptr<World> wallAcrossWorld() {
    auto world = openWorld();
    world->fillRect(20, 1, 22, 100, kWall);
    world->finishMap();
    return world;
}

// A square walled in at 40..60, and a lone wall at 5,5.
std::unique_ptr<World> walledInWorld() {
    auto world = openWorld();
    world->outlineRect(40, 40, 60, 60, kWall);
    world->cells[cellIndex(5, 5)].terrain = kWall;
    world->finishMap();
    return world;
}

// Two cells touching only at a corner, everything else wall.
std::unique_ptr<World> cornerOnlyWorld() {
    auto world = std::make_unique<World>();
    world->fillTerrain(kWall);
    world->cells[cellIndex(10, 10)].terrain = 0;
    world->cells[cellIndex(11, 11)].terrain = 0;
    world->finishMap();
    return world;
}

// One wall beside the diagonal from 10,10 to 11,11.
std::unique_ptr<World> wallBesideDiagonalWorld() {
    auto world = openWorld();
    world->cells[cellIndex(11, 10)].terrain = kWall;
    world->finishMap();
    return world;
}

TEST(ExactReferenceTest, FindsTheLeastCost) {
    constexpr double kRootTwo = std::numbers::sqrt2;
    constexpr MoveRules kNoCutting{8, 1.4, false};
    struct Case {
        const char* what;
        std::unique_ptr<World> (*map)();
        MoveRules rules;
        CellIndex start;
        CellIndex goal;
        std::optional<double> cost; // nothing: no path
    };
    const std::vector<Case> cases{
        {"open ground, 4 directions",
         openWorld,
         {4, 1.4},
         cellIndex(10, 10),
         cellIndex(17, 13),
         10.0},
        {"open ground, 8 directions",
         openWorld,
         {8, 1.4},
         cellIndex(10, 10),
         cellIndex(17, 13),
         4.0 + 3 * 1.4},
        {"open ground, diagonals at 1",
         openWorld,
         {8, 1.0},
         cellIndex(10, 10),
         cellIndex(17, 13),
         7.0},
        {"the start is the goal", openWorld, {4, 1.4}, cellIndex(10, 10), cellIndex(10, 10), 0.0},
        {"round a wall",
         wallAcrossWorld,
         {4, 1.4},
         cellIndex(10, 50),
         cellIndex(30, 50),
         20.0 + 2 * 50.0},
        {"a goal walled in",
         walledInWorld,
         {8, 1.4},
         cellIndex(50, 50),
         cellIndex(100, 100),
         std::nullopt},
        {"a start on a wall",
         walledInWorld,
         {8, 1.4},
         cellIndex(5, 5),
         cellIndex(6, 6),
         std::nullopt},
        {"a goal on a wall",
         walledInWorld,
         {8, 1.4},
         cellIndex(6, 6),
         cellIndex(5, 5),
         std::nullopt},
        {"cells joined at a corner, 4 directions",
         cornerOnlyWorld,
         {4, 1.4},
         cellIndex(10, 10),
         cellIndex(11, 11),
         std::nullopt},
        {"cells joined at a corner, 8 directions",
         cornerOnlyWorld,
         {8, 1.4},
         cellIndex(10, 10),
         cellIndex(11, 11),
         1.4},
        {"cells joined at a corner, corners not cut", cornerOnlyWorld, kNoCutting,
         cellIndex(10, 10), cellIndex(11, 11), std::nullopt},
        {"past a wall's corner, cut",
         wallBesideDiagonalWorld,
         {8, kRootTwo},
         cellIndex(10, 10),
         cellIndex(11, 11),
         kRootTwo},
        {"past a wall's corner, not cut", wallBesideDiagonalWorld, kBenchmarkRules,
         cellIndex(10, 10), cellIndex(11, 11), 2.0},
    };
    for (const Case& test : cases) {
        ExactReference reference(*test.map(), test.rules);
        const auto least = reference.leastCost(test.start, test.goal);
        ASSERT_EQ(least.has_value(), test.cost.has_value()) << test.what;
        if (least) {
            EXPECT_DOUBLE_EQ(least->cost(test.rules.diagonalCost), *test.cost) << test.what;
        }
    }
}

// A benchmark map from the test data, placed as the window places it.
std::unique_ptr<World> benchmarkWorld(const char* file) {
    std::ifstream in(std::filesystem::path(WAYSCOUT_BENCHMARK_DATA_DIR) / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    FileRefusal refusal;
    const std::optional<BenchmarkMap> map = parseBenchmarkMap(text.str(), refusal);
    const std::optional<MapRegion> region =
        map ? benchmarkMapRegion(map->width, map->height, {}) : std::nullopt;
    auto world = std::make_unique<World>();
    if (map && region) {
        placeBenchmarkMap(*world, *map, *region);
    }
    return world;
}

std::unique_ptr<World> randomWallsWorld() {
    auto world = std::make_unique<World>();
    RandomSequence random;
    findTechnicalMap("Random")->generate(*world, random);
    return world;
}

// Problems between passable cells of the map, one in eight with an end anywhere (on a wall,
// most likely, or cut off).
std::vector<GridProblem> drawnProblems(const World& world, int count) {
    std::vector<CellIndex> passable;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (world.cells[static_cast<std::size_t>(cell)].terrain != kWall) {
            passable.push_back(static_cast<CellIndex>(cell));
        }
    }
    RandomSequence random;
    const auto drawCell = [&](int i) {
        return i % 8 == 7 ? static_cast<CellIndex>(random.draw() % kCellCount)
                          : passable[static_cast<std::size_t>(random.draw()) % passable.size()];
    };
    std::vector<GridProblem> problems;
    for (int i = 0; i < count; ++i) {
        const CellIndex start = drawCell(i);
        problems.push_back({start, drawCell(i + 3)});
    }
    return problems;
}

// One instance answers every problem of a map, each after the one before left its state.
TEST(ExactReferenceTest, FindsWhatDijkstraFindsUnderEveryRule) {
    struct MapCase {
        const char* what;
        std::unique_ptr<World> (*map)();
    };
    const std::vector<MapCase> maps{
        {"random walls", randomWallsWorld},
        {"Berlin_1_256", [] { return benchmarkWorld("Berlin_1_256.map"); }},
        {"arena", [] { return benchmarkWorld("arena.map"); }},
        {"random-32-32-10", [] { return benchmarkWorld("random-32-32-10.map"); }},
    };
    const std::vector<MoveRules> rules{
        {4, 1.4, true},
        {4, 1.4, false},
        {8, 1.0, true},
        {8, 1.4, true},
        {8, 1.4, false},
        kBenchmarkRules,
        {8, std::numbers::sqrt2, true},
        {8, 1.5, false},
        {8, 2.0, true},
    };
    for (const MapCase& map : maps) {
        const std::unique_ptr<World> world = map.map();
        const std::vector<GridProblem> problems = drawnProblems(*world, 40);
        for (const MoveRules& rule : rules) {
            ExactReference reference(*world, rule);
            int reachable = 0;
            for (const GridProblem& problem : problems) {
                const auto least = reference.leastCost(problem.start, problem.goal);
                const auto expected = dijkstraLeastCost(*world, rule, problem.start, problem.goal);
                const std::string what =
                    std::string(map.what) + ", " + std::to_string(rule.directionCount) +
                    " directions, " + std::to_string(rule.diagonalCost) +
                    (rule.cornerCutting ? ", corners cut" : "") + ", from " +
                    std::to_string(problem.start) + " to " + std::to_string(problem.goal);
                ASSERT_EQ(least.has_value(), expected.has_value()) << what;
                if (least) {
                    ++reachable;
                    EXPECT_EQ(least->cost(rule.diagonalCost), expected->cost(rule.diagonalCost))
                        << what;
                }
            }
            EXPECT_GT(reachable, problems.size() / 2) << map.what;
        }
    }
}

TEST(ExactReferenceTest, DistanceIsTheCostOnOpenGround) {
    const CellIndex from = cellIndex(10, 10);
    const CellIndex to = cellIndex(17, 13);
    EXPECT_DOUBLE_EQ(distance(from, to, {4, 1.4}), 10.0);
    EXPECT_DOUBLE_EQ(distance(from, to, {8, 1.4}), 4.0 + 3 * 1.4);
    EXPECT_DOUBLE_EQ(distance(to, from, kBenchmarkRules), 4.0 + 3 * std::numbers::sqrt2);
    EXPECT_DOUBLE_EQ(distance(from, from, kBenchmarkRules), 0.0);
}

// A wall at 6,5; the border cells 255,5 and 0,6 opened, so a step from one row's end to the
// next row's start is one index apart and meets no wall.
class PathCheckTest : public ::testing::Test {
protected:
    PathCheckTest() {
        world_->fillTerrain(0);
        world_->cells[cellIndex(6, 5)].terrain = kWall;
        world_->finishMap();
        world_->cells[cellIndex(255, 5)].terrain = 0;
        world_->cells[cellIndex(0, 6)].terrain = 0;
    }

    PathCheck check(MoveRules rules, std::vector<CellIndex> cells, CellIndex start,
                    CellIndex goal) const {
        return ExactReference(*world_, rules).check(cells, start, goal);
    }

    std::unique_ptr<World> world_ = std::make_unique<World>();
};

TEST_F(PathCheckTest, CountsStraightAndDiagonalMoves) {
    // The last diagonal, 5,5 to 6,6, passes the wall at 6,5: allowed where corners are cut.
    const std::vector<CellIndex> cells{cellIndex(2, 2), cellIndex(3, 2), cellIndex(4, 3),
                                       cellIndex(5, 4), cellIndex(5, 5), cellIndex(6, 6)};
    const PathCheck result = check({8, 1.4}, cells, cells.front(), cells.back());
    ASSERT_TRUE(result.valid());
    EXPECT_FALSE(result.brokenMove());
    EXPECT_EQ(result.length.straightMoves, 2);
    EXPECT_EQ(result.length.diagonalMoves, 3);
    EXPECT_EQ(result.length.moves(), 5);
    EXPECT_DOUBLE_EQ(result.length.cost(1.4), 2.0 + 3 * 1.4);
    EXPECT_EQ(result.validLength()->moves(), 5);
}

TEST_F(PathCheckTest, AcceptsTheOneCellPathOfAStartThatIsTheGoal) {
    const CellIndex a = cellIndex(9, 9);
    const PathCheck result = check({4, 1.4}, {a}, a, a);
    ASSERT_TRUE(result.valid());
    EXPECT_EQ(result.length.moves(), 0);
}

TEST_F(PathCheckTest, NamesTheFirstFailingMove) {
    const CellIndex a = cellIndex(2, 2);
    const CellIndex b = cellIndex(3, 2);
    const CellIndex c = cellIndex(3, 3);
    const MoveRules cutting{8, 1.4};
    struct Case {
        const char* what;
        MoveRules rules;
        CellIndex start;
        CellIndex goal;
        std::vector<CellIndex> cells;
        FailingMove expected;
        std::size_t brokenMove; // counted from 0
    };
    const std::vector<Case> cases{
        {"a diagonal under 4 directions", {4, 1.4}, a, c, {a, c}, {1, PathFault::Diagonal}, 0},
        {"a jump over a cell",
         cutting,
         a,
         cellIndex(4, 2),
         {a, cellIndex(4, 2)},
         {1, PathFault::NotAStep},
         0},
        {"a step onto a wall",
         cutting,
         cellIndex(5, 5),
         cellIndex(6, 5),
         {cellIndex(5, 5), cellIndex(6, 5)},
         {1, PathFault::OntoWall},
         0},
        {"a start that is not the problem's", cutting, a, c, {b, c}, {0, PathFault::WrongStart}, 0},
        {"a start on a wall",
         cutting,
         cellIndex(6, 5),
         cellIndex(6, 6),
         {cellIndex(6, 5), cellIndex(6, 6)},
         {0, PathFault::StartOnWall},
         0},
        {"an end short of the goal", cutting, a, c, {a, b}, {1, PathFault::WrongGoal}, 0},
        {"no cells at all", cutting, a, c, {}, {0, PathFault::NoCells}, 0},
        {"a row's end joined to the next row's start",
         cutting,
         cellIndex(255, 5),
         cellIndex(0, 6),
         {cellIndex(255, 5), cellIndex(0, 6)},
         {1, PathFault::NotAStep},
         0},
        {"standing still", cutting, a, b, {a, a, b}, {1, PathFault::NotAStep}, 0},
        {"a corner cut where corners may not be cut",
         kBenchmarkRules,
         cellIndex(5, 5),
         cellIndex(6, 6),
         {cellIndex(5, 5), cellIndex(6, 6)},
         {1, PathFault::CutsCorner},
         0},
        {"the first of two faults",
         cutting,
         a,
         cellIndex(5, 2),
         {a, b, cellIndex(5, 2), cellIndex(5, 2)},
         {2, PathFault::NotAStep},
         1},
        {"a corner cut after three moves that keep the rules",
         kBenchmarkRules,
         cellIndex(5, 2),
         cellIndex(6, 6),
         {cellIndex(5, 2), cellIndex(5, 3), cellIndex(5, 4), cellIndex(5, 5), cellIndex(6, 6)},
         {4, PathFault::CutsCorner},
         3},
    };
    for (const Case& test : cases) {
        const PathCheck result = check(test.rules, test.cells, test.start, test.goal);
        ASSERT_TRUE(result.failure) << test.what;
        EXPECT_EQ(result.failure->cell, test.expected.cell) << test.what;
        EXPECT_EQ(result.failure->fault, test.expected.fault) << test.what;
        EXPECT_EQ(result.brokenMove(), test.brokenMove) << test.what;
        EXPECT_FALSE(result.validLength()) << test.what;
    }
}

// The length of a path that fails still counts its every move by kind, as the scenario
// runs report it.
TEST_F(PathCheckTest, CountsTheMovesOfAPathThatFails) {
    const CellIndex a = cellIndex(2, 2);
    const std::vector<CellIndex> cells{a, cellIndex(4, 2), cellIndex(5, 3), cellIndex(6, 4)};
    const PathCheck result = check(kBenchmarkRules, cells, a, cells.back());
    ASSERT_FALSE(result.valid());
    EXPECT_EQ(result.length.straightMoves, 1);
    EXPECT_EQ(result.length.diagonalMoves, 2);
}

// Generated maps with many problems between random cells, some on walls, some cut off.
struct PeerCase {
    const char* name;
    const char* map;
    MoveRules rules;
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
        const MoveRules rules = GetParam().rules;
        ExactReference reference(*world_, rules);
        int reachable = 0;
        std::vector<CellIndex> cells;
        for (const GridProblem& problem : problems_) {
            const auto least = reference.leastCost(problem.start, problem.goal);
            const bool found = peer.search(problem);
            ASSERT_EQ(found, least.has_value());
            if (!found) {
                continue;
            }
            ++reachable;
            peer.pathCells(cells);
            const auto length = reference.check(cells, problem.start, problem.goal).validLength();
            ASSERT_TRUE(length);
            EXPECT_NEAR(length->cost(rules.diagonalCost), least->cost(rules.diagonalCost), 1e-9);
        }
        EXPECT_GT(reachable, 0);
    }

    std::unique_ptr<World> world_ = std::make_unique<World>();
    std::vector<GridProblem> problems_;
};

TEST_P(InProcessPeersTest, TextbookAStarFindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    if (GetParam().rules.directionCount == 8) {
        TextbookAStar<double> peer(grid, GetParam().rules);
        expectExact(peer);
    } else {
        TextbookAStar<int> peer(grid, GetParam().rules);
        expectExact(peer);
    }
}

#if WAYSCOUT_WITH_BOOST_GRAPH
TEST_P(InProcessPeersTest, BoostAStarFindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    if (GetParam().rules.directionCount == 8) {
        BoostAStarPeer<double> peer(grid, GetParam().rules);
        expectExact(peer);
    } else {
        BoostAStarPeer<int> peer(grid, GetParam().rules);
        expectExact(peer);
    }
}

// One instance over every problem: a search starts from what the previous one left behind.
TEST_P(InProcessPeersTest, TunedBoostAStarFindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    if (GetParam().rules.directionCount == 8) {
        TunedBoostAStarPeer<double> peer(grid, GetParam().rules);
        expectExact(peer);
    } else {
        TunedBoostAStarPeer<int> peer(grid, GetParam().rules);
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

// The yardsticks answer only the rules they are written for, each on maps of its own.
class BucketAStarTest : public InProcessPeersTest {};

TEST_P(BucketAStarTest, FindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    ASSERT_TRUE(integerMoveCosts(GetParam().rules));
    BucketAStar peer(grid, GetParam().rules);
    expectExact(peer);
}

INSTANTIATE_TEST_SUITE_P(
    IntegerCosts, BucketAStarTest,
    ::testing::Values(PeerCase{"RandomBoxesFourDirections", "Random Boxes", {4, 1.4}},
                      PeerCase{"PipeMazeFourDirections", "Pipe Maze", {4, 1.4}},
                      PeerCase{"RandomEightDirections", "Random", {8, 1.4}},
                      PeerCase{"RandomEightDirectionsUnitDiagonal", "Random", {8, 1.0}},
                      PeerCase{"RandomBoxesCornersNotCut", "Random Boxes", {8, 1.4, false}}),
    CaseName{});

class JumpPointSearchTest : public InProcessPeersTest {};

TEST_P(JumpPointSearchTest, FindsTheLeastCost) {
    const ComparisonGrid grid(*world_);
    ASSERT_TRUE(jumpPointSearchApplies(GetParam().rules));
    JumpPointSearch peer(grid, GetParam().rules);
    expectExact(peer);
}

INSTANTIATE_TEST_SUITE_P(
    CornersNotCut, JumpPointSearchTest,
    ::testing::Values(PeerCase{"RandomBoxes", "Random Boxes", {8, 1.4, false}},
                      PeerCase{"Random", "Random", {8, 1.4, false}},
                      PeerCase{"RandomRootTwoDiagonal", "Random", {8, std::numbers::sqrt2, false}},
                      PeerCase{"PipeMaze", "Pipe Maze", {8, std::numbers::sqrt2, false}}),
    CaseName{});

TEST(IntegerMoveCostsTest, ScalesTheDiagonalToAWholeNumber) {
    struct Case {
        MoveRules rules;
        std::optional<std::pair<int, int>> costs;
    };
    for (const Case& c :
         {Case{{4, 1.4}, std::pair{1, 1}}, Case{{8, 1.0}, std::pair{1, 1}},
          Case{{8, 1.4}, std::pair{5, 7}}, Case{{8, std::numbers::sqrt2}, std::nullopt}}) {
        const auto costs = integerMoveCosts(c.rules);
        ASSERT_EQ(costs.has_value(), c.costs.has_value()) << c.rules.diagonalCost;
        if (costs) {
            EXPECT_EQ(std::pair(costs->straight, costs->diagonal), *c.costs);
        }
    }
}

} // namespace
} // namespace wayscout::compare
