#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli_process.h"
#include "csv_table.h"
#include "world/world.h"

namespace wayscout::cli {
namespace {

namespace fs = std::filesystem;

std::string shared(const std::string& name) {
    return (fs::path(WAYSCOUT_BENCHMARK_DATA_DIR) / name).string();
}

nlohmann::json scenJson(std::vector<std::string> args) {
    args.insert(args.begin(), "scen");
    args.push_back("--json");
    const CliResult result = runCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return nlohmann::json::parse(result.out);
}

CellIndex cellOf(const nlohmann::json& cell) {
    return cellIndex(static_cast<int>(cell.at("x").get<std::int64_t>()),
                     static_cast<int>(cell.at("y").get<std::int64_t>()));
}

// The first problem line of a scenario file, as its nine fields.
std::vector<std::string> firstProblem(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    std::getline(file, line);
    std::istringstream fields(line);
    std::vector<std::string> out;
    for (std::string field; fields >> field;) {
        out.push_back(field);
    }
    return out;
}

// Every problem of the published sets reproduces its optimum with the reference, on maps
// placed inside the border walls; the one that fills the grid loses its outer ring to the
// border, which none of its problems needs, so none is flagged.
TEST(CliScen, TheReferenceReproducesThePublishedOptima) {
    struct Case {
        const char* map;
        std::size_t problems;
        int size;
        int offset;
    };
    const Case cases[] = {
        {"arena.map", 160, 49, 1},
        {"random-32-32-10.map", 461, 32, 1},
        {"Berlin_1_256.map", 60, 256, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        const std::string scenario = shared(std::string(c.map) + ".scen");
        const nlohmann::json report =
            scenJson({"--map", shared(c.map), "--scen", scenario, "--algorithm", "v3"});
        EXPECT_EQ(report.at("width"), c.size);
        EXPECT_EQ(report.at("height"), c.size);
        EXPECT_EQ(report.at("offset").at("x"), c.offset);
        EXPECT_EQ(report.at("offset").at("y"), c.offset);
        const auto& problems = report.at("problems");
        ASSERT_EQ(problems.size(), c.problems);
        for (const nlohmann::json& p : problems) {
            ASSERT_FALSE(p.at("reference").is_null()) << p.at("line").get<std::int64_t>();
            EXPECT_NEAR(p.at("reference").get<double>(), p.at("published").get<double>(), 1e-4)
                << p.at("line").get<std::int64_t>();
            EXPECT_FALSE(p.at("flagged").get<bool>()) << p.at("line").get<std::int64_t>();
            EXPECT_FALSE(p.at("onWall").get<bool>());
        }
        // Cells are the workbench's: the file's own moved by the offset.
        const std::vector<std::string> first = firstProblem(scenario);
        EXPECT_EQ(problems[0].at("line"), 2);
        EXPECT_EQ(cellOf(problems[0].at("start")),
                  cellIndex(std::stoi(first[4]) + c.offset, std::stoi(first[5]) + c.offset));
        EXPECT_EQ(cellOf(problems[0].at("goal")),
                  cellIndex(std::stoi(first[6]) + c.offset, std::stoi(first[7]) + c.offset));
        EXPECT_DOUBLE_EQ(problems[0].at("published").get<double>(), std::stod(first[8]));
    }
}

struct MeasuredRoute {
    double length = 0.0;
    std::optional<std::size_t> firstCornerCut; // the move, counted from 0
};

// A route's length under the benchmarks' metric and whether a diagonal of it passes a wall,
// computed here from the cells `run` reports, apart from the runner's own check.
MeasuredRoute measureRoute(const nlohmann::json& cells, const std::string& mapFile) {
    std::ifstream file(mapFile);
    std::vector<std::string> rows;
    for (std::string line; std::getline(file, line);) {
        rows.push_back(line);
    }
    rows.erase(rows.begin(), rows.begin() + 4);                                // the header
    const auto wall = [&](int x, int y) { return rows[y - 1][x - 1] != '.'; }; // offset 1, 1
    MeasuredRoute route;
    const auto& list = cells;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int x0 = static_cast<int>(list[i - 1].at("x").get<std::int64_t>());
        const int y0 = static_cast<int>(list[i - 1].at("y").get<std::int64_t>());
        const int x1 = static_cast<int>(list[i].at("x").get<std::int64_t>());
        const int y1 = static_cast<int>(list[i].at("y").get<std::int64_t>());
        const bool diagonal = x0 != x1 && y0 != y1;
        route.length += diagonal ? std::numbers::sqrt2 : 1.0;
        if (!route.firstCornerCut && diagonal && (wall(x1, y0) || wall(x0, y1))) {
            route.firstCornerCut = i - 1;
        }
    }
    return route;
}

TEST(CliScen, EveryAlgorithmIsReportedOnEveryProblem) {
    const std::string map = shared("arena.map");
    const std::string scenario = shared("arena.map.scen");
    const nlohmann::json report =
        scenJson({"--map", map, "--scen", scenario, "--algorithm", "all"});
    const auto& summary = report.at("summary");
    ASSERT_EQ(summary.size(), 11u);
    for (std::size_t a = 0; a < summary.size(); ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(summary[a].at("id"), static_cast<std::int64_t>(a + 1));
        int solved = 0;
        int valid = 0;
        int optimal = 0;
        double worst = 0.0;
        for (const nlohmann::json& p : report.at("problems")) {
            const nlohmann::json& outcome = p.at("algorithms").at(a);
            ASSERT_EQ(outcome.at("id"), static_cast<std::int64_t>(a + 1));
            ASSERT_EQ(outcome.at("state").get<std::string>() == "found",
                      !outcome.at("length").is_null());
            solved += outcome.at("state").get<std::string>() == "found" ? 1 : 0;
            if (outcome.at("valid").get<bool>()) {
                ++valid;
                const double ratio =
                    outcome.at("length").get<double>() / p.at("reference").get<double>();
                EXPECT_GE(ratio, 1.0 - 1e-12) << "a valid path shorter than the optimum";
                worst = std::max(worst, ratio);
                optimal += ratio <= 1.0 + 1e-4 ? 1 : 0;
                EXPECT_EQ(outcome.at("optimal").get<bool>(), ratio <= 1.0 + 1e-4);
            }
        }
        EXPECT_EQ(summary[a].at("solved"), solved);
        EXPECT_EQ(summary[a].at("valid"), valid);
        EXPECT_EQ(summary[a].at("optimal"), optimal);
        // The buckets share out the problems and their figures.
        int bucketProblems = 0;
        int bucketSolved = 0;
        int bucketOptimal = 0;
        for (const nlohmann::json& bucket : summary[a].at("buckets")) {
            bucketProblems += bucket.at("problems").get<int>();
            bucketSolved += bucket.at("solved").get<int>();
            bucketOptimal += bucket.at("optimal").get<int>();
        }
        EXPECT_EQ(bucketProblems, 160);
        EXPECT_EQ(bucketSolved, solved);
        EXPECT_EQ(bucketOptimal, optimal);
        if (valid > 0) {
            EXPECT_DOUBLE_EQ(summary[a].at("worstRatio").get<double>(), worst);
        }
        EXPECT_GT(summary[a].at("medianMilliseconds"), 0.0);
    }
    // Breadth-First finds every problem of this connected map.
    EXPECT_EQ(summary[8].at("solved"), 160);
}

// By the benchmarks' rules, the default, no search's path cuts a corner.
TEST(CliScen, EveryPathKeepsTheBenchmarksRules) {
    for (const std::string map : {"arena.map", "Berlin_1_256.map"}) {
        const nlohmann::json report =
            scenJson({"--map", shared(map), "--scen", shared(map + ".scen"), "--algorithm", "all"});
        ASSERT_TRUE(report.at("benchmarkRules").get<bool>());
        for (const nlohmann::json& summary : report.at("summary")) {
            SCOPED_TRACE(map + ": " + summary.at("name").get<std::string>());
            EXPECT_GT(summary.at("solved"), 0);
            EXPECT_EQ(summary.at("valid"), summary.at("solved"));
        }
    }
}

// A problem's references and outcomes without their times, which differ from run to run.
std::string outcomesOf(const nlohmann::json& problem) {
    const auto number = [](const nlohmann::json& value) {
        return value.is_null() ? std::string("-") : std::to_string(value.get<double>());
    };
    const auto mark = [](const nlohmann::json& flag, const char* letter) {
        return flag.get<bool>() ? std::string(letter) : std::string();
    };
    std::string text = std::to_string(problem.at("line").get<int>()) + " " +
                       number(problem.at("reference")) + "/" +
                       number(problem.at("ownRulesReference")) + mark(problem.at("flagged"), "f");
    for (const nlohmann::json& outcome : problem.at("algorithms")) {
        text += " " + outcome.at("state").get<std::string>() + ":" + number(outcome.at("length")) +
                mark(outcome.at("valid"), "v") + mark(outcome.at("optimal"), "o") +
                mark(outcome.at("ownRulesValid"), "V") + mark(outcome.at("ownRulesOptimal"), "O");
    }
    return text;
}

// An algorithm's summary, its buckets' included, without the median times.
nlohmann::json withoutTimes(nlohmann::json summary) {
    summary.erase("medianMilliseconds");
    for (nlohmann::json& bucket : summary.at("buckets")) {
        bucket.erase("medianMilliseconds");
    }
    return summary;
}

// Under the benchmarks' rules, and under 4 directions, where a second reference judges.
TEST(CliScen, WorkersAndShardsChangeNoOutcome) {
    for (const char* directions : {"8", "4"}) {
        const std::vector<std::string> all{
            "--map", shared("arena.map"), "--scen",  shared("arena.map.scen"), "--algorithm",
            "all",   "--directions",      directions};
        const auto with = [&](std::vector<std::string> more) {
            more.insert(more.begin(), all.begin(), all.end());
            return scenJson(more);
        };
        const nlohmann::json alone = with({"--jobs", "1"});
        const nlohmann::json spread = with({"--jobs", "3"});
        const nlohmann::json share = with({"--jobs", "2", "--shard", "1/3"});
        const nlohmann::json& problems = alone.at("problems");
        ASSERT_EQ(problems.size(), 160u);
        ASSERT_EQ(spread.at("problems").size(), problems.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(outcomesOf(spread.at("problems").at(i)), outcomesOf(problems.at(i)))
                << directions << " directions, problem " << i;
        }
        for (std::size_t a = 0; a < alone.at("summary").size(); ++a) {
            EXPECT_EQ(withoutTimes(spread.at("summary").at(a)),
                      withoutTimes(alone.at("summary").at(a)))
                << directions << " directions, algorithm " << a;
        }
        EXPECT_FALSE(alone.contains("shard"));
        EXPECT_EQ(share.at("shard").at("index"), 1);
        EXPECT_EQ(share.at("shard").at("count"), 3);
        const nlohmann::json& sharded = share.at("problems");
        ASSERT_EQ(sharded.size(), 53u); // problems 1, 4, ..., 157
        for (std::size_t k = 0; k < sharded.size(); ++k) {
            EXPECT_EQ(outcomesOf(sharded.at(k)), outcomesOf(problems.at(1 + 3 * k)))
                << directions << " directions, problem " << k;
        }
    }
}

// With 4 directions every path keeps the rules; with 8 and corners cut as `run` cuts them,
// the verdict on a path agrees with the route `run` reports for the same problem.
TEST(CliScen, PathsAreJudgedByTheBenchmarksRules) {
    const std::string map = shared("arena.map");
    const std::string scenario = shared("arena.map.scen");
    const nlohmann::json straight =
        scenJson({"--map", map, "--scen", scenario, "--algorithm", "v3", "--directions", "4"});
    EXPECT_EQ(straight.at("summary").at(0).at("valid"), 160);

    const std::vector<std::string> asRun{
        "--map",          map,   "--scen",           scenario, "--algorithm", "v3",
        "--uniform-cost", "1.0", "--corner-cutting", "yes"};
    const nlohmann::json report = scenJson(asRun);
    const auto& problems = report.at("problems");
    int checked[2] = {0, 0}; // invalid, valid
    for (const nlohmann::json& p : problems) {
        const nlohmann::json& outcome = p.at("algorithms").at(0);
        const int kind = outcome.at("valid").get<bool>() ? 1 : 0;
        if (checked[kind] > 0 || outcome.at("length").get<double>() < 20.0) {
            continue; // one long route of each kind
        }
        ++checked[kind];
        const auto cell = [](const nlohmann::json& c) {
            return std::to_string(c.at("x").get<std::int64_t>()) + "," +
                   std::to_string(c.at("y").get<std::int64_t>());
        };
        const CliResult run =
            runCli({"run", "--map", map, "--algorithm", "v3", "--diagonal-cost", "1.4", "--start",
                    cell(p.at("start")), "--goal", cell(p.at("goal")), "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const MeasuredRoute route =
            measureRoute(nlohmann::json::parse(run.out).at("route").at("cells"), map);
        EXPECT_NEAR(route.length, outcome.at("length").get<double>(), 1e-9)
            << p.at("line").get<std::int64_t>();
        EXPECT_EQ(route.firstCornerCut.has_value(), kind == 0) << p.at("line").get<std::int64_t>();
        EXPECT_EQ(outcome.at("verdict"), route.firstCornerCut
                                             ? "invalid-" + std::to_string(*route.firstCornerCut)
                                             : std::string("valid"));
    }
    EXPECT_EQ(checked[0], 1);
    EXPECT_EQ(checked[1], 1);

    // The same problems and verdicts as CSV, a line per problem.
    std::vector<std::string> csvArgs{"scen"};
    csvArgs.insert(csvArgs.end(), asRun.begin(), asRun.end());
    csvArgs.push_back("--csv");
    const CliResult csv = runCli(csvArgs);
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "line,start_x,start_y,goal_x,goal_y,published,reference,flagged,on_wall,"
                    "algorithm_id,algorithm,state,length,valid,milliseconds,verdict,batch,shard");
    for (const nlohmann::json& p : problems) {
        ASSERT_TRUE(std::getline(lines, line));
        const nlohmann::json& outcome = p.at("algorithms").at(0);
        char expected[200];
        std::snprintf(expected, sizeof expected, "%d,%d,%d,%d,%d,%.8f,%.8f,0,0,4,v3,found,%.8f,%d,",
                      static_cast<int>(p.at("line").get<std::int64_t>()),
                      static_cast<int>(p.at("start").at("x").get<std::int64_t>()),
                      static_cast<int>(p.at("start").at("y").get<std::int64_t>()),
                      static_cast<int>(p.at("goal").at("x").get<std::int64_t>()),
                      static_cast<int>(p.at("goal").at("y").get<std::int64_t>()),
                      p.at("published").get<double>(), p.at("reference").get<double>(),
                      outcome.at("length").get<double>(), outcome.at("valid").get<bool>() ? 1 : 0);
        EXPECT_TRUE(line.starts_with(expected)) << line << "\n" << expected;
        EXPECT_TRUE(line.ends_with("," + outcome.at("verdict").get<std::string>() + "," +
                                   report.at("batch").get<std::string>() + ",0/1"))
            << line;
    }
    EXPECT_FALSE(std::getline(lines, line));
}

// The comparison takes the scenario's problems, moved by the map's offset: on this connected
// map every one is reachable only where the cells landed on the map.
TEST(CliScen, BenchRunsTheScenariosProblems) {
    const CliResult result =
        runCli({"bench", "--map", shared("arena.map"), "--scen", shared("arena.map.scen"),
                "--no-pathfinding", "--warmup", "0", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report.at("problems"), 160);
    EXPECT_EQ(report.at("reachable"), 160);
    for (const nlohmann::json& solver : report.at("solvers")) {
        EXPECT_EQ(solver.at("found").get<std::int64_t>() + solver.at("noPath").get<std::int64_t>(),
                  160);
    }
}

// A 256 x 256 map with a wall down column 128, open at its ends (rows 0 and 255) and at row
// 100. The border closes both ends, so a problem that crossed at the top must take the gap.
class RingMap : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wayscout_cli_ring_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        std::ofstream map(dir_ / "ring.map");
        map << "type octile\nheight 256\nwidth 256\nmap\n";
        for (int y = 0; y < 256; ++y) {
            std::string row(256, '.');
            if (y != 0 && y != 255 && y != 100) {
                row[128] = '@';
            }
            map << row << '\n';
        }
        std::ofstream scen(dir_ / "ring.map.scen");
        scen << "version 1\n"
             << "1\tring.map\t256\t256\t0\t5\t5\t5\t5\n"               // starts on the ring
             << "4\tring.map\t256\t256\t120\t2\t136\t2\t17.65685425\n" // crossed at the top
             << "4\tring.map\t256\t256\t120\t100\t136\t100\t16\n";     // crosses at the gap
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> args(std::vector<std::string> more) const {
        std::vector<std::string> all{"scen", "--map", (dir_ / "ring.map").string(), "--scen",
                                     (dir_ / "ring.map.scen").string()};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }

    fs::path dir_;
};

TEST_F(RingMap, ProblemsTheBorderChangedAreFlaggedAndKept) {
    const CliResult json = runCli(args({"--algorithm", "v2", "--json"}));
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json report = nlohmann::json::parse(json.out);
    const auto& problems = report.at("problems");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_TRUE(problems[0].at("flagged").get<bool>());
    EXPECT_TRUE(problems[0].at("onWall").get<bool>());
    EXPECT_TRUE(problems[0].at("reference").is_null());
    EXPECT_EQ(problems[0].at("algorithms").at(0).at("state"), "no path");

    EXPECT_TRUE(problems[1].at("flagged").get<bool>());
    EXPECT_FALSE(problems[1].at("onWall").get<bool>());
    // Down to the gap and back up, each way 7 diagonal and 91 straight moves, and the two
    // straight moves through the gap, which no diagonal may enter.
    EXPECT_NEAR(problems[1].at("reference").get<double>(), 184 + 14 * std::numbers::sqrt2, 1e-9);
    EXPECT_EQ(problems[1].at("algorithms").at(0).at("state"), "found");

    EXPECT_FALSE(problems[2].at("flagged").get<bool>());
    EXPECT_DOUBLE_EQ(problems[2].at("reference").get<double>(), 16.0);

    const CliResult text = runCli(args({"--algorithm", "v2"}));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("1 agree with the published length, 2 flagged, 1 with a start or "
                            "goal on a wall"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("flagged: line 2, start 0,5 goal 5,5, published 5.00000000, start "
                            "on a wall\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("flagged: line 3, start 120,2 goal 136,2, published 17.65685425, "
                            "reference "),
              std::string::npos);
}

// A 5 x 2 map: row 0 runs four cells to a wall, and the only other open cell, 4,1, touches
// the row's end at a corner alone, so the one way there cuts that corner with its fourth
// move. The problems: across the corner (its length published as if corners were cut), along
// the row, and from a wall.
class CornerGapMap : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wayscout_cli_gap_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "gap.map") << "type octile\nheight 2\nwidth 5\nmap\n....@\n@@@@.\n";
        std::ofstream(dir_ / "gap.map.scen") << "version 1\n"
                                             << "1\tgap.map\t5\t2\t0\t0\t4\t1\t4.41421356\n"
                                             << "0\tgap.map\t5\t2\t0\t0\t3\t0\t3\n"
                                             << "0\tgap.map\t5\t2\t4\t0\t0\t0\t4\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> args(std::vector<std::string> more) const {
        std::vector<std::string> all{"--map", map(), "--scen", scenario()};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    std::string map() const { return (dir_ / "gap.map").string(); }
    std::string scenario() const { return (dir_ / "gap.map.scen").string(); }

