// What every search promises alike, checked through the host for each algorithm id on small
// hand-built maps: a found route is a real path, the record's invariant holds, and the
// impossible searches end at their first step without iterating.
#include <gtest/gtest.h>

#include <memory>

#include "host/search_host.h"
#include "search/common/direction_table.h"

namespace wayscout {
namespace {

struct Bench {
    std::unique_ptr<World> world = std::make_unique<World>();
    RandomSequence random;
    std::unique_ptr<SearchHost> host;

    // A walled room with a wall across it, open at one end, so routes must turn.
    explicit Bench(std::uint8_t directions) {
        world->fillTerrain(kWall);
        world->fillRect(5, 5, 41, 31, 0);
        world->fillRect(20, 5, 22, 26, kWall);
        world->fillRect(8, 20, 14, 23, 6);
        world->finishMap();
        world->directionCount = directions;
        world->iterationsPerStep = 65536;
        host = std::make_unique<SearchHost>(*world, random);
    }

    void search(AlgorithmId id, CellIndex start, CellIndex goal) {
        world->start = start;
        world->goal = goal;
        host->selectAlgorithm(id);
        for (int steps = 0; steps < 100 && !host->isFinished(); ++steps) {
            host->step();
        }
    }
};

struct Scenario {
    AlgorithmId id;
    std::uint8_t directions;
};

class EveryAlgorithm : public ::testing::TestWithParam<Scenario> {};

TEST_P(EveryAlgorithm, FoundRouteLeadsOverPassableCellsToTheGoal) {
    Bench bench(GetParam().directions);
    const CellIndex start = cellIndex(6, 6);
    const CellIndex goal = cellIndex(38, 8);
    bench.search(GetParam().id, start, goal);
    ASSERT_TRUE(bench.host->isFound());
    ASSERT_FALSE(bench.host->isNoPath());

    const AiAgent& record = bench.host->agents()[0];
    ASSERT_GT(record.routeLength, 0);
    EXPECT_EQ(record.routeStart + record.routeLength, kRouteCapacity);
    EXPECT_EQ(record.start, start);
    EXPECT_EQ(record.goal, goal);
    CellIndex cell = record.start;
    for (int i = 0; i < record.routeLength; ++i) {
        const int move = record.routeSteps[static_cast<std::size_t>(record.routeStart + i)];
        ASSERT_LT(move, GetParam().directions) << "move " << i;
        cell = stepCell(cell, kDirectionOffsets[static_cast<std::size_t>(move)]);
        ASSERT_LT(bench.world->cells[cell].terrain, kWall) << "move " << i;
    }
    EXPECT_EQ(cell, goal);
}

TEST_P(EveryAlgorithm, StartOnTheGoalIsFoundWithAnEmptyRoute) {
    Bench bench(GetParam().directions);
    bench.search(GetParam().id, cellIndex(10, 10), cellIndex(10, 10));
    EXPECT_TRUE(bench.host->isFound());
    EXPECT_EQ(bench.host->agents()[0].routeLength, 0);
    EXPECT_EQ(bench.host->agents()[0].routeStart, kRouteCapacity);
}

TEST_P(EveryAlgorithm, ImpossibleSearchesEndAtTheFirstStepWithoutIterating) {
    struct Case {
        const char* what;
        CellIndex start;
        CellIndex goal;
        bool presearch;
    };
    const Case cases[] = {
        {"start on a wall", cellIndex(21, 10), cellIndex(30, 10), false},
        {"goal on a wall", cellIndex(6, 6), cellIndex(2, 2), false},
        {"different areas", cellIndex(6, 6), cellIndex(100, 100), true},
    };
    for (const Case& c : cases) {
        Bench bench(GetParam().directions);
        bench.world->fillRect(90, 90, 110, 110, 0);
        bench.world->finishMap();
        bench.world->presearchEnabled = c.presearch ? 1 : 0;
        bench.world->start = c.start;
        bench.world->goal = c.goal;
        bench.host->selectAlgorithm(GetParam().id);
        bench.world->iterationsDone = -1;
        bench.host->step();
        EXPECT_TRUE(bench.host->isNoPath()) << c.what;
        EXPECT_FALSE(bench.host->isFound()) << c.what;
        EXPECT_EQ(bench.world->iterationsDone, -1) << c.what << ": nothing published";
        EXPECT_EQ(bench.host->agents()[0].routeLength, 0) << c.what;
    }
}

std::vector<Scenario> everyIdBothNeighbourhoods() {
    std::vector<Scenario> scenarios;
    for (const AlgorithmRow& row : kAlgorithmCatalog) {
        scenarios.push_back({row.id, 4});
        scenarios.push_back({row.id, 8});
    }
    return scenarios;
}

INSTANTIATE_TEST_SUITE_P(Ids, EveryAlgorithm, ::testing::ValuesIn(everyIdBothNeighbourhoods()),
                         [](const ::testing::TestParamInfo<Scenario>& testCase) {
                             return "id" + std::to_string(algorithmNumber(testCase.param.id)) +
                                    "_" + std::to_string(testCase.param.directions) + "dirs";
                         });

} // namespace
} // namespace wayscout
