// The exchange with the Node.js peer: the problem file it reads, the strict reading of its
// reply, and, where Node.js and the package are installed, a real run whose paths must all
// be exact.
#include "compare/peers/pathfinding_peer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "compare/agreement.h"
#include "compare/exact_reference.h"
#include "world/map_generators.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout::compare {
namespace {

// Tests the text exchange in pieces, then as a running process. One test writes a problem file and
// checks it line by line; two feed hand-written replies to the reader, which must return whole
// runs or nothing plus an error. The process tests swap in a missing program or a shell script for
// Node.js, so they need no package. The last test runs the installed finders and has judge compare
// their paths with ExactReference. The map built here, open but for a wall at (3, 1), serves the
// tests that need no generated one.
std::unique_ptr<World> openWorld() {
    auto world = std::make_unique<World>();
    world->fillTerrain(0);
    world->cells[cellIndex(3, 1)].terrain = kWall;
    world->finishMap();
    return world;
}

TEST(PathfindingExchangeTest, WritesTheMovesTheWallsAndTheProblems) {
    const auto world = openWorld();
    const ComparisonGrid grid(*world);
    const std::vector<GridProblem> problems{{cellIndex(2, 3), cellIndex(200, 100)}};
    std::ostringstream out;
    writePathfindingProblems(out, grid, {8, 1.4}, problems, 3, 7);
    std::istringstream in(out.str());
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    // Five header lines, 256 grid rows, the problem count and one problem make 263 lines. Row y is
    // therefore at index 5 + y, and the count follows the last row at 261. The assertion stops the
    // test before a short file could be indexed past its end.
    ASSERT_EQ(lines.size(), 5u + 256u + 2u);
    EXPECT_EQ(lines[0], "pathfinding-problems");
    EXPECT_EQ(lines[1], "directions 8");
    EXPECT_EQ(lines[2], "repeats 3");
    EXPECT_EQ(lines[3], "warmup 7");
    EXPECT_EQ(lines[4], "grid 256 256");
    EXPECT_EQ(lines[5], std::string(256, '1'));                // the top border
    // Border, two open cells, the wall, 251 open cells and the other border: 4 + 251 + 1 = 256
    // characters.
    EXPECT_EQ(lines[6], "1001" + std::string(251, '0') + "1"); // the wall at (3, 1)
    EXPECT_EQ(lines[7], "1" + std::string(254, '0') + "1");
    EXPECT_EQ(lines[261], "problems 1");
    EXPECT_EQ(lines[262], "2 3 200 100");
}

TEST(PathfindingExchangeTest, ReadsAWellFormedReply) {
    const std::string reply = "finder AStarFinder\n"
                              "repeat 1000 200\n"
                              "repeat 900 210\n"
                              "path 3 1 1 2 1 2 2\n"
                              "path 0\n"
                              "end\n"
                              "finder BestFirstFinder\n"
                              "repeat 500 100\n"
                              "repeat 400 110\n"
                              "path 1 5 5\n"
                              "path 0\n"
                              "end\n"
                              "done\n";
    std::istringstream in(reply);
    std::string error;
    // The reader is told to expect two problems and two repeats, so each finder block must hold
    // two of each line. A repeat line gives the search time first and the clone time second, and
    // the two columns end up in separate vectors. A path line gives its cell count and then x y
    // pairs; a count of 0 stands for no path and reads as an empty vector.
    const auto runs = readPathfindingResults(in, 2, 2, error);
    ASSERT_TRUE(runs) << error;
    ASSERT_EQ(runs->size(), 2u);
    const PathfindingFinderRun& first = (*runs)[0];
    EXPECT_EQ(first.finder, "AStarFinder");
    EXPECT_EQ(first.searchNanos, (std::vector<std::int64_t>{1000, 900}));
    EXPECT_EQ(first.cloneNanos, (std::vector<std::int64_t>{200, 210}));
    EXPECT_EQ(first.paths[0],
              (std::vector<CellIndex>{cellIndex(1, 1), cellIndex(2, 1), cellIndex(2, 2)}));
    EXPECT_TRUE(first.paths[1].empty());
    EXPECT_EQ((*runs)[1].paths[0], std::vector<CellIndex>{cellIndex(5, 5)});
}

TEST(PathfindingExchangeTest, RefusesAMalformedReply) {
    // These replies are read for one problem and two repeats. Coordinates run from 0 to 255, so
    // 256 is the first value off the grid, and "path 2 3 3" promises two cells but carries one
    // pair. A lone "done" is refused too: a reply without a finder is no result.
    const std::vector<std::pair<const char*, std::string>> replies{
        {"no finder", "done\n"},
        {"a repeat missing", "finder A\nrepeat 1 1\npath 0\nend\ndone\n"},
        {"a path missing", "finder A\nrepeat 1 1\nrepeat 1 1\nend\ndone\n"},
        {"a coordinate off the grid",
         "finder A\nrepeat 1 1\nrepeat 1 1\npath 1 256 3\nend\ndone\n"},
        {"a path shorter than it says",
         "finder A\nrepeat 1 1\nrepeat 1 1\npath 2 3 3\nend\ndone\n"},
        {"a negative time", "finder A\nrepeat -1 1\nrepeat 1 1\npath 0\nend\ndone\n"},
        {"no end", "finder A\nrepeat 1 1\nrepeat 1 1\npath 0\ndone\n"},
        {"no done", "finder A\nrepeat 1 1\nrepeat 1 1\npath 0\nend\n"},
        {"a stray line", "hello\n"},
    };
    for (const auto& [what, reply] : replies) {
        std::istringstream in(reply);
        std::string error;
        EXPECT_FALSE(readPathfindingResults(in, 1, 2, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(PathfindingExchangeTest, ExplainsAMissingNodeProgram) {
    const auto world = openWorld();
    const ComparisonGrid grid(*world);
    PathfindingSetup setup = defaultPathfindingSetup();
    setup.nodeProgram = "/nonexistent/node";
    std::string error;
    const std::vector<GridProblem> problems{{cellIndex(2, 3), cellIndex(20, 10)}};
    EXPECT_FALSE(runPathfinding(setup, grid, {4, 1.4}, problems, error));
    // The message must name the program that could not be run, so that a wrong setup can be told
    // from a bad reply.
    EXPECT_NE(error.find("/nonexistent/node"), std::string::npos) << error;
}

// A peer that keeps its reply back, or never stops replying, is stopped at the setup's
// limits and left out; its problem file goes with it.
TEST(PathfindingExchangeTest, StopsAPeerThatPassesItsTimeOrSizeLimit) {
    const auto world = openWorld();
    const ComparisonGrid grid(*world);
    const std::vector<GridProblem> problems{{cellIndex(2, 3), cellIndex(20, 10)}};
    const auto problemFiles = [] {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/tmp")) {
            count += entry.path().filename().string().starts_with("wayscout-pathfinding-");
        }
        return count;
    };
    // Counting before and after, rather than expecting zero, keeps files already in the directory
    // from failing the test.
    const std::size_t filesBefore = problemFiles();
    const struct {
        const char* script;
        // With exec the command takes the shell's place, so the started process is itself the one
        // that sleeps or writes. The first sends nothing and can only meet the time limit; the
        // second writes without end and must meet the size limit before the 300 ms are over.
        const char* error;
    } peers[] = {{"exec sleep 60", "no whole reply within 300 ms"},
                 {"exec yes", "reply passed 100000 bytes"}};
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.script);
        const std::filesystem::path script =
            std::filesystem::path(testing::TempDir()) / "wayscout-fake-peer.sh";
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the shell reads it.
        std::ofstream(script) << peer.script << '\n';
        PathfindingSetup setup = defaultPathfindingSetup();
        setup.nodeProgram = "/bin/sh";
        setup.script = script.string();
        setup.replyTimeout = std::chrono::milliseconds(300);
        setup.replyLimit = 100'000;
        std::string error;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(runPathfinding(setup, grid, {4, 1.4}, problems, error));
        // Ten seconds leaves room for a slow machine but is far below the 60 the sleeping peer
        // would take, so waiting for it to exit by itself would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        EXPECT_NE(error.find(peer.error), std::string::npos) << error;
        std::filesystem::remove(script);
    }
    EXPECT_EQ(problemFiles(), filesBefore);
}

// The real package, where bench/run.sh has installed it into this build tree.
TEST(PathfindingPeerTest, EveryOptimalFinderFindsTheLeastCost) {
    const PathfindingSetup installed = defaultPathfindingSetup();
    if (!std::filesystem::exists(installed.modulesPath + "/pathfinding")) {
        GTEST_SKIP() << "pathfinding is not installed in " << installed.modulesPath;
    }
    auto world = std::make_unique<World>();
    RandomSequence random;
    // The map and the problems draw from one sequence, so a change in how many numbers the
    // generator takes also changes the problems.
    findTechnicalMap("Random Boxes")->generate(*world, random);
    const ComparisonGrid grid(*world);
    std::vector<GridProblem> problems;
    for (int i = 0; i < 20; ++i) {
        const int sx = 2 + random.draw() % 252;
        const int sy = 2 + random.draw() % 252;
        // The goal is the start mirrored through the map: (2, 10) leads to (251, 243). Either end
        // may fall on a wall, which is why the check below also accepts that no path exists.
        problems.push_back({cellIndex(sx, sy), cellIndex(253 - sx, 253 - sy)});
    }
    for (const MoveRules rules : {MoveRules{4, 1.0}, MoveRules{8, std::sqrt(2.0)}}) {
        std::string error;
        const auto runs = runPathfinding(installed, grid, rules, problems, error);
        ASSERT_TRUE(runs) << error;
        ASSERT_EQ(runs->size(), 4u);
        ExactReference reference(*world, rules);
        for (const PathfindingFinderRun& run : *runs) {
            // Breadth-first search minimises the number of moves. That is the least cost with 4
            // directions, where every move costs 1, but not with 8: two cells along a row can be
            // crossed by two straight moves costing 2 or two diagonal ones costing about 2.83.
            if (run.finder == "BestFirstFinder" ||
                (run.finder == "BreadthFirstFinder" && rules.directionCount == 8)) {
                continue; // not optimal by design
            }
            for (std::size_t i = 0; i < problems.size(); ++i) {
                const GridProblem problem = problems[i];
                const auto least = reference.leastCost(problem.start, problem.goal);
                const auto length =
                    reference.check(run.paths[i], problem.start, problem.goal).validLength();
                // An empty path counts as not found. Where a least cost exists only Exact passes,
                // so a longer, missed or refused path fails; where none exists, any reported path
                // is judged Invalid and fails as well.
                EXPECT_EQ(
                    judge(!run.paths[i].empty(), length,
                          least ? std::optional(least->cost(rules.diagonalCost)) : std::nullopt,
                          rules.diagonalCost),
                    least ? Agreement::Exact : Agreement::NoPathBoth)
                    << run.finder << " problem " << i;
            }
        }
    }
}

} // namespace
} // namespace wayscout::compare
