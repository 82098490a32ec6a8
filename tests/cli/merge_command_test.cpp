// `merge` end to end: the shards of a game, scen or bench batch joined equal the whole run,
// timings aside, and shards that do not make one batch are refused with the reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "csv_table.h"

namespace wayscout::cli {
namespace {

class CliMerge : public ::testing::Test {
protected:
    CliMerge()
        : directory_(std::filesystem::temp_directory_path() /
                     ("wayscout_merge_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(directory_);
    }
    ~CliMerge() override { std::filesystem::remove_all(directory_); }

    // The output of one run, kept in a file named after it.
    std::string saved(const std::string& name, const std::vector<std::string>& args) {
        const CliResult result = runCli(args);
        EXPECT_EQ(result.status, 0) << result.err;
        const std::string path = (directory_ / name).string();
        std::ofstream(path) << result.out;
        return path;
    }

    std::string game(const std::string& name, std::vector<std::string> args) {
        args.insert(args.begin(), {"game", "--algorithm", "all", "--generate", "Random Boxes",
                                   "--budget", "300"});
        return saved(name, args);
    }

    // Three shards of one batch in the given format, given out of order.
    std::vector<std::string> shards(const char* format) {
        std::vector<std::string> files;
        for (const char* shard : {"2/3", "0/3", "1/3"}) {
            files.push_back(game(std::string("shard") + shard[0] + format,
                                 {"--shard", shard, "--jobs", "2", format}));
        }
        return files;
    }

    CliResult merge(std::vector<std::string> files) {
        files.insert(files.begin(), "merge");
        return runCli(files);
    }

    std::filesystem::path directory_;
};

nlohmann::json withoutTimings(nlohmann::json game) {
    for (nlohmann::json& run : game.at("algorithms")) {
        run.erase("accumulatedTicks");
        run.erase("milliseconds");
    }
    return game;
}

TEST_F(CliMerge, ThreeShardsMakeTheWholeRun) {
    const CliResult whole = runCli(
        {"game", "--algorithm", "all", "--generate", "Random Boxes", "--budget", "300", "--json"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    const CliResult merged = merge(shards("--json"));
    ASSERT_EQ(merged.status, 0) << merged.err;
    const nlohmann::json expected = withoutTimings(nlohmann::json::parse(whole.out));
    EXPECT_EQ(withoutTimings(nlohmann::json::parse(merged.out)), expected);
    EXPECT_GT(expected.at("algorithms").at(0).at("steps"), 500); // several steps per search
}

TEST_F(CliMerge, ThreeCsvShardsMakeTheWholeRunsRows) {
    const CliResult whole = runCli(
        {"game", "--algorithm", "all", "--generate", "Random Boxes", "--budget", "300", "--csv"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    const CliResult merged = merge(shards("--csv"));
    ASSERT_EQ(merged.status, 0) << merged.err;
    const CsvTable expected(whole.out);
    const CsvTable joined(merged.out);
    ASSERT_EQ(joined.header(), expected.header());
    ASSERT_EQ(joined.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (const std::string& column : expected.header()) {
            if (column != "ticks") {
                ASSERT_EQ(joined.at(row, column), expected.at(row, column)) << row << " " << column;
            }
        }
    }
}

struct MergeRefusal {
    const char* name;
    std::vector<int> shards; // of "2/3", "0/3", "1/3"
    bool otherBatch = false; // a shard 1/3 of a batch with other options instead of the last
    const char* message;
};

TEST_F(CliMerge, RefusesShardsThatAreNotOneBatch) {
    for (const char* format : {"--json", "--csv"}) {
        SCOPED_TRACE(format);
        const std::vector<std::string> files = shards(format);
        const std::string other =
            game(std::string("other") + format, {"--shard", "1/3", "--directions", "4", format});
        const MergeRefusal cases[] = {
            {"a shard missing", {0, 1}, false, "missing"},
            {"a shard twice", {0, 1, 2, 2}, false, "given twice"},
            {"another batch", {0, 1}, true, "comes from another batch"},
        };
        for (const MergeRefusal& c : cases) {
            SCOPED_TRACE(c.name);
            std::vector<std::string> given;
            for (const int shard : c.shards) {
                given.push_back(files[static_cast<std::size_t>(shard)]);
            }
            if (c.otherBatch) {
                given.push_back(other);
            }
            const CliResult result = merge(given);
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.out, "");
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        }
    }
    const std::string whole = game("whole.json", {"--json"});
    const CliResult notShard = merge({whole});
    EXPECT_EQ(notShard.status, 2);
    EXPECT_NE(notShard.err.find("is not the JSON of a game shard"), std::string::npos)
        << notShard.err;
    const CliResult missing = merge({(directory_ / "none.json").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
}

std::string benchmarkFile(const char* name) {
    return (std::filesystem::path(WAYSCOUT_BENCHMARK_DATA_DIR) / name).string();
}

// Every algorithm on arena's 160 problems, with 8 directions and corners cut, so the figures
// under the run's own rules differ from the benchmarks'.
std::vector<std::string> scenRun(const std::vector<std::string>& more) {
    std::vector<std::string> args{"scen",
                                  "--map",
                                  benchmarkFile("arena.map"),
                                  "--scen",
                                  benchmarkFile("arena.map.scen"),
                                  "--algorithm",
                                  "all",
                                  "--corner-cutting",
                                  "yes",
                                  "--jobs",
                                  "2"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The problems of Big Box, twice each, without the Node.js peer, the goals asked for.
std::vector<std::string> benchRun(const std::vector<std::string>& more) {
    std::vector<std::string> args{"bench",    "--generate", "Big Box",  "--no-pathfinding",
                                  "--warmup", "0",          "--repeat", "2",
                                  "--goals",  "--jobs",     "2"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

nlohmann::json withoutKeys(const nlohmann::json& value, const std::vector<std::string>& keys) {
    if (value.is_object()) {
        nlohmann::json kept = nlohmann::json::object();
        for (const auto& [key, item] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                kept[key] = withoutKeys(item, keys);
            }
        }
        return kept;
    }
    if (value.is_array()) {
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& item : value) {
            kept.push_back(withoutKeys(item, keys));
        }
        return kept;
    }
    return value;
}

const std::vector<std::string> kScenTimings{"milliseconds", "medianMilliseconds"};
// Every figure made of times, the machine's load, and what the speed goals read from them.
const std::vector<std::string> kBenchTimings{"totalMilliseconds",
                                             "microsecondsPerSearch",
                                             "microsecondsPerSearchFastest",
                                             "microsecondsPerSearchSlowest",
                                             "nanosecondsPerExpansion",
                                             "ratioToFastestPeer",
                                             "ratioToReference",
                                             "speedupOverTextbook",
                                             "speedupOverTunedBoost",
                                             "setupMicrosecondsPerSearch",
                                             "repeatNanoseconds",
                                             "repeatSetupNanoseconds",
                                             "machine",
                                             "achievedFactor",
                                             "met"};

TEST_F(CliMerge, ScenShardsMakeTheWholeRunsProblemsAndSummary) {
    const CliResult whole = runCli(scenRun({"--json"}));
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::vector<std::string> files;
    for (const char* shard : {"1/3", "2/3", "0/3"}) {
        files.push_back(
            saved(std::string("scen") + shard[0] + ".json", scenRun({"--shard", shard, "--json"})));
    }
    const CliResult merged = merge(files);
    ASSERT_EQ(merged.status, 0) << merged.err;
    const nlohmann::json expected = withoutKeys(nlohmann::json::parse(whole.out), kScenTimings);
    EXPECT_EQ(withoutKeys(nlohmann::json::parse(merged.out), kScenTimings), expected);
    const nlohmann::json& summary = expected.at("summary").at(0);
    EXPECT_EQ(summary.at("problems"), 160);
    EXPECT_GT(summary.at("ownRules").at("valid"), summary.at("valid")); // corners cut
}

TEST_F(CliMerge, ScenCsvShardsMakeTheWholeRunsRows) {
    const CliResult whole = runCli(scenRun({"--csv"}));
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::vector<std::string> files;
    for (const char* shard : {"2/3", "0/3", "1/3"}) {
        files.push_back(
            saved(std::string("scen") + shard[0] + ".csv", scenRun({"--shard", shard, "--csv"})));
    }
    const CliResult merged = merge(files);
    ASSERT_EQ(merged.status, 0) << merged.err;
    const CsvTable expected(whole.out);
    const CsvTable joined(merged.out);
    ASSERT_EQ(joined.header(), expected.header());
    ASSERT_EQ(joined.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (const std::string& column : expected.header()) {
            if (column != "milliseconds") {
                ASSERT_EQ(joined.at(row, column), expected.at(row, column)) << row << " " << column;
            }
        }
    }
}

TEST_F(CliMerge, BenchShardsMakeTheWholeRunsRows) {
    const CliResult whole = runCli(benchRun({"--json"}));
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::vector<std::string> files;
    for (const char* shard : {"2/3", "1/3", "0/3"}) {
        files.push_back(saved(std::string("bench") + shard[0] + ".json",
                              benchRun({"--shard", shard, "--json"})));
    }
    const CliResult merged = merge(files);
    ASSERT_EQ(merged.status, 0) << merged.err;
    const nlohmann::json expected = withoutKeys(nlohmann::json::parse(whole.out), kBenchTimings);
    EXPECT_EQ(withoutKeys(nlohmann::json::parse(merged.out), kBenchTimings), expected);
    EXPECT_EQ(expected.at("problems"), 500);
    EXPECT_FALSE(expected.at("goals").empty());
    const nlohmann::json joined = nlohmann::json::parse(merged.out);
    for (const nlohmann::json& solver : joined.at("solvers")) {
        // The times are the median and spread of the shards' repeats added up.
        EXPECT_LE(solver.at("microsecondsPerSearchFastest"), solver.at("microsecondsPerSearch"));
        EXPECT_GE(solver.at("microsecondsPerSearchSlowest"), solver.at("microsecondsPerSearch"));
    }
}

TEST_F(CliMerge, BenchCsvShardsMakeTheWholeRunsRows) {
    const CliResult whole = runCli(benchRun({"--csv"}));
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::vector<std::string> files;
    for (const char* shard : {"1/3", "0/3", "2/3"}) {
        files.push_back(
            saved(std::string("bench") + shard[0] + ".csv", benchRun({"--shard", shard, "--csv"})));
    }
    const CliResult merged = merge(files);
    ASSERT_EQ(merged.status, 0) << merged.err;
    const CsvTable expected(whole.out);
    const CsvTable joined(merged.out);
    ASSERT_EQ(joined.header(), expected.header());
    ASSERT_EQ(joined.size(), expected.size());
    const std::vector<std::string> timings{"total_ms",
                                           "us_per_search",
                                           "ratio_to_fastest_peer",
                                           "setup_us_per_search",
                                           "speedup_over_textbook",
                                           "speedup_over_tuned_boost",
                                           "ratio_to_reference",
                                           "fastest_us_per_search",
                                           "slowest_us_per_search",
                                           "ns_per_expansion",
                                           "repeat_ns",
                                           "setup_repeat_ns"};
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (const std::string& column : expected.header()) {
            if (std::find(timings.begin(), timings.end(), column) == timings.end()) {
                ASSERT_EQ(joined.at(row, column), expected.at(row, column)) << row << " " << column;
            }
        }
    }
    EXPECT_EQ(joined.at(0, "problems"), "500");
    EXPECT_EQ(joined.at(0, "shard"), "0/1");
}

struct BatchRefusal {
    const char* name;
    std::vector<std::string> files; // of the fixture's outputs, by name
    const char* message;
};

TEST_F(CliMerge, RefusesScenAndBenchShardsOfOtherBatches) {
    for (const char* shard : {"0/2", "1/2"}) {
        const std::string index(1, shard[0]);
        saved("scen" + index + ".json", scenRun({"--shard", shard, "--json"}));
        saved("scen" + index + ".csv", scenRun({"--shard", shard, "--csv"}));
        saved("bench" + index + ".json", benchRun({"--shard", shard, "--json"}));
        saved("bench" + index + ".csv", benchRun({"--shard", shard, "--csv"}));
    }
    saved("scen4.json", scenRun({"--shard", "1/2", "--directions", "4", "--json"}));
    saved("scen4.csv", scenRun({"--shard", "1/2", "--directions", "4", "--csv"}));
    saved("benchv4.json", benchRun({"--shard", "1/2", "--against", "v4", "--json"}));
    saved("bench8.csv", benchRun({"--shard", "1/2", "--directions", "8", "--csv"}));
    saved("game.json", {"game", "--algorithm", "v4", "--shard", "1/2", "--json"});
    const BatchRefusal cases[] = {
        {"scen JSON of other rules", {"scen0.json", "scen4.json"}, "comes from another batch"},
        {"scen CSV of other rules", {"scen0.csv", "scen4.csv"}, "comes from another batch"},
        {"bench rated against another solver",
         {"bench0.json", "benchv4.json"},
         "comes from another batch"},
        {"a game shard among scen's", {"scen0.json", "game.json"}, "comes from another batch"},
        {"a scen shard among bench's", {"bench0.json", "scen1.json"}, "comes from another batch"},
        {"a scen CSV shard missing", {"scen1.csv"}, "shard 0/2 is missing"},
        {"a scen CSV shard twice", {"scen0.csv", "scen1.csv", "scen0.csv"}, "given twice"},
        {"bench CSV of 8 directions", {"bench0.csv", "bench8.csv"}, "comes from another batch"},
        {"a bench CSV shard twice", {"bench1.csv", "bench1.csv"}, "given twice"},
    };
    for (const BatchRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> given;
        for (const std::string& file : c.files) {
            given.push_back((directory_ / file).string());
        }
        const CliResult result = merge(given);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST(CliVersion, PrintsTheProjectsVersion) {
    const CliResult result = runCli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "wayscout-cli " WAYSCOUT_VERSION "\n");
    EXPECT_EQ(result.err, "");
}

} // namespace
} // namespace wayscout::cli
