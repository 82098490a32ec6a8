// `export`: any map the runner can load written as a benchmark .map file, and optionally the
// map's 500 Game Mode problems as a scenario file whose optimal lengths come from the
// exact reference, so other tools can run the workbench's problems and `scen` reads
// both back exactly.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli_options.h"
#include "compare/exact_reference.h"
#include "option_table.h"
#include "output_file.h"
#include "session.h"
#include "subcommands.h"
#include "world/benchmark_map.h"
#include "world/benchmark_scenario.h"

namespace wayscout::cli {
namespace {

const char* const kExportUsage =
    "Usage: wayscout-cli export [--map FILE | --generate NAME] --out OUT.map [--scen OUT.scen]\n"
    "Writes the whole 256 x 256 grid in the benchmarks' .map format: walls (terrain 15) as\n"
    "'@', every other cell as '.', so terrain costs are lost. With --scen it also writes the\n"
    "map's 500 Game Mode problems (each agent's own drawn start and goal, as the host draws\n"
    "them) as a scenario file, with optimal lengths under the benchmarks' rules (8\n"
    "directions, diagonals the square root of 2, no corner cutting) from an exact search. A\n"
    "problem with no path under those rules cannot stand in a scenario file and is left out;\n"
    "the summary counts them. Each file is written to a temporary file and renamed over the\n"
    "target, so a failed write leaves an old file as it was.\n";

struct ExportOptions {
    SharedOptions map; // --map or --generate, and --help
    std::string mapOut;
    std::string scenarioOut;
};

// A handler that keeps a file name, refusing an empty one.
OptionTable::Value fileName(const char* option, std::string& name) {
    return [option, &name](const std::string& text) {
        if (text.empty()) {
            throw UsageError(std::string(option) + " needs a file name");
        }
        name = text;
    };
}

void declareExportOptions(OptionTable& table, ExportOptions& options) {
    SharedOptions& map = options.map;
    table.text(kExportUsage).text("Map (one of):\n");
    map.declare(table, SearchOption::Map,
                "  --map FILE           a map file, TGA or .map (default labyrinth.tga)\n");
    map.declare(table, SearchOption::Generate,
                "  --generate NAME      a generated map, as for the other subcommands\n");
    table.text("Output:\n");
    table.value("--out", "  --out OUT.map        the map file to write (needed)\n",
                fileName("--out", options.mapOut));
    table.value("--scen",
                "  --scen OUT.scen      the scenario file to write; its problems name OUT.map's "
                "file name\n",
                fileName("--scen", options.scenarioOut));
    table.flag("--help,-h", "  --help               this text\n",
               [&map] { map.options.help = true; });
}

// The checks across options, once the parse is done.
void checkExportOptions(const ExportOptions& options) {
    options.map.finish();
    if (options.map.options.help) {
        return;
    }
    if (options.mapOut.empty()) {
        throw UsageError("--out OUT.map is needed: the map file to write");
    }
    // A scenario's fields are split at spaces and tabs, and its problems name the map file.
    const std::string mapFileName = std::filesystem::path(options.mapOut).filename().string();
    if (!options.scenarioOut.empty() && mapFileName.find_first_of(" \t") != std::string::npos) {
        throw UsageError("the --out file name '" + mapFileName +
                         "' has a space or tab, which a scenario file cannot name");
    }
}

// The Game Mode problems that have a path under the benchmarks' rules, in agent order.
std::vector<BenchmarkProblem> gameModeProblems(const Session& session, const std::string& mapName) {
    compare::ExactReference reference(session.world, compare::kBenchmarkRules);
    std::vector<BenchmarkProblem> problems;
    for (int agent = 0; agent < kAgentCount; ++agent) {
        const AiAgent& record = session.host->agents()[static_cast<std::size_t>(agent)];
        const std::optional<compare::PathLength> length =
            reference.leastCost(record.start, record.goal);
        if (!length) {
            continue;
        }
        const double optimal = length->cost(reference.rules().diagonalCost);
        BenchmarkProblem problem;
        // The benchmarks bucket their problems by length, four to a bucket.
        problem.bucket = static_cast<int>(std::floor(optimal / 4.0));
        problem.mapName = mapName;
        problem.mapWidth = kGridSize;
        problem.mapHeight = kGridSize;
        problem.startX = cellX(record.start);
        problem.startY = cellY(record.start);
        problem.goalX = cellX(record.goal);
        problem.goalY = cellY(record.goal);
        problem.optimalLength = optimal;
        problems.push_back(problem);
    }
    return problems;
}

} // namespace

int exportCommand(std::span<const std::string_view> args, std::ostream& out) {
    ExportOptions options;
    OptionTable table;
    declareExportOptions(table, options);
    table.parse(args);
    checkExportOptions(options);
    if (options.map.options.help) {
        out << table.help();
        return 0;
    }
    const auto session = openSession(options.map.options);
    // Everything is computed before anything is written.
    const std::string mapText = formatBenchmarkMap(session->world);
    const std::string mapFileName = std::filesystem::path(options.mapOut).filename().string();
    const std::vector<BenchmarkProblem> problems = options.scenarioOut.empty()
                                                       ? std::vector<BenchmarkProblem>{}
                                                       : gameModeProblems(*session, mapFileName);
    writeOutputFileOrFail(options.mapOut, mapText);
    if (!options.scenarioOut.empty()) {
        writeOutputFileOrFail(options.scenarioOut, formatBenchmarkScenario(problems));
    }
    out << "wrote " << options.mapOut << ": " << session->mapName << " as 256 x 256 cells\n";
    if (!options.scenarioOut.empty()) {
        out << "wrote " << options.scenarioOut << ": " << problems.size() << " of the "
            << kAgentCount << " Game Mode problems (" << kAgentCount - problems.size()
            << " have no path under the benchmarks' rules)\n";
    }
    return 0;
}

} // namespace wayscout::cli
