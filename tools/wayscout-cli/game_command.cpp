// `game`: a Game Mode run of the 500 agents for one algorithm or for each in turn. Every
// algorithm runs on a fresh World and host, so all of them meet the same agents (the
// first 3500 draws) on the same map.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "algorithm_names.h"
#include "cli_options.h"
#include "csv_writer.h"
#include "json_output.h"
#include "option_table.h"
#include "progress_line.h"
#include "session.h"
#include "subcommands.h"
#include "text_format.h"

namespace wayscout::cli {
namespace {

constexpr OptionSet kGameOptions{.steps = true, .allAlgorithms = true, .csv = true};

const char* const kGameHelp =
    "Usage: wayscout-cli game [options]\n"
    "Runs Game Mode: 500 agents search one after another, agent 0 from --start to --goal,\n"
    "the others between their own drawn cells, and their search times are added up.\n"
    "Prints per algorithm the agents found and without a path, the iterations, the time\n"
    "and the mean route length of the found routes. Each algorithm runs on a fresh map\n"
    "and host, so all of them meet the same agents. One step is one frame-timer tick: the\n"
    "current agent's search runs up to --budget iterations. --steps ends each run after\n"
    "that many steps; a run whose current search is still going after 2^28 iterations'\n"
    "worth of steps is stopped too. A stopped run is shown as unfinished.\n"
    "CSV has a row per agent of every algorithm run: its start and goal, its state (found,\n"
    "no path, running where the run stopped, or not started), route length, iterations and\n"
    "ticks.\n";

// One agent's search in the run.
struct AgentOutcome {
    CellIndex start = 0;
    CellIndex goal = 0;
    const char* state = "not started";
    int routeLength = 0;
    std::int32_t iterations = 0;
    std::int64_t ticks = 0;
};

struct GameResult {
    AlgorithmId id = 0;
    bool finished = false;
    bool searchDidNotEnd = false; // stopped by the guard rather than by --steps
    std::int64_t steps = 0;
    int agentsDone = 0;
    int found = 0;
    int noPath = 0;
    std::int64_t iterations = 0;
    std::int64_t accumulatedTicks = 0;
    double meanRouteLength = 0.0;
    std::vector<AgentOutcome> agents;
};

// progress, when given, hears of each agent as it starts.
GameResult runGame(const SearchOptions& options, AlgorithmId id, ProgressLine* progress) {
    const auto session = openSession(options);
    selectAlgorithm(*session, options, id);
    SearchHost& host = *session->host;
    World& world = session->world;
    host.setGameMode(true);
    host.startSearch();

    // One agent's search that never ends stops the run, reported as unfinished.
    const std::int64_t guard = guardSteps(options);
    const std::int64_t stepLimit = options.steps.value_or(std::numeric_limits<std::int64_t>::max());
    GameResult result;
    result.id = id;
    // Agent 0 searches between the World's cells, every other agent between its own.
    for (int agent = 0; agent < kAgentCount; ++agent) {
        const AiAgent& record = host.agents()[static_cast<std::size_t>(agent)];
        result.agents.push_back(
            {agent == 0 ? world.start : record.start, agent == 0 ? world.goal : record.goal});
    }
    std::int64_t stepsOnAgent = 0;
    std::int64_t steps = 0;
    while (!host.isFinished() && stepsOnAgent < guard && steps < stepLimit) {
        const int agent = host.agentIndex();
        if (progress != nullptr && stepsOnAgent == 0) {
            progress->update(std::string(algorithmName(id)) + ", agent " + std::to_string(agent) +
                             " of " + std::to_string(kAgentCount));
        }
        AgentOutcome& outcome = result.agents[static_cast<std::size_t>(agent)];
        outcome.state = "running";
        // A search ended by the presearch short-cut publishes no count, so the World would
        // still show the previous agent's.
        world.iterationsDone = 0;
        const std::int64_t ticksBefore = host.accumulatedTicks();
        host.step();
        outcome.iterations = world.iterationsDone;
        // The host adds an agent's ticks when its search ends; until then they are the
        // search's own.
        outcome.ticks = host.agentIndex() == agent ? host.selectedTicks()
                                                   : host.accumulatedTicks() - ticksBefore;
        stepsOnAgent = host.agentIndex() == agent ? stepsOnAgent + 1 : 0;
        ++steps;
    }

    result.finished = host.isFinished();
    result.searchDidNotEnd = !result.finished && stepsOnAgent >= guard;
    result.steps = steps;
    result.agentsDone = host.agentIndex();
    result.accumulatedTicks = host.accumulatedTicks();
    std::int64_t routeMoves = 0;
    for (int agent = 0; agent < result.agentsDone; ++agent) {
        const AiAgent& record = host.agents()[static_cast<std::size_t>(agent)];
        AgentOutcome& outcome = result.agents[static_cast<std::size_t>(agent)];
        result.iterations += outcome.iterations;
        // Each record is written only by its own agent's search, and a route write always
        // leaves routeStart 1..2048; a record that ended with no path keeps the 0 it began with.
        if (record.routeStart != 0) {
            ++result.found;
            routeMoves += record.routeLength;
            outcome.state = "found";
            outcome.routeLength = record.routeLength;
        } else {
            outcome.state = "no path";
        }
    }
    result.noPath = result.agentsDone - result.found;
    if (result.found > 0) {
        result.meanRouteLength = static_cast<double>(routeMoves) / result.found;
    }
    return result;
}

void writeJson(std::ostream& out, const SearchOptions& options, const Session& session,
               const std::vector<GameResult>& results) {
    Json algorithms = Json::array();
    for (const GameResult& r : results) {
        algorithms.push_back({{"id", r.id},
                              {"name", algorithmName(r.id)},
                              {"state", r.finished ? "finished" : "running"},
                              {"steps", r.steps},
                              {"agentsDone", r.agentsDone},
                              {"found", r.found},
                              {"noPath", r.noPath},
                              {"iterations", r.iterations},
                              {"accumulatedTicks", r.accumulatedTicks},
                              {"milliseconds", ticksToMilliseconds(r.accumulatedTicks)},
                              {"meanRouteLength", r.meanRouteLength}});
    }
    printJson(out, {{"map", session.mapName},
                    {"offset", offsetJson(session.offset)},
                    {"agents", kAgentCount},
                    {"start", cellJson(options.start)},
                    {"goal", cellJson(options.goal)},
                    {"algorithms", std::move(algorithms)}});
}

void writeCsv(std::ostream& out, const std::vector<GameResult>& results) {
    CsvWriter csv(out);
    for (const char* column : {"algorithmId", "algorithmName", "agent", "startX", "startY", "goalX",
                               "goalY", "state", "routeLength", "iterations", "ticks"}) {
        csv.field(column);
    }
    csv.endRow();
    for (const GameResult& r : results) {
        for (std::size_t agent = 0; agent < r.agents.size(); ++agent) {
            const AgentOutcome& a = r.agents[agent];
            csv.field(r.id).field(algorithmName(r.id)).field(static_cast<int>(agent));
            csv.field(cellX(a.start)).field(cellY(a.start));
            csv.field(cellX(a.goal)).field(cellY(a.goal));
            csv.field(a.state).field(a.routeLength).field(a.iterations).field(a.ticks);
            csv.endRow();
        }
    }
}

void writeTable(std::ostream& out, const std::string& mapName,
                const std::vector<GameResult>& results) {
    out << "Game Mode, " << kAgentCount << " agents on " << mapName << "\n";
    out << formatted("%3s  %-36s %6s %8s %12s %14s %12s %11s\n", "id", "algorithm", "found",
                     "no path", "iterations", "ticks", "ms", "mean length");
    for (const GameResult& r : results) {
        const std::string name(algorithmName(r.id));
        std::string note;
        if (r.searchDidNotEnd) {
            note = "  (stopped: a search did not end)";
        } else if (!r.finished) {
            note = "  (stopped after " + std::to_string(r.steps) + " steps)";
        }
        out << formatted("%3d  %-36s %6d %8d %12lld %14lld %12.3f %11.1f%s\n", r.id, name.c_str(),
                         r.found, r.noPath, static_cast<long long>(r.iterations),
                         static_cast<long long>(r.accumulatedTicks),
                         ticksToMilliseconds(r.accumulatedTicks), r.meanRouteLength, note.c_str());
    }
}

} // namespace

int gameCommand(std::span<const std::string_view> args, std::ostream& out) {
    SharedOptions shared(kGameOptions);
    OptionTable table;
    table.text(kGameHelp);
    parseWithSharedOptions(table, shared, args);
    const SearchOptions& options = shared.options;
    if (options.help) {
        out << table.help();
        return 0;
    }
    // One session up front: it checks the map and tells which algorithms this build has.
    const auto probe = openSession(options);
    const std::vector<AlgorithmId> ids = chosenAlgorithms(*probe->host, options);
    std::vector<GameResult> results;
    {
        // Only a run of every algorithm takes long enough to want a progress line.
        std::optional<ProgressLine> progress;
        if (options.allAlgorithms) {
            progress.emplace("game");
        }
        for (AlgorithmId id : ids) {
            results.push_back(runGame(options, id, progress ? &*progress : nullptr));
        }
    }
    if (options.json) {
        writeJson(out, options, *probe, results);
    } else if (options.csv) {
        writeCsv(out, results);
    } else {
        writeTable(out, probe->mapName, results);
    }
    return 0;
}

} // namespace wayscout::cli