    fs::path dir_;
};

TEST_F(CornerGapMap, EveryPathHasAVerdictAndTheSummaryCountsBothRules) {
    const nlohmann::json report = scenJson(args({"--algorithm", "all", "--corner-cutting", "yes"}));
    EXPECT_FALSE(report.at("benchmarkRules").get<bool>());
    EXPECT_TRUE(report.at("settings").at("cornerCutting").get<bool>());
    const auto& problems = report.at("problems");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_TRUE(problems[0].at("reference").is_null());
    EXPECT_TRUE(problems[0].at("flagged").get<bool>());
    EXPECT_NEAR(problems[0].at("ownRulesReference").get<double>(), 3 + std::numbers::sqrt2, 1e-12);
    const auto& summary = report.at("summary");
    ASSERT_EQ(summary.size(), 11u);
    for (std::size_t a = 0; a < summary.size(); ++a) {
        SCOPED_TRACE(summary[a].at("name").get<std::string>());
        const nlohmann::json& across = problems[0].at("algorithms").at(a);
        EXPECT_EQ(across.at("state"), "found");
        EXPECT_EQ(across.at("verdict"), "invalid-3");
        EXPECT_EQ(across.at("pathCells"), 5);
        EXPECT_NEAR(across.at("length").get<double>(), 3 + std::numbers::sqrt2, 1e-12);
        EXPECT_FALSE(across.at("valid").get<bool>());
        EXPECT_TRUE(across.at("ownRulesValid").get<bool>());
        EXPECT_TRUE(across.at("ownRulesOptimal").get<bool>());
        const nlohmann::json& along = problems[1].at("algorithms").at(a);
        EXPECT_EQ(along.at("verdict"), "valid");
        EXPECT_TRUE(along.at("optimal").get<bool>());
        const nlohmann::json& fromWall = problems[2].at("algorithms").at(a);
        EXPECT_EQ(fromWall.at("state"), "no path");
        EXPECT_TRUE(fromWall.at("verdict").is_null());

        const nlohmann::json& s = summary[a];
        EXPECT_EQ(s.at("problems"), 3);
        EXPECT_EQ(s.at("solved"), 2);
        EXPECT_EQ(s.at("valid"), 1);
        EXPECT_EQ(s.at("optimal"), 1);
        EXPECT_DOUBLE_EQ(s.at("meanRatio").get<double>(), 1.0);
        EXPECT_DOUBLE_EQ(s.at("worstRatio").get<double>(), 1.0);
        EXPECT_EQ(s.at("ownRules").at("valid"), 2);
        EXPECT_EQ(s.at("ownRules").at("optimal"), 2);
        const auto& buckets = s.at("buckets");
        ASSERT_EQ(buckets.size(), 2u);
        EXPECT_EQ(buckets[0].at("bucket"), 0);
        EXPECT_EQ(buckets[0].at("problems"), 2);
        EXPECT_EQ(buckets[0].at("solved"), 1);
        EXPECT_EQ(buckets[0].at("optimal"), 1);
        EXPECT_EQ(buckets[1].at("bucket"), 1);
        EXPECT_EQ(buckets[1].at("valid"), 0);
        EXPECT_TRUE(buckets[1].at("meanRatio").is_null());
        EXPECT_EQ(buckets[1].at("ownRules").at("optimal"), 1);
    }
}

// The header names the settings and whose rules they are; the help gives the same defaults.
TEST_F(CornerGapMap, TheHeaderNamesTheRulesAndSettings) {
    const CliResult help = runCli({"scen", "--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    for (const char* line : {"every move costs U, 0..16 (default 5.5)\n",
                             "diagonal moves cost this times a straight one (default 1.4)\n",
                             "may a diagonal move pass a wall's corner (default no)\n"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }

    struct Case {
        std::vector<std::string> options;
        const char* header;
        const char* ownRulesTable; // nothing when the rules are the benchmarks'
    };
    const Case cases[] = {
        {{},
         "Searches under the benchmarks' rules: 8 directions, corners not cut, moves cost 5.50, "
         "diagonals 1.4 times, manhattan heuristic, presearch on, budget 65536\n",
         nullptr},
        {{"--directions", "4", "--uniform-cost", "1", "--diagonal-cost", "1.0", "--budget", "9"},
         "Searches under their own rules, not the benchmarks': 4 directions, moves cost 1.00, "
         "diagonals 1.0 times, manhattan heuristic, presearch on, budget 9\n",
         "Under the run's own rules (4 directions), every found path:\n"},
        {{"--corner-cutting", "yes", "--distance", "diagonal", "--presearch", "off"},
         "Searches under their own rules, not the benchmarks': 8 directions, corners cut, moves "
         "cost 5.50, diagonals 1.4 times, diagonal heuristic, presearch off, budget 65536\n",
         "Under the run's own rules (8 directions, corners cut), every found path:\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> all{"scen"};
        const std::vector<std::string> more = args(c.options);
        all.insert(all.end(), more.begin(), more.end());
        const CliResult result = runCli(all);
        ASSERT_EQ(result.status, 0) << result.err;
        std::istringstream lines(result.out);
        std::string line;
        std::getline(lines, line);
        std::getline(lines, line);
        EXPECT_EQ(line + "\n", c.header);
        const bool ownTable = result.out.find("Under the run's own rules") != std::string::npos;
        EXPECT_EQ(ownTable, c.ownRulesTable != nullptr) << result.out;
        if (c.ownRulesTable) {
            EXPECT_NE(result.out.find(c.ownRulesTable), std::string::npos) << result.out;
        }
    }
}

TEST_F(CornerGapMap, TheCompetitionsCsvHasItsColumnsThenTheWorkbenchs) {
    const std::string file = (dir_ / "results.csv").string();
    const nlohmann::json report =
        scenJson(args({"--algorithm", "v3", "--corner-cutting", "yes", "--gppc", file}));
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const CsvTable table(text);
    EXPECT_EQ(table.header(), (CsvRow{"map", "scen", "experiment_id", "path_size", "path_length",
                                      "ref_length", "time_cost", "20steps_cost", "max_step_time",
                                      "algorithm", "verdict", "iterations", "state"}));
    ASSERT_EQ(table.size(), 3u);
    const nlohmann::json& across = report.at("problems").at(0).at("algorithms").at(0);
    EXPECT_EQ(table.at(0, "map"), map());
    EXPECT_EQ(table.at(0, "scen"), scenario());
    EXPECT_EQ(table.at(0, "experiment_id"), "0");
    EXPECT_EQ(table.at(0, "path_size"), "5");
    EXPECT_NEAR(std::stod(table.at(0, "path_length")), 3 + std::numbers::sqrt2, 1e-12);
    EXPECT_EQ(std::stod(table.at(0, "ref_length")), 4.41421356);
    const double seconds = std::stod(table.at(0, "time_cost"));
    EXPECT_NEAR(seconds, across.at("milliseconds").get<double>() / 1000.0, 1e-12);
    EXPECT_GT(seconds, 0.0);
    // The whole path comes at once: its first 20 steps and its longest step take all of it.
    EXPECT_EQ(table.at(0, "20steps_cost"), table.at(0, "time_cost"));
    EXPECT_EQ(table.at(0, "max_step_time"), table.at(0, "time_cost"));
    EXPECT_EQ(table.at(0, "algorithm"), "v3");
    EXPECT_EQ(table.at(0, "verdict"), "invalid-3");
    EXPECT_EQ(table.at(0, "iterations"), std::to_string(across.at("iterations").get<int>()));
    EXPECT_GT(across.at("iterations").get<int>(), 0);
    EXPECT_EQ(table.at(0, "state"), "found");
    EXPECT_EQ(table.at(1, "experiment_id"), "1");
    EXPECT_EQ(table.at(1, "verdict"), "valid");
    EXPECT_EQ(table.at(2, "path_size"), "0");
    EXPECT_EQ(table.at(2, "path_length"), "");
    EXPECT_EQ(table.at(2, "verdict"), "");
    EXPECT_EQ(table.at(2, "state"), "no path");

    // A shard keeps each problem's place in the file; on standard output the CSV stands
    // alone and the summary goes to the error stream.
    std::vector<std::string> shard{"scen"};
    const std::vector<std::string> more = args({"--shard", "1/3", "--gppc", "-"});
    shard.insert(shard.end(), more.begin(), more.end());
    const CliResult alone = runCli(shard);
    ASSERT_EQ(alone.status, 0) << alone.err;
    const CsvTable sharded(alone.out);
    ASSERT_EQ(sharded.size(), 1u);
    EXPECT_EQ(sharded.at(0, "experiment_id"), "1");
    EXPECT_NE(alone.err.find("Searches under the benchmarks' rules"), std::string::npos);
}

// An unknown rule is one line that names the option, and nothing on standard output.
TEST_F(CornerGapMap, UnknownRuleValuesAreRefused) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--corner-cutting", "sometimes"}, "wayscout-cli: --corner-cutting needs yes or no"},
        {{"--directions", "6"}, "wayscout-cli: --directions needs 4 or 8"},
        {{"--diagonal-cost", "1.41"}, "wayscout-cli: --diagonal-cost needs 1.0 or 1.4"},
    };
    for (const auto& [options, message] : cases) {
        std::vector<std::string> all{"scen"};
        const std::vector<std::string> more = args(options);
        all.insert(all.end(), more.begin(), more.end());
        const CliResult result = runCli(all);
        EXPECT_EQ(result.status, 2) << message;
        EXPECT_EQ(result.out, "") << message;
        EXPECT_TRUE(result.err.starts_with(message)) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

// A 300 x 5 map, open but for a wall down column 100 from row 1, so the one way past it is
// row 0. The region from column 10 lies at 0,0 and loses row 0 to the border walls.
TEST(CliScenRegion, ProblemsOutsideTheRegionAreCountedAndThoseItChangesFlagged) {
    const fs::path dir =
        fs::temp_directory_path() / ("wayscout_cli_scen_region_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream map(dir / "wide.map");
        map << "type octile\nheight 5\nwidth 300\nmap\n";
        for (int y = 0; y < 5; ++y) {
            std::string row(300, '.');
            row[100] = y == 0 ? '.' : '@';
            map << row << '\n';
        }
        std::ofstream(dir / "wide.map.scen")
            << "version 1\n"
            << "2\twide.map\t300\t5\t20\t2\t30\t2\t10\n"           // inside, kept
            << "2\twide.map\t300\t5\t5\t2\t30\t2\t25\n"            // starts outside
            << "2\twide.map\t300\t5\t95\t2\t105\t2\t11.65685425\n" // past the wall
            << "2\twide.map\t300\t5\t30\t2\t270\t2\t240\n";        // ends outside
    }
    const std::vector<std::string> args{"--map",       (dir / "wide.map").string(),
                                        "--scen",      (dir / "wide.map.scen").string(),
                                        "--region",    "10,0",
                                        "--algorithm", "v3"};
    const nlohmann::json report = scenJson(args);
    EXPECT_EQ(report.at("outsideRegion"), 2);
    EXPECT_EQ(report.at("region").at("x"), 10);
    const auto& problems = report.at("problems");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].at("index"), 0);
    EXPECT_DOUBLE_EQ(problems[0].at("reference").get<double>(), 10.0);
    EXPECT_FALSE(problems[0].at("flagged").get<bool>());
    EXPECT_EQ(problems[1].at("index"), 2);
    EXPECT_TRUE(problems[1].at("reference").is_null());
    EXPECT_TRUE(problems[1].at("flagged").get<bool>());

    std::vector<std::string> text{"scen"};
    text.insert(text.end(), args.begin(), args.end());
    const CliResult summary = runCli(text);
    ASSERT_EQ(summary.status, 0) << summary.err;
    EXPECT_NE(summary.out.find(": region 10,0 of 300 x 5 cells placed at 0,0, 2 problems, 2 left "
                               "out with a start or goal outside the region\n"),
              std::string::npos)
        << summary.out;
    EXPECT_NE(summary.out.find("1 agree with the published length, 1 flagged"), std::string::npos);
    EXPECT_NE(summary.out.find("flagged: line 4, start 85,2 goal 95,2, published 11.65685425, no "
                               "path\n"),
              std::string::npos)
        << summary.out;
    fs::remove_all(dir);
}

} // namespace
} // namespace wayscout::cli
