// `bench`: the workbench's searches side by side with established peers (Boost Graph's
// astar_search, the npm package pathfinding under Node.js, a textbook std::priority_queue
// A*) on the 500 Game Mode problems of one map (every agent's own drawn start and goal, as
// the host draws them) or on a benchmark scenario's problems. Every answer is checked against an
// exact reference, and the table shows each solver's time, its ratio to the fastest peer and the
// goals.
//
// The map is set up as the other subcommands do (openSession: a file loaded before the host
// draws its agents, a generator run after), so the problems are the ones the workbench's
// Game Mode meets.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "algorithm_names.h"
#if WAYSCOUT_WITH_QT
#include "bench_plot.h"
#include "offscreen_qt.h"
#endif
#include "bench/compare/comparison.h"
#include "bench/compare/comparison_table.h"
#include "cli_options.h"
#include "json_writer.h"
#include "output_file.h"
#include "progress_line.h"
#include "scenario_problems.h"
#include "session.h"
#include "subcommands.h"

namespace wayscout::cli {

namespace {

const char* const kBenchHelp =
    "Usage: wayscout-cli bench [options]\n"
    "Runs the 500 Game Mode problems of one map (each agent's own drawn start and goal) with\n"
    "every workbench search and with the peers: Boost Graph's astar_search, the npm package\n"
    "pathfinding (AStarFinder, DijkstraFinder, BreadthFirstFinder, BestFirstFinder) under\n"
    "Node.js, and a textbook A* on std::priority_queue. All use the same moves and costs;\n"
    "presearch is off, so every solver does the same work. Each answer is checked against\n"
    "an exact Dijkstra; the table shows found and no-path counts, mean path length in moves\n"
    "and in cost, total and per-search time (only the search is timed), the ratio to the\n"
    "fastest peer and the disagreements with the reference.\n"
    "Map (one of):\n"
    "  --map FILE           a map file, TGA or .map (default labyrinth.tga)\n"
    "  --generate NAME      a generated map, as for the other subcommands\n"
    "Problems:\n"
    "  --scen FILE          a benchmark scenario's problems instead of the 500 Game Mode\n"
    "                       ones, each moved by the offset at which the map was placed;\n"
    "                       the setting below still applies (the scenario's own lengths\n"
    "                       play no part: every answer is judged by the exact reference)\n"
    "Setting:\n"
    "  --directions 4|8     4: every move costs 1, Manhattan (default); 8: diagonals cost 1.4,\n"
    "                       the peers use the octile distance (pathfinding fixes its\n"
    "                       diagonals at the square root of 2 and is judged at that cost)\n"
    "  --distance METHOD    the workbench's heuristic: manhattan, diagonal, pythagoras or\n"
    "                       simple (default manhattan with 4 directions, diagonal with 8)\n"
    "  --uniform-cost U     the workbench's straight-move cost, 0..16 (default 1.0); the\n"
    "                       peers always use 1 and the table's costs are counted at 1\n"
    "Run:\n"
    "  --repeat N           time every solver N times and show the medians (default 1)\n"
    "  --warmup N           untimed searches of the first N problems first (default 50)\n"
    "  --no-pathfinding     leave out the Node.js peer\n"
    "  --node PROGRAM       the Node.js program (default node)\n"
    "  --node-modules DIR   the node_modules folder that holds pathfinding (default: the\n"
    "                       one bench/run.sh installs into the build tree)\n"
    "Output:\n"
    "  --json | --csv       one JSON object, or CSV with a line per solver\n"
    "  --plot FILE          also draw the time per search of every solver, log scale, with\n"
    "                       the goals marked, as a PNG or SVG picture (by the name's end)\n"
    "  --help               this text\n";

struct BenchOptions {
    SearchOptions map;
    std::string scenarioFile; // empty: the Game Mode problems
    bench::ComparisonOptions comparison;
    bool json = false;
    bool csv = false;
    std::string plotFile;
    bool help = false;
};

[[noreturn]] void fail(const std::string& message) {
    throw UsageError(message);
}

int wholeInRange(std::string_view option, std::string_view text, int low, int high) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < low ||
        number > high) {
        fail(std::string(option) + " needs a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", not '" + std::string(text) + "'");
    }
    return number;
}

void checkPlotFile(const std::string& file) {
#if WAYSCOUT_WITH_QT
    if (!plotFormatOf(file)) {
        fail("--plot needs a file name ending in .png or .svg, not '" + file + "'");
    }
#else
    (void)file;
    fail("--plot draws with Qt, which this build leaves out");
#endif
}

void writePlot(const bench::ComparisonReport& report, const std::string& mapName,
               const std::string& file) {
#if WAYSCOUT_WITH_QT
    const OffscreenQt qt;
    writeOutputFileOrFail(file, plotComparison(report, mapName, *plotFormatOf(file)));
#else
    (void)report, (void)mapName, (void)file;
#endif
}

// The map and cost options are the shared ones; parseSearchOptions checks them.
BenchOptions parseBenchOptions(std::span<const std::string_view> args) {
    BenchOptions options;
    std::vector<std::string_view> shared;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        auto valueOf = [&]() -> std::string_view {
            if (i + 1 >= args.size()) {
                fail(std::string(option) + " needs a value");
            }
            return args[++i];
        };
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--json") {
            options.json = true;
        } else if (option == "--csv") {
            options.csv = true;
        } else if (option == "--repeat") {
            options.comparison.repeats = wholeInRange(option, valueOf(), 1, 1000);
        } else if (option == "--warmup") {
            options.comparison.warmupProblems = wholeInRange(option, valueOf(), 0, kAgentCount);
        } else if (option == "--scen") {
            options.scenarioFile = std::string(valueOf());
        } else if (option == "--no-pathfinding") {
            options.comparison.runPathfinding = false;
        } else if (option == "--plot") {
            options.plotFile = std::string(valueOf());
            checkPlotFile(options.plotFile);
        } else if (option == "--node") {
            options.comparison.pathfinding.nodeProgram = std::string(valueOf());
        } else if (option == "--node-modules") {
            options.comparison.pathfinding.modulesPath = std::string(valueOf());
        } else if (option == "--map" || option == "--generate" || option == "--directions" ||
                   option == "--distance" || option == "--uniform-cost") {
            shared.push_back(option);
            shared.push_back(valueOf());
        } else {
            fail("unknown option '" + std::string(option) + "'");
        }
    }
    if (options.json && options.csv) {
        fail("give one of --json and --csv");
    }
    const bool distanceGiven =
        std::find(shared.begin(), shared.end(), "--distance") != shared.end();
    options.map = parseSearchOptions(shared, OptionSet{});
    options.comparison.model.directionCount = options.map.directionCount;
    // The shared options' default is 8 directions; the comparison's is the setting every
    // peer supports.
    if (std::find(shared.begin(), shared.end(), "--directions") == shared.end()) {
        options.comparison.model.directionCount = 4;
    }
    options.comparison.distanceMethod = distanceGiven ? options.map.distanceMethod : -1;
    options.comparison.uniformCost = options.map.uniformCost;
    return options;
}

