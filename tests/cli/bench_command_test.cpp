// The bench subcommand end to end on a share of the problems: the shard, the workers and the
// machine's load are in its JSON, and every solver row rates itself against both peers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "cli_process.h"

namespace wayscout::cli {
namespace {

TEST(CliBench, ReportsItsShareWorkersAndLoad) {
    const CliResult result = runCli({"bench", "--generate", "Big Box", "--no-pathfinding",
                                     "--warmup", "0", "--shard", "3/50", "--jobs", "2", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json bench = nlohmann::json::parse(result.out);
    EXPECT_EQ(bench.at("problems"), 10);
    EXPECT_EQ(bench.at("shard").at("index"), 3);
    EXPECT_EQ(bench.at("shard").at("count"), 50);
    EXPECT_EQ(bench.at("jobs"), 2);
    EXPECT_GE(bench.at("machine").at("hardwareThreads").get<int>(), 1);
    for (const char* when : {"loadAverageBefore", "loadAverageAfter"}) {
        const nlohmann::json& load = bench.at("machine").at(when);
        EXPECT_TRUE(load.is_null() || load.size() == 3u) << when;
    }
    double textbookSpeedup = 0.0;
    for (const nlohmann::json& solver : bench.at("solvers")) {
        const std::string name = solver.at("name");
        EXPECT_EQ(solver.at("found").get<int>() + solver.at("noPath").get<int>(), 10) << name;
        EXPECT_GT(solver.at("speedupOverTextbook").get<double>(), 0.0) << name;
        EXPECT_TRUE(solver.contains("speedupOverTunedBoost")) << name;
        if (name == "textbook A* (std::priority_queue)") {
            textbookSpeedup = solver.at("speedupOverTextbook");
        }
    }
    EXPECT_DOUBLE_EQ(textbookSpeedup, 1.0);
}

// Workers past 4 per hardware thread would only hold Worlds and solvers of their own.
TEST(CliBench, TakesAtMostFourWorkersPerHardwareThread) {
    const CliResult result =
        runCli({"bench", "--generate", "Big Box", "--no-pathfinding", "--warmup", "0", "--shard",
                "0/250", "--jobs", "1024", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json bench = nlohmann::json::parse(result.out);
    EXPECT_EQ(bench.at("jobs"), 4 * bench.at("machine").at("hardwareThreads").get<int>());
}

} // namespace
} // namespace wayscout::cli
