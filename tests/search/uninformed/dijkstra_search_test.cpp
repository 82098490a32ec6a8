#include "search/uninformed/dijkstra_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "search/uninformed/breadth_first_search.h"
#include "tests/case_name.h"
#include "tests/support/search_kit.h"

namespace wayscout {
namespace {

using namespace test_kit;

struct Listed {
    CellIndex cell;
    float cost;
    friend bool operator==(const Listed&, const Listed&) = default;
};

// The list from the head along `next`, once round.
std::vector<Listed> listFromHead(const DijkstraSearch& search) {
    std::vector<Listed> listed;
    int record = search.currentNode();
    do {
        listed.push_back({search.node(record).cell, search.node(record).cost});
        EXPECT_EQ(search.node(search.node(record).next).prev, record);
        record = search.node(record).next;
    } while (record != search.currentNode() && listed.size() <= 65536);
    return listed;
}

TEST(DijkstraSearch, AlongACorridorEachRecordIsTheOneBelowTheHead) {
    auto world =
        openWorld(cellIndex(10, 50), cellIndex(60, 50), {.terrain = kWall, .directions = 4});
    world->fillRect(10, 50, 61, 51, 0);
    world->finishMap();
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    for (int k = 1; k <= 50; ++k) {
        search->step();
        ASSERT_EQ(search->currentNode(), 65536 - k) << k;
        ASSERT_EQ(search->node(65536 - k).cell, cellIndex(10 + k, 50)) << k;
        ASSERT_EQ(search->openCount(), 1) << k;
        ASSERT_EQ(search->node(65536 - k + 1).next, 0) << k; // freed when its cell closed
    }
    search->step();
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(routeMoves(agent), std::vector<int>(50, 1));
    EXPECT_EQ(search->finalCost(cellIndex(60, 50)), 50.0f);
}

struct OrderCase {
    const char* name;
    int directions;
    std::uint8_t costByTerrain;
    float uniformCost;
    float diagonalCost;
    std::vector<Listed> expected; // the list after expanding the start at (20, 20)
};

class DijkstraListOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DijkstraListOrder, KeepsAscendingCostAndFirstInFirstOutAmongEquals) {
    const OrderCase& c = GetParam();
    auto world = openWorld(cellIndex(20, 20), cellIndex(200, 200),
                           {.directions = c.directions, .iterationsPerStep = kWholeSearch});
    // Neighbour terrain: up 5, right 2, down 2, left 1, up-right 1, down-right 0, down-left 3,
    // up-left 1.
    const std::vector<std::pair<CellIndex, std::uint8_t>> terrain{
        {cellIndex(20, 19), 5}, {cellIndex(21, 20), 2}, {cellIndex(20, 21), 2},
        {cellIndex(19, 20), 1}, {cellIndex(21, 19), 1}, {cellIndex(21, 21), 0},
        {cellIndex(19, 21), 3}, {cellIndex(19, 19), 1}};
    for (const auto& [cell, value] : terrain) {
        world->cells[cell].terrain = value;
    }
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniformCost;
    world->diagonalCost = c.diagonalCost;
    world->medianTerrainCost = 16.0f; // never read by this search
    world->iterationsPerStep = 1;
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    search->step();
    EXPECT_EQ(listFromHead(*search), c.expected);
    EXPECT_EQ(search->openCount(), c.expected.size());
    EXPECT_EQ(search->closedCount(), 1);
    EXPECT_EQ(search->finalCost(cellIndex(20, 20)), 0.0f);
    EXPECT_EQ(search->listState(cellIndex(20, 20)), 2);
    EXPECT_EQ(search->node(1).next, 0);
}

const float kDiagonal = kDiagonalCost14;
// 1.4 x 3 in double, rounded once to float.
const float kDiagonalTimesThree = static_cast<float>(double{kDiagonalCost14} * 3.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, DijkstraListOrder,
    ::testing::Values(OrderCase{.name = "UniformStraightFirst",
                                .directions = 8,
                                .costByTerrain = 0,
                                .uniformCost = 1.0f,
                                .diagonalCost = kDiagonal,
                                .expected = {{cellIndex(20, 19), 1.0f},
                                             {cellIndex(21, 20), 1.0f},
                                             {cellIndex(20, 21), 1.0f},
                                             {cellIndex(19, 20), 1.0f},
                                             {cellIndex(21, 19), kDiagonal},
                                             {cellIndex(21, 21), kDiagonal},
                                             {cellIndex(19, 21), kDiagonal},
                                             {cellIndex(19, 19), kDiagonal}}},
                      OrderCase{.name = "UniformCostTwo",
                                .directions = 4,
                                .costByTerrain = 0,
                                .uniformCost = 2.0f,
                                .diagonalCost = kDiagonal,
                                .expected = {{cellIndex(20, 19), 2.0f},
                                             {cellIndex(21, 20), 2.0f},
                                             {cellIndex(20, 21), 2.0f},
                                             {cellIndex(19, 20), 2.0f}}},
                      OrderCase{.name = "FreeMovesStayInDirectionOrder",
                                .directions = 8,
                                .costByTerrain = 0,
                                .uniformCost = 0.0f,
                                .diagonalCost = kDiagonal,
                                .expected = {{cellIndex(20, 19), 0.0f},
                                             {cellIndex(21, 20), 0.0f},
                                             {cellIndex(20, 21), 0.0f},
                                             {cellIndex(19, 20), 0.0f},
                                             {cellIndex(21, 19), 0.0f},
                                             {cellIndex(21, 21), 0.0f},
                                             {cellIndex(19, 21), 0.0f},
                                             {cellIndex(19, 19), 0.0f}}},
                      OrderCase{.name = "TerrainFourDirections",
                                .directions = 4,
                                .costByTerrain = 1,
                                .uniformCost = 1.0f,
                                .diagonalCost = kDiagonal,
                                .expected = {{cellIndex(19, 20), 1.0f},
                                             {cellIndex(21, 20), 2.0f},
                                             {cellIndex(20, 21), 2.0f},
                                             {cellIndex(20, 19), 5.0f}}},
                      OrderCase{.name = "TerrainEightDirectionsUniformCostIgnored",
                                .directions = 8,
                                .costByTerrain = 1,
                                .uniformCost = 4.0f,
                                .diagonalCost = kDiagonal,
                                .expected = {{cellIndex(21, 21), 0.0f},
                                             {cellIndex(19, 20), 1.0f},
                                             {cellIndex(21, 19), kDiagonal},
                                             {cellIndex(19, 19), kDiagonal},
                                             {cellIndex(21, 20), 2.0f},
                                             {cellIndex(20, 21), 2.0f},
                                             {cellIndex(19, 21), kDiagonalTimesThree},
                                             {cellIndex(20, 19), 5.0f}}}),
    CaseName{});

struct CostModeCase {
    const char* name;
    std::uint8_t costByTerrain;
    float uniformCost;
    float medianTerrainCost;
    std::vector<int> moves;
    float goalCost;
};

class DijkstraCostMode : public ::testing::TestWithParam<CostModeCase> {};

TEST_P(DijkstraCostMode, TerrainCostTakesTheCheapDetour) {
    const CostModeCase& c = GetParam();
    auto world = openWorld(cellIndex(10, 10), cellIndex(14, 10),
                           {.terrain = 1, .directions = 4, .iterationsPerStep = kWholeSearch});
    world->fillRect(11, 10, 14, 11, 9); // an expensive stretch on the straight way
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniformCost;
    world->medianTerrainCost = c.medianTerrainCost;
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    runToEnd(*search);
    ASSERT_TRUE(search->isFound());
    EXPECT_EQ(routeMoves(agent), c.moves);
    EXPECT_EQ(search->finalCost(cellIndex(14, 10)), c.goalCost);
}

INSTANTIATE_TEST_SUITE_P(Cases, DijkstraCostMode,
                         ::testing::Values(CostModeCase{.name = "Uniform",
                                                        .costByTerrain = 0,
                                                        .uniformCost = 1.0f,
                                                        .medianTerrainCost = 1.0f,
                                                        .moves = {1, 1, 1, 1},
                                                        .goalCost = 4.0f},
                                           CostModeCase{.name = "UniformHalf",
                                                        .costByTerrain = 0,
                                                        .uniformCost = 0.5f,
                                                        .medianTerrainCost = 8.0f,
                                                        .moves = {1, 1, 1, 1},
                                                        .goalCost = 2.0f},
                                           // Above the stretch first: up was listed before down.
                                           CostModeCase{.name = "Terrain",
                                                        .costByTerrain = 1,
                                                        .uniformCost = 1.0f,
                                                        .medianTerrainCost = 1.0f,
                                                        .moves = {0, 1, 1, 1, 1, 2},
                                                        .goalCost = 6.0f},
                                           CostModeCase{.name = "TerrainMedianIgnored",
                                                        .costByTerrain = 1,
                                                        .uniformCost = 16.0f,
                                                        .medianTerrainCost = 16.0f,
                                                        .moves = {0, 1, 1, 1, 1, 2},
                                                        .goalCost = 6.0f}),
                         CaseName{});

struct FreeMovesCase {
    const char* name;
    std::uint8_t costByTerrain;
    float uniformCost;
    std::uint8_t terrain;
};

class DijkstraFreeMoves : public ::testing::TestWithParam<FreeMovesCase> {};

TEST_P(DijkstraFreeMoves, WithEveryMoveFreeTheListIsTheBreadthFirstQueue) {
    const FreeMovesCase& c = GetParam();
    auto world =
        openWorld(cellIndex(5, 5), cellIndex(240, 230),
                  {.terrain = c.terrain, .directions = 8, .iterationsPerStep = kWholeSearch});
    // A fixed scatter of walls.
    std::uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        world->cells[static_cast<CellIndex>(state >> 16)].terrain = kWall;
    }
    world->cells[cellIndex(5, 5)].terrain = c.terrain;
    world->cells[cellIndex(240, 230)].terrain = c.terrain;
    world->finishMap();
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniformCost;
    AiAgent byCost;
    AiAgent byQueue;
    auto dijkstra = std::make_unique<DijkstraSearch>(*world, byCost);
    auto breadthFirst = std::make_unique<BreadthFirstSearch>(*world, byQueue);
    runToEnd(*dijkstra);
    runToEnd(*breadthFirst);
    ASSERT_TRUE(breadthFirst->isFound());
    ASSERT_TRUE(dijkstra->isFound());
    EXPECT_GT(byQueue.routeLength, 200);
    EXPECT_EQ(routeMoves(byCost), routeMoves(byQueue));
    EXPECT_EQ(dijkstra->iterationsDone(), breadthFirst->iterationsDone());
    EXPECT_EQ(dijkstra->openCount(), breadthFirst->openCount());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DijkstraFreeMoves,
    ::testing::Values(
        FreeMovesCase{.name = "UniformZero", .costByTerrain = 0, .uniformCost = 0.0f, .terrain = 6},
        FreeMovesCase{
            .name = "TerrainZero", .costByTerrain = 1, .uniformCost = 3.0f, .terrain = 0}),
    CaseName{});