void writeJson(std::ostream& out, const bench::ComparisonReport& report,
               const std::string& mapName) {
    JsonWriter json(out);
    json.beginObject();
    json.key("map").value(mapName);
    json.key("problems").value(report.problemCount);
    json.key("reachable").value(report.reachableCount);
    json.key("directions").value(report.model.directionCount);
    json.key("diagonalCost").value(report.model.diagonalCost);
    json.key("distanceMethod")
        .value(distanceMethodName(static_cast<std::uint16_t>(report.distanceMethod)));
    json.key("repeats").value(report.repeats);
    json.key("solvers").beginArray();
    for (const bench::SolverRow& row : report.rows) {
        json.beginObject();
        json.key("name").value(row.name);
        json.key("kind").value(row.kind == bench::SolverKind::Workbench ? "workbench" : "peer");
        if (row.algorithmId != 0) {
            json.key("id").value(row.algorithmId);
        }
        json.key("found").value(row.found).key("noPath").value(row.noPath);
        json.key("meanMoves").value(row.meanMoves).key("meanCost").value(row.meanCost);
        json.key("totalMilliseconds").value(row.totalNanos / 1e6);
        json.key("microsecondsPerSearch")
            .value(bench::microsecondsPerSearch(row.totalNanos, report.problemCount));
        json.key("ratioToFastestPeer").value(row.ratioToFastestPeer);
        json.key("setupMicrosecondsPerSearch");
        if (row.setupNanos >= 0) {
            json.value(bench::microsecondsPerSearch(row.setupNanos, report.problemCount));
        } else {
            json.null();
        }
        json.key("judgedDiagonalCost").value(row.judgedDiagonalCost);
        json.key("answers").beginObject();
        json.key("exact").value(row.agreement[0]).key("noPathBoth").value(row.agreement[1]);
        json.key("longer").value(row.agreement[2]).key("missed").value(row.agreement[3]);
        json.key("invalid").value(row.agreement[4]);
        json.endObject();
        json.endObject();
    }
    json.endArray();
    json.key("goals").beginArray();
    for (const bench::GoalCheck& goal : report.goals) {
        json.beginObject();
        json.key("subject").value(algorithmName(goal.subjectId));
        json.key("peer").value(goal.peer);
        json.key("requiredFactor").value(goal.requiredFactor);
        json.key("achievedFactor");
        if (goal.achievedFactor) {
            json.value(*goal.achievedFactor);
        } else {
            json.null();
        }
        json.key("met").value(goal.met());
        json.endObject();
    }
    json.endArray();
    json.key("notes").beginArray();
    for (const std::string& note : report.notes) {
        json.value(note);
    }
    json.endArray();
    json.endObject();
    out << '\n';
}

} // namespace

int benchCommand(std::span<const std::string_view> args, std::ostream& out) {
    BenchOptions options = parseBenchOptions(args);
    if (options.help) {
        out << kBenchHelp;
        return 0;
    }
    const auto session = openSession(options.map);
    std::vector<bench::GridProblem> problems;
    if (options.scenarioFile.empty()) {
        for (int agent = 0; agent < kAgentCount; ++agent) {
            const AiAgent& record = session->host->agents()[static_cast<std::size_t>(agent)];
            problems.push_back({record.start, record.goal});
        }
    } else {
        for (const ScenarioProblem& p : loadScenarioProblems(options.scenarioFile, *session)) {
            problems.push_back({p.start, p.goal});
        }
    }
    bench::ComparisonReport report;
    {
        ProgressLine line("bench");
        report = bench::runComparison(session->world, problems, options.comparison,
                                      [&line](const std::string& what) { line.update(what); });
    }
    for (bench::SolverRow& row : report.rows) {
        if (row.kind == bench::SolverKind::Workbench) {
            row.name = std::string(algorithmName(row.algorithmId));
        }
    }
    if (!options.plotFile.empty()) {
        writePlot(report, session->mapName, options.plotFile);
    }
    if (options.json) {
        writeJson(out, report, session->mapName);
    } else if (options.csv) {
        bench::printComparisonCsv(out, report, session->mapName);
    } else {
        bench::printComparisonTable(out, report, session->mapName);
    }
    return 0;
}

} // namespace wayscout::cli
