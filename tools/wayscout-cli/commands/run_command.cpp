// `run`: one search from start to finish on one map, reported as the workbench would show
// it: the route, the iteration count and time, and the algorithm's statistics text as its
// own view draws it.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/wayscout-cli/commands/subcommands.h"
#include "tools/wayscout-cli/options/option_table.h"
#include "tools/wayscout-cli/options/shared_options.h"
#include "tools/wayscout-cli/options/trace_options.h"
#include "tools/wayscout-cli/output/csv_writer.h"
#include "tools/wayscout-cli/output/endpoint_report.h"
#include "tools/wayscout-cli/output/json_output.h"
#include "tools/wayscout-cli/output/output_file.h"
#include "tools/wayscout-cli/output/text_format.h"
#include "tools/wayscout-cli/runner/algorithm_names.h"
#include "tools/wayscout-cli/runner/run_evaluation.h"
#include "tools/wayscout-cli/runner/search_trace.h"

namespace wayscout::cli {
namespace {

constexpr OptionSet kRunOptions{.steps = true, .allAlgorithms = false, .csv = true};

const char* const kRunHelp =
    "Usage: wayscout-cli run [options]\n"
    "Runs one search from start to finish (as many steps of --budget iterations as it\n"
    "takes) and prints the result: state (found, no path or running), steps, iterations,\n"
    "time, the route and the algorithm's statistics.\n"
    "The route is the one the search found, whole: its move count, its length (straight\n"
    "moves 1, diagonals sqrt(2)), its moves as direction indices (0 up, 1 right, 2 down,\n"
    "3 left, 4 up-right, 5 down-right, 6 down-left, 7 up-left) and the cells they visit\n"
    "from the start. The JSON also keeps the workbench's route record under 'route': a\n"
    "route of 2048 moves or more keeps only its first (length mod 2048) moves there.\n"
    "A start or goal on a wall or outside the map is named on stderr; the search still\n"
    "runs. Without --steps, a search still running after 2^28 iterations' worth of steps\n"
    "is stopped and shown as running.\n"
    "CSV has one row of the JSON's values, the statistics left out and the route's moves\n"
    "as one string of digits.\n";

// The moves as they are in order, one digit each.
std::string moveDigits(const std::vector<std::uint8_t>& moves) {
    std::string digits;
    for (const std::uint8_t move : moves) {
        digits += static_cast<char>('0' + move);
    }
    return digits;
}

Json wholeRouteJson(const WholeRoute& route) {
    Json cells = Json::array();
    for (const CellIndex cell : route.cells) {
        cells.push_back(cellJson(cell));
    }
    return {{"moveCount", route.moveCount()},
            {"straightMoves", route.straightMoves},
            {"diagonalMoves", route.diagonalMoves},
            {"length", route.length()},
            {"moves", route.moves},
            {"cells", std::move(cells)}};
}

void writeJson(std::ostream& out, const Session& session, const SearchOptions& options,
               const RunResult& result) {
    const World& world = session.world;
    const AiAgent& record = *result.record;
    Json moves = Json::array();
    // The cells the route visits from its start; a found route of no moves is its start.
    Json cells = Json::array();
    CellIndex cell = record.start;
    if (result.state == "found") {
        cells.push_back(cellJson(cell));
    }
    for (int k = 0; k < record.routeLength; ++k) {
        const auto move = record.routeSteps[static_cast<std::size_t>(record.routeStart + k)];
        moves.push_back(static_cast<int>(move));
        if (result.state == "found") {
            cell = static_cast<CellIndex>((cell + session.host->hostDirections()[move].offset) &
                                          0xFFFF);
            cells.push_back(cellJson(cell));
        }
    }
    Json json;
    json["algorithm"] = {{"id", options.algorithm},
                         {"key", algorithmKey(options.algorithm)},
                         {"name", algorithmName(options.algorithm)}};
    json["map"] = session.mapName;
    // Where a .map file's top-left cell went, to map the cells back to the file's own.
    json["offset"] = offsetJson(session.offset);
    json["groupCount"] = world.groupCount;
    json["meanTerrainCost"] = static_cast<double>(world.meanTerrainCost);
    json["start"] = cellJson(world.start);
    json["goal"] = cellJson(world.goal);
    json["endpoints"] = endpointsJson(session, world.start, world.goal);
    json["settings"] = searchSettingsJson(world, false);
    json["state"] = result.state;
    json["steps"] = result.steps;
    json["iterationsDone"] = world.iterationsDone;
    json["ticks"] = result.ticks;
    json["milliseconds"] = ticksToMilliseconds(result.ticks);
    json["route"] = {{"routeStart", static_cast<int>(record.routeStart)},
                     {"routeLength", static_cast<int>(record.routeLength)},
                     {"moves", std::move(moves)},
                     {"cells", std::move(cells)}};
    json["wholeRoute"] = wholeRouteJson(result.route);
    json["statistics"] = result.statistics;
    printJson(out, json);
}

void writeCsv(std::ostream& out, const Session& session, const SearchOptions& options,
              const RunResult& result) {
    const World& world = session.world;
    CsvWriter csv(out);
    csv.header({"algorithm_id",
                "algorithm",
                "map",
                "group_count",
                "mean_terrain_cost",
                "start_x",
                "start_y",
                "goal_x",
                "goal_y",
                "start_on",
                "goal_on",
                "directions",
                "distance",
                "cost_by_terrain",
                "uniform_cost",
                "median_terrain_cost",
                "diagonal_cost",
                "presearch",
                "budget",
                "state",
                "steps",
                "iterations",
                "ticks",
                "milliseconds",
                "route_moves",
                "route_length",
                "moves"});
    csv.field(algorithmNumber(options.algorithm))
        .field(algorithmKey(options.algorithm))
        .field(session.mapName);
    csv.field(world.groupCount).field(static_cast<double>(world.meanTerrainCost));
    csv.field(cellX(world.start)).field(cellY(world.start));
    csv.field(cellX(world.goal)).field(cellY(world.goal));
    csv.field(placementName(placementOf(session, world.start)))
        .field(placementName(placementOf(session, world.goal)));
    csv.field(static_cast<int>(world.directionCount));
    csv.field(distanceMethodName(static_cast<std::uint16_t>(world.distanceMethod)))
        .field(world.costByTerrain);
    csv.field(static_cast<double>(world.uniformCost));
    csv.field(static_cast<double>(world.medianTerrainCost));
    csv.field(static_cast<double>(world.diagonalCost));
    csv.field(world.presearchEnabled).field(world.iterationsPerStep);
    csv.field(result.state).field(result.steps).field(world.iterationsDone);
    csv.field(result.ticks).field(ticksToMilliseconds(result.ticks));
    csv.field(result.route.moveCount()).field(result.route.length());
    csv.field(moveDigits(result.route.moves));
    csv.endRow();
}

void writeSummary(std::ostream& out, const Session& session, const SearchOptions& options,
                  const RunResult& result) {
    const World& world = session.world;
    const std::int64_t ticks = result.ticks;
    out << formatted("%s on %s: %s", std::string(algorithmName(options.algorithm)).c_str(),
                     session.mapName.c_str(), result.state.c_str());
    if (result.state == "found") {
        out << formatted(", route of %d moves, length %.3f", result.route.moveCount(),
                         result.route.length());
    }
    out << '\n';
    out << formatted("start %d,%d  goal %d,%d  groups %d  mean terrain %f\n", cellX(world.start),
                     cellY(world.start), cellX(world.goal), cellY(world.goal), world.groupCount,
                     static_cast<double>(world.meanTerrainCost));
    out << formatted("steps %lld  iterations %d  ticks %lld (%f ms)\n",
                     static_cast<long long>(result.steps), world.iterationsDone,
                     static_cast<long long>(ticks), ticksToMilliseconds(ticks));
    if (!result.statistics.empty()) {
        out << '\n' << result.statistics;
        if (result.statistics.back() != '\n') {
            out << '\n';
        }
    }
}

} // namespace

int runCommand(std::span<const std::string_view> args, std::ostream& out) {
    SharedOptions shared(kRunOptions);
    OptionTable table;
    table.text(kRunHelp);
    TraceOptions trace;
    addTraceFileOptions(table, trace);
    parseWithSharedOptions(table, shared, args);
    const SearchOptions& options = shared.options;
    if (options.help) {
        out << table.help();
        return 0;
    }
    const auto session = openSession(options);
    warnAboutEndpoints(*session, session->world.start, session->world.goal);
    const RunResult result = evaluateRun(*session, options);
    if (!trace.file.empty()) {
        // Written before the report, so a trace that cannot be written leaves no report.
        TraceSummary summary;
        const TraceRequest request{.id = options.algorithm,
                                   .stepLimit = result.steps,
                                   .format = traceFormatOf(trace.file),
                                   .eventLimit = trace.limit,
                                   .problem = std::nullopt};
        writeOutputFileOrFail(trace.file, searchTraceContent(*session, request, summary));
    }
    if (options.json) {
        writeJson(out, *session, options, result);
    } else if (options.csv) {
        writeCsv(out, *session, options, result);
    } else {
        writeSummary(out, *session, options, result);
    }
    return 0;
}

} // namespace wayscout::cli