TEST(DijkstraSearch, CountsNoLengthBeforeTheGoalIsClosed) {
    auto world = openWorld(cellIndex(10, 10), cellIndex(12, 11), {.directions = 4});
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);
    for (int i = 0; i < 100 && search->listState(cellIndex(12, 11)) == 0; ++i) {
        search->step();
    }
    ASSERT_EQ(search->listState(cellIndex(12, 11)), 1);
    ASSERT_FALSE(search->isFound());
    EXPECT_EQ(search->pathLength(), 0);
    runToEnd(*search);
    EXPECT_EQ(search->pathLength(), 3);
    EXPECT_EQ(routeMoves(agent), (std::vector<int>{1, 1, 2}));
}

// The list as the walk from the head places every record, simulated beside the search over
// hundreds of expansions on uneven terrain, for each way the costs can fall; a diagonal
// factor below 0, which no command sets, makes new costs fall below the head's.
struct PlacementCase {
    const char* name;
    int directions = 8;
    std::uint8_t costByTerrain = 0;
    float uniformCost = 1.0f;
    float diagonalCost;
};

class DijkstraPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(DijkstraPlacement, EveryRecordGoesBeforeTheFirstThatCostsMore) {
    const PlacementCase& c = GetParam();
    auto world = openWorld(cellIndex(40, 40), cellIndex(250, 250),
                           {.directions = c.directions, .iterationsPerStep = kWholeSearch});
    std::uint32_t draw = 7;
    for (int y = 20; y < 60; ++y) {
        for (int x = 20; x < 60; ++x) {
            draw = draw * 1103515245u + 12345u;
            const auto value = static_cast<std::uint8_t>((draw >> 16) % 17);
            world->cells[cellIndex(x, y)].terrain = value > 15 ? 0 : value;
        }
    }
    world->cells[cellIndex(40, 40)].terrain = 1;
    world->finishMap();
    world->costByTerrain = c.costByTerrain;
    world->uniformCost = c.uniformCost;
    world->diagonalCost = c.diagonalCost;
    world->presearchEnabled = 0;
    world->iterationsPerStep = 1;
    AiAgent agent;
    auto search = std::make_unique<DijkstraSearch>(*world, agent);

