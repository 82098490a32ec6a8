#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "cli_process.h"
#include "host/search_host.h"
#include "json_value.h"
#include "world/map_generators.h"

namespace wayscout::cli {
namespace {

struct Tally {
    int found = 0;
    int noPath = 0;
    std::int64_t iterations = 0;
    std::int64_t routeMoves = 0;
};

// The first `agents` of the 500 searched one by one outside Game Mode, on the map the runner
// builds: agent 0 between the start-up cells, every other agent between its own.
Tally searchEachAgent(AlgorithmId id, const char* map, int agents = kAgentCount) {
    auto world = std::make_unique<World>();
    world->setStart(252, 128);
    world->setGoal(138, 128);
    RandomSequence random;
    SearchHost host(*world, random);
    findTechnicalMap(map)->generate(*world, random);
    world->iterationsPerStep = 65536;
    host.selectAlgorithm(id);
    Tally tally;
    for (int k = 0; k < agents; ++k) {
        if (k > 0) {
            const AiAgent& agent = host.agents()[static_cast<std::size_t>(k)];
            world->setStart(cellY(agent.start), cellX(agent.start));
            world->setGoal(cellY(agent.goal), cellX(agent.goal));
        }
        world->iterationsDone = 0;
        host.loadSettings();
        host.startSearch();
        while (!host.isFinished()) {
            host.step();
        }
        tally.iterations += world->iterationsDone;
        if (host.isFound()) {
            ++tally.found;
            tally.routeMoves += host.agents()[0].routeLength;
        } else {
            ++tally.noPath;
        }
    }
    return tally;
}

TEST(CliGame, CountsMatchTheAgentsSearchedOneByOne) {
    const CliResult result =
        runCli({"game", "--algorithm", "2", "--generate", "Box on Box", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const JsonValue game = parseJson(result.out);
    EXPECT_EQ(game["map"].text(), "Box on Box");
    EXPECT_EQ(game["agents"].integer(), 500);
    ASSERT_EQ(game["algorithms"].array().size(), 1u);
    const JsonValue& run = game["algorithms"].array()[0];
    EXPECT_EQ(run["id"].integer(), 2);
    EXPECT_EQ(run["name"].text(), "A* Heap, Integer, No closed (v4)");
    EXPECT_EQ(run["state"].text(), "finished");
    EXPECT_EQ(run["steps"].integer(), 500); // one step for each agent at this budget
    EXPECT_EQ(run["agentsDone"].integer(), 500);

    const Tally expected = searchEachAgent(2, "Box on Box");
    ASSERT_GT(expected.found, 0);
    ASSERT_GT(expected.noPath, 0); // agents on the wall block
    EXPECT_EQ(run["found"].integer(), expected.found);
    EXPECT_EQ(run["noPath"].integer(), expected.noPath);
    EXPECT_EQ(run["iterations"].integer(), expected.iterations);
    EXPECT_DOUBLE_EQ(run["meanRouteLength"].number(),
                     static_cast<double>(expected.routeMoves) / expected.found);
    EXPECT_GT(run["accumulatedTicks"].integer(), 0);
    EXPECT_DOUBLE_EQ(run["milliseconds"].number(),
                     static_cast<double>(run["accumulatedTicks"].integer()) / 1e6);
}

TEST(CliGame, StepsEndTheRunEarly) {
    // At this budget every agent's search ends within its one step.
    const CliResult result =
        runCli({"game", "--algorithm", "2", "--generate", "Box on Box", "--steps", "40", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const JsonValue game = parseJson(result.out);
    const JsonValue& run = game["algorithms"].array().at(0);
    EXPECT_EQ(run["state"].text(), "running");
    EXPECT_EQ(run["steps"].integer(), 40);
    EXPECT_EQ(run["agentsDone"].integer(), 40);
    const Tally expected = searchEachAgent(2, "Box on Box", 40);
    EXPECT_EQ(run["found"].integer(), expected.found);
    EXPECT_EQ(run["noPath"].integer(), expected.noPath);
    EXPECT_EQ(run["iterations"].integer(), expected.iterations);

    const CliResult table =
        runCli({"game", "--algorithm", "2", "--generate", "Box on Box", "--steps", "40"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("  (stopped after 40 steps)\n"), std::string::npos) << table.out;
    const CliResult whole = runCli({"game", "--algorithm", "2", "--generate", "Box on Box"});
    EXPECT_EQ(whole.out.find("(stopped"), std::string::npos) << whole.out;
}

TEST(CliGame, AllAlgorithmsGetARowEach) {
    World world;
    RandomSequence random;
    const SearchHost host(world, random);
    std::vector<AlgorithmId> answered;
    for (AlgorithmId id = kFirstAlgorithmId; id <= kLastAlgorithmId; ++id) {
        if (host.answers(id)) {
            answered.push_back(id);
        }
    }
    ASSERT_FALSE(answered.empty());

    const CliResult json =
        runCli({"game", "--algorithm", "all", "--generate", "No Path", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const JsonValue game = parseJson(json.out);
    const auto& runs = game["algorithms"].array();
    ASSERT_EQ(runs.size(), answered.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i]["id"].integer(), answered[i]);
        EXPECT_EQ(runs[i]["found"].integer(), 0);
        EXPECT_EQ(runs[i]["noPath"].integer(), 500);
        EXPECT_EQ(runs[i]["iterations"].integer(), 0);
        EXPECT_EQ(runs[i]["meanRouteLength"].number(), 0.0);
    }

    const CliResult table = runCli({"game", "--algorithm", "all", "--generate", "No Path"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.err, "");
    std::istringstream lines(table.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "Game Mode, 500 agents on No Path");
    std::getline(lines, line);
    EXPECT_TRUE(line.find("found") != std::string::npos &&
                line.find("no path") != std::string::npos &&
                line.find("mean length") != std::string::npos)
        << line;
    for (AlgorithmId id : answered) {
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream row(line);
        int shownId = 0;
        row >> shownId;
        EXPECT_EQ(shownId, id) << line;
        EXPECT_NE(line.find("      0      500 "), std::string::npos) << line;
    }
    EXPECT_FALSE(std::getline(lines, line)) << line;
}

} // namespace
} // namespace wayscout::cli
