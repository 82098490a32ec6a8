// `bench`: the comparison of the workbench's searches with the peers, as a table with each
// solver's time, its ratios to the peers and the goals, or as JSON, CSV and a plot.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "compare/comparison.h"
#include "compare/comparison_table.h"
#include "tools/wayscout-cli/commands/subcommands.h"
#include "tools/wayscout-cli/options/batch_options.h"
#include "tools/wayscout-cli/options/option_table.h"
#include "tools/wayscout-cli/options/plot_option.h"
#include "tools/wayscout-cli/options/shared_options.h"
#include "tools/wayscout-cli/output/bench_json.h"
#include "tools/wayscout-cli/output/output_file.h"
#include "tools/wayscout-cli/output/progress_line.h"
#include "tools/wayscout-cli/output/shard_join.h"
#include "tools/wayscout-cli/pictures/pictures.h"
#include "tools/wayscout-cli/runner/batch_identity.h"
#include "tools/wayscout-cli/runner/bench_evaluation.h"

namespace wayscout::cli {

namespace {

const char* const kBenchUsage =
    "Usage: wayscout-cli bench [options]\n"
    "Runs the 500 Game Mode problems of one map (each agent's own drawn start and goal) with\n"
    "every workbench search and with the peers: Boost Graph's A* tuned (astar_search_no_init,\n"
    "maps built once and reused, 32-bit indices, a two-bit colour map) and as the plain\n"
    "astar_search call, the npm package pathfinding (AStarFinder, DijkstraFinder,\n"
    "BreadthFirstFinder, BestFirstFinder) under Node.js, and a textbook A* on\n"
    "std::priority_queue. All use the same moves and costs; presearch is off, so every\n"
    "solver does the same work. The in-process solvers take turns problem by problem.\n"
    "Each answer is checked against an exact Dijkstra; the table shows found and no-path\n"
    "counts, mean path length in moves and in cost, total and per-search time (only the\n"
    "search is timed) with the fastest and slowest run's, the ratio to a reference solver,\n"
    "how many times faster than the textbook A* and the tuned Boost, the disagreements with\n"
    "the exact reference (a row marked ! has answers longer than the optimum, missed or\n"
    "invalid), and the machine's load before and after.\n";

struct BenchOptions {
    SharedOptions map;        // the map and cost options, and --json, --csv and --help
    std::string scenarioFile; // empty: the Game Mode problems
    BatchOptions batch;
    compare::ComparisonOptions comparison;
    std::string reference = compare::kPeerKeys.front();
    bool goals = false;
    std::string plotFile;
};

void writePlot(const compare::ComparisonReport& report, const std::string& mapName,
               const std::string& file) {
    writeOutputFileOrFail(file, comparisonPlot(report, mapName, file));
}

void declareMapAndProblemOptions(OptionTable& table, BenchOptions& options) {
    SharedOptions& map = options.map;
    map.declareMapInBrief(table);
    table.text("Problems:\n");
    table.value("--scen",
                "  --scen FILE          a benchmark scenario's problems instead of the 500 Game "
                "Mode\n"
                "                       ones, each moved by the offset at which the map was "
                "placed;\n"
                "                       the setting below still applies (the scenario's own "
                "lengths\n"
                "                       play no part: every answer is judged by the exact "
                "reference)\n",
                [&options](const std::string& file) { options.scenarioFile = file; });
}

void declareSettingOptions(OptionTable& table, SharedOptions& map) {
    table.text("Setting:\n");
    map.declare(table, SearchOption::Directions,
                "  --directions 4|8     4: every move costs 1, Manhattan (default); 8: diagonals "
                "cost 1.4,\n"
                "                       the peers use the octile distance (pathfinding fixes its\n"
                "                       diagonals at the square root of 2 and is judged at that "
                "cost)\n");
    map.declare(table, SearchOption::CornerCutting,
                "  --corner-cutting yes|no\n"
                "                       may a diagonal move pass a wall's corner, for every "
                "solver\n"
                "                       and the reference (default yes)\n");
    map.declare(table, SearchOption::Distance,
                "  --distance METHOD    the workbench's heuristic: manhattan, diagonal, "
                "pythagoras or\n"
                "                       simple (default manhattan with 4 directions, diagonal "
                "with 8)\n");
    map.declare(table, SearchOption::UniformCost,
                "  --uniform-cost U     the workbench's straight-move cost, 0..16 (default 1.0); "
                "the\n"
                "                       peers always use 1 and the table's costs are counted at "
                "1\n");
}

void declareRunOptions(OptionTable& table, BenchOptions& options) {
    compare::ComparisonOptions& comparison = options.comparison;
    table.text("Run:\n");
    table.value("--against",
                "  --against NAME       the solver the ratio column is to: an algorithm (v4, "
                "dijkstra,\n"
                "                       ...) or a peer (textbook, boost-tuned, boost,\n"
                "                       pathfinding-astar, ...); default textbook\n",
                [&options](const std::string& name) { options.reference = referenceKey(name); });
    table.flag("--goals",
               "  --goals              also check the project's speed goals (make bench does)\n",
               [&options] { options.goals = true; });
    table.number("--repeat",
                 "  --repeat N           time every solver N times: the medians, and the fastest "
                 "and\n"
                 "                       slowest run as the spread (default 1)\n",
                 1, 1000, [&comparison](std::int64_t repeats) {
                     comparison.repeats = static_cast<int>(repeats);
                 });
    table.number("--warmup",
                 "  --warmup N           untimed searches of the first N problems first (default "
                 "50)\n",
                 0, kAgentCount, [&comparison](std::int64_t problems) {
                     comparison.warmupProblems = static_cast<int>(problems);
                 });
    table.flag("--no-pathfinding", "  --no-pathfinding     leave out the Node.js peer\n",
               [&comparison] { comparison.runPathfinding = false; });
    table.value("--node", "  --node PROGRAM       the Node.js program (default node)\n",
                [&comparison](const std::string& program) {
                    comparison.pathfinding.nodeProgram = program;
                });
    table.value(
        "--node-modules",
        "  --node-modules DIR   the node_modules folder that holds pathfinding (default: "
        "the\n"
        "                       one bench/run.sh installs into the build tree)\n",
        [&comparison](const std::string& folder) { comparison.pathfinding.modulesPath = folder; });
}

void declareOutputOptions(OptionTable& table, BenchOptions& options) {
    SharedOptions& map = options.map;
    table.text("Output:\n");
    table.flag("--json", "  --json | --csv       one JSON object, or CSV with a line per solver\n",
               [&map] { map.options.json = true; });
    table.flag("--csv", "", [&map] { map.options.csv = true; });
    table.exclusive("--json", "--csv");
    table.value("--plot",
                "  --plot FILE          also draw the time per search of every solver, log "
                "scale, the\n"
                "                       spread as whiskers, the rows marked ! in grey (and the "
                "goals\n"
                "                       with --goals), as a PNG or SVG picture (by the name's "
                "end)\n",
                [&options](const std::string& file) {
                    checkPlotFile(file);
                    options.plotFile = file;
                });
    table.flag("--help,-h", "  --help               this text\n",
               [&map] { map.options.help = true; });
}

// The map and cost options are the shared ones, shown in the comparison's own words.
void declareBenchOptions(OptionTable& table, BenchOptions& options) {
    table.text(kBenchUsage);
    declareMapAndProblemOptions(table, options);
    declareSettingOptions(table, options.map);
    declareRunOptions(table, options);
    declareBatchOptions(table, options.batch, "problems");
    declareOutputOptions(table, options);
}

// The comparison's own defaults where the options leave the setting open: 4 directions, the
// setting every peer supports, where the shared options' default is 8.
void settleComparison(BenchOptions& options) {
    const SharedOptions& map = options.map;
    compare::ComparisonOptions& comparison = options.comparison;
    comparison.rules.directionCount =
        map.given(SearchOption::Directions) ? map.options.directionCount : 4;
    comparison.rules.cornerCutting = map.options.cornerCutting;
    comparison.distanceMethod = map.given(SearchOption::Distance) ? map.options.distanceMethod : -1;
    comparison.uniformCost = map.options.uniformCost;
    comparison.jobs = options.batch.jobs;
}

// The comparison's own settings, beside the map's, make the batch: the rules it settled on,
// the problems, the repeats and warm-up, the peers taken and the reference of the ratios.
std::string benchIdentity(const BenchOptions& options) {
    const compare::ComparisonOptions& c = options.comparison;
    std::string settings = "scen " + options.scenarioFile;
    for (const double number :
         {static_cast<double>(c.rules.directionCount), c.rules.cornerCutting ? 1.0 : 0.0,
          static_cast<double>(c.distanceMethod), static_cast<double>(c.uniformCost),
          static_cast<double>(c.repeats), static_cast<double>(c.warmupProblems),
          c.runPathfinding ? 1.0 : 0.0, options.goals ? 1.0 : 0.0}) {
        settings += ' ' + std::to_string(number);
    }
    return batchIdentity("bench", options.map.options, settings + " against " + options.reference);
}

} // namespace

int benchCommand(std::span<const std::string_view> args, std::ostream& out) {
    BenchOptions options;
    OptionTable table;
    declareBenchOptions(table, options);
    table.parse(args);
    settleComparison(options);
    if (options.map.options.help) {
        out << table.help();
        return 0;
    }
    const auto session = openSession(options.map.options);
    const std::vector<compare::GridProblem> problems =
        benchProblems(*session, options.scenarioFile, options.batch.shard);
    compare::ComparisonReport report;
    {
        ProgressLine line("bench");
        report = evaluateBench(*session, problems, options.comparison, options.reference,
                               [&line](const std::string& what) { line.update(what); });
    }
    // The goals are the project's own; a user's table, JSON and plot leave them out.
    if (!options.goals) {
        report.goals.clear();
    }
    if (!options.plotFile.empty()) {
        writePlot(report, session->mapName, options.plotFile);
    }
    std::ostream& results = reportStream(out, options.plotFile);
    if (options.map.options.json) {
        printJson(results,
                  benchJson(report, session->mapName, benchIdentity(options), options.batch.shard));
    } else if (options.map.options.csv) {
        compare::printComparisonCsv(results, report, session->mapName,
                                    {benchIdentity(options), shardText(options.batch.shard)});
    } else {
        compare::printComparisonTable(results, report, session->mapName);
    }
    return 0;
}

} // namespace wayscout::cli