    std::vector<Listed> expected{{cellIndex(40, 40), 0.0f}};
    std::vector<bool> seen(kCellCount, false);
    seen[cellIndex(40, 40)] = true;
    for (int iteration = 0; iteration < 600 && !search->isNoPath(); ++iteration) {
        const Listed head = expected.front();
        for (int i = 0; i < c.directions; ++i) {
            const auto next = static_cast<CellIndex>(head.cell + kDirectionOffsets[i]);
            const std::uint8_t terrain = world->cells[next].terrain;
            if (terrain == kWall || seen[next]) {
                continue;
            }
            seen[next] = true;
            const double length = i >= 4 ? double{c.diagonalCost} : 1.0;
            const double weight = c.costByTerrain != 0 ? terrain : double{c.uniformCost};
            const Listed added{next, static_cast<float>(length * weight + head.cost)};
            const auto more = std::find_if(expected.begin(), expected.end(),
                                           [&](const Listed& l) { return l.cost > added.cost; });
            // Before the head, circularly, is the end of the list.
            expected.insert(more == expected.begin() ? expected.end() : more, added);
        }
        expected.erase(expected.begin());
        search->step();
        if (search->isNoPath()) {
            break;
        }
        ASSERT_EQ(listFromHead(*search), expected) << "after iteration " << iteration;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Costs, DijkstraPlacement,
    ::testing::Values(
        PlacementCase{.name = "Straight", .directions = 4, .diagonalCost = 1.0f},
        PlacementCase{.name = "Diagonal", .diagonalCost = kDiagonalCost14},
        PlacementCase{.name = "Terrain", .costByTerrain = 1, .diagonalCost = kDiagonalCost14},
        PlacementCase{.name = "AllFree", .uniformCost = 0.0f, .diagonalCost = kDiagonalCost14},
        PlacementCase{.name = "BelowTheHead", .diagonalCost = -1.0f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace wayscout
