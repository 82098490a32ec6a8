// `game`: a Game Mode run of the 500 agents for one algorithm or for each in turn. Every
// algorithm runs on a fresh World and host, so all of them meet the same agents (the
// first 3500 draws) on the same map.
//
// With one worker (--jobs 1) each algorithm runs as the workbench runs Game Mode. With more,
// or with a shard, the agents' searches are spread over workers, each with its own World and
// host: a worker searches an agent exactly as Game Mode does (the agent's start and goal
// into the World, loadSettings, startSearch, steps until the search ends), and the agents'
// figures are added up in agent order, so the results and their order are those of one
// worker. Each search is timed by its own counter inside its worker.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algorithm_names.h"
#include "batch_options.h"
#include "cli_options.h"
#include "csv_writer.h"
#include "json_output.h"
#include "option_table.h"
#include "platform/worker_pool.h"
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
    "ticks. --steps counts the steps of the whole run, so it takes no --shard.\n";

// Agents a worker takes at a time: small enough that the slowest algorithm's agents are
// shared out too, large enough that taking them costs nothing.
constexpr std::size_t kAgentsPerUnit = 25;

// One agent's search in the run.
struct AgentOutcome {
    int agent = 0;
    CellIndex start = 0;
    CellIndex goal = 0;
    const char* state = "not started";
    int routeLength = 0;
    std::int32_t iterations = 0;
    std::int64_t ticks = 0;
};

struct GameResult {
    AlgorithmId id{};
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
        result.agents.push_back({agent, agent == 0 ? world.start : record.start,
                                 agent == 0 ? world.goal : record.goal});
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

// One agent's search as Game Mode runs it: agent 0 between the start and goal of the
// options, every other agent between its own drawn cells.
struct AgentSearch {
    AgentOutcome outcome;
    bool ended = false; // false: stopped by the guard
    std::int64_t steps = 0;
};

AgentSearch searchAgent(Session& session, const SearchOptions& options, int agent) {
    SearchHost& host = *session.host;
    World& world = session.world;
    const AiAgent& drawn = host.agents()[static_cast<std::size_t>(agent)];
    AgentSearch search;
    AgentOutcome& outcome = search.outcome;
    outcome.agent = agent;
    outcome.start = agent == 0 ? options.start : drawn.start;
    outcome.goal = agent == 0 ? options.goal : drawn.goal;
    world.setStart(outcome.start);
    world.setGoal(outcome.goal);
    host.loadSettings();
    host.startSearch();
    const std::int64_t guard = guardSteps(options);
    while (!host.isFinished() && search.steps < guard) {
        // As in a Game Mode run: a step ended by the presearch short-cut publishes nothing.
        world.iterationsDone = 0;
        host.step();
        outcome.iterations = world.iterationsDone;
        ++search.steps;
    }
    search.ended = host.isFinished();
    outcome.ticks = host.selectedTicks();
    // Outside Game Mode every search writes into record 0.
    outcome.state = !search.ended ? "running" : host.isFound() ? "found" : "no path";
    outcome.routeLength = host.isFound() ? host.agents()[0].routeLength : 0;
    return search;
}

struct AgentUnit {
    AlgorithmId id{};
    std::vector<int> agents;
};

std::vector<AgentUnit> agentUnits(const std::vector<AlgorithmId>& ids, const Shard& shard) {
    const std::vector<int> agents = shard.problems(kAgentCount);
    std::vector<AgentUnit> units;
    for (const AlgorithmId id : ids) {
        for (std::size_t first = 0; first < agents.size(); first += kAgentsPerUnit) {
            const auto begin = agents.begin() + static_cast<std::ptrdiff_t>(first);
            const auto end = agents.begin() + static_cast<std::ptrdiff_t>(
                                                  std::min(agents.size(), first + kAgentsPerUnit));
            units.push_back({id, std::vector<int>(begin, end)});
        }
    }
    return units;
}

// The agents' figures added up in agent order, up to an agent whose search did not end;
// the agents after it never started, as in a Game Mode run.
GameResult addUp(AlgorithmId id, const std::vector<AgentSearch>& searches) {
    GameResult result;
    result.id = id;
    std::int64_t routeMoves = 0;
    for (const AgentSearch& search : searches) {
        AgentOutcome outcome = search.outcome;
        if (result.searchDidNotEnd) {
            outcome = {outcome.agent, outcome.start, outcome.goal};
        } else {
            result.steps += search.steps;
            result.searchDidNotEnd = !search.ended;
        }
        if (!result.searchDidNotEnd) {
            ++result.agentsDone;
            result.iterations += outcome.iterations;
            result.accumulatedTicks += outcome.ticks;
            if (std::string_view(outcome.state) == "found") {
                ++result.found;
                routeMoves += outcome.routeLength;
            }
        }
        result.agents.push_back(outcome);
    }
    result.finished = !result.searchDidNotEnd;
    result.noPath = result.agentsDone - result.found;
    if (result.found > 0) {
        result.meanRouteLength = static_cast<double>(routeMoves) / result.found;
    }
    return result;
}

// The first worker searches with the given session, every other with one of its own.
std::vector<GameResult> spreadAgents(Session& session, const SearchOptions& options,
                                     const BatchOptions& batch, const std::vector<AlgorithmId>& ids,
                                     ProgressLine* progress) {
    const std::vector<AgentUnit> units = agentUnits(ids, batch.shard);
    std::vector<std::vector<AgentSearch>> searches(units.size());
    std::vector<std::unique_ptr<Session>> opened(static_cast<std::size_t>(batch.jobs));
    const std::size_t total = ids.size() * batch.shard.problems(kAgentCount).size();
    std::atomic<std::size_t> searched{0};
    runOnWorkers(
        batch.jobs, units.size(),
        [&](int worker, std::size_t u) {
            std::unique_ptr<Session>& own = opened[static_cast<std::size_t>(worker)];
            if (worker != 0 && !own) {
                own = openSession(options);
            }
            Session& searching = worker == 0 ? session : *own;
            selectAlgorithm(searching, options, units[u].id);
            for (const int agent : units[u].agents) {
                searches[u].push_back(searchAgent(searching, options, agent));
            }
            searched += units[u].agents.size();
        },
        [&](std::size_t) {
            if (progress != nullptr) {
                progress->update("agents searched " + std::to_string(searched.load()) + " of " +
                                 std::to_string(total));
            }
        });
    std::vector<GameResult> results;
    for (const AlgorithmId id : ids) {
        std::vector<AgentSearch> inOrder;
        for (std::size_t u = 0; u < units.size(); ++u) {
            if (units[u].id == id) {
                inOrder.insert(inOrder.end(), searches[u].begin(), searches[u].end());
            }
        }
        results.push_back(addUp(id, inOrder));
    }
    return results;
}

// Whole Game Mode runs, one algorithm to a worker.
std::vector<GameResult> wholeRuns(const SearchOptions& options, const BatchOptions& batch,
                                  const std::vector<AlgorithmId>& ids, ProgressLine* progress) {
    std::vector<GameResult> results(ids.size());
    // The progress line hears of each agent of a run only when one worker runs them all.
    ProgressLine* agentProgress = batch.jobs == 1 ? progress : nullptr;
    runOnWorkers(batch.jobs, ids.size(),
                 [&](int, std::size_t i) { results[i] = runGame(options, ids[i], agentProgress); });
    return results;
}

void writeJson(std::ostream& out, const SearchOptions& options, const Shard& shard,
               const Session& session, const std::vector<GameResult>& results) {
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
    Json game{{"map", session.mapName},
              {"offset", offsetJson(session.offset)},
              {"agents", shard.problems(kAgentCount).size()},
              {"start", cellJson(options.start)},
              {"goal", cellJson(options.goal)},
              {"algorithms", std::move(algorithms)}};
    if (!shard.isWhole()) {
        game["shard"] = {{"index", shard.index}, {"count", shard.count}};
    }
    printJson(out, game);
}

void writeCsv(std::ostream& out, const std::vector<GameResult>& results) {
    CsvWriter csv(out);
    for (const char* column : {"algorithmId", "algorithmName", "agent", "startX", "startY", "goalX",
                               "goalY", "state", "routeLength", "iterations", "ticks"}) {
        csv.field(column);
    }
    csv.endRow();
    for (const GameResult& r : results) {
        for (const AgentOutcome& a : r.agents) {
            csv.field(algorithmNumber(r.id)).field(algorithmName(r.id)).field(a.agent);
            csv.field(cellX(a.start)).field(cellY(a.start));
            csv.field(cellX(a.goal)).field(cellY(a.goal));
            csv.field(a.state).field(a.routeLength).field(a.iterations).field(a.ticks);
            csv.endRow();
        }
    }
}

void writeTable(std::ostream& out, const Shard& shard, const std::string& mapName,
                const std::vector<GameResult>& results) {
    if (shard.isWhole()) {
        out << "Game Mode, " << kAgentCount << " agents on " << mapName << "\n";
    } else {
        out << "Game Mode, " << shard.problems(kAgentCount).size() << " of " << kAgentCount
            << " agents (shard " << shard.index << '/' << shard.count << ": agent " << shard.index
            << ", then every " << shard.count << " agents) on " << mapName << "\n";
    }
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
        out << formatted("%3d  %-36s %6d %8d %12lld %14lld %12.3f %11.1f%s\n",
                         algorithmNumber(r.id), name.c_str(), r.found, r.noPath,
                         static_cast<long long>(r.iterations),
                         static_cast<long long>(r.accumulatedTicks),
                         ticksToMilliseconds(r.accumulatedTicks), r.meanRouteLength, note.c_str());
    }
}

} // namespace

int gameCommand(std::span<const std::string_view> args, std::ostream& out) {
    SharedOptions shared(kGameOptions);
    BatchOptions batch;
    OptionTable table;
    table.text(kGameHelp);
    declareBatchOptions(table, batch, "agents");
    parseWithSharedOptions(table, shared, args);
    const SearchOptions& options = shared.options;
    if (options.help) {
        out << table.help();
        return 0;
    }
    if (options.steps && !batch.shard.isWhole()) {
        throw UsageError("give one of --steps and --shard: a run stopped after some steps "
                         "depends on every agent before the stop");
    }
    // One session up front: it checks the map and tells which algorithms this build has;
    // a run shared out over workers then searches with it too.
    const auto probe = openSession(options);
    const std::vector<AlgorithmId> ids = chosenAlgorithms(*probe->host, options);
    std::vector<GameResult> results;
    {
        // Only a run of every algorithm takes long enough to want a progress line.
        std::optional<ProgressLine> progress;
        if (options.allAlgorithms) {
            progress.emplace("game");
        }
        ProgressLine* line = progress ? &*progress : nullptr;
        // --steps ends a run at a step count of the whole run, so its runs stay whole.
        const bool whole = options.steps || (batch.jobs == 1 && batch.shard.isWhole());
        results = whole ? wholeRuns(options, batch, ids, line)
                        : spreadAgents(*probe, options, batch, ids, line);
    }
    if (options.json) {
        writeJson(out, options, batch.shard, *probe, results);
    } else if (options.csv) {
        writeCsv(out, results);
    } else {
        writeTable(out, batch.shard, probe->mapName, results);
    }
    return 0;
}

} // namespace wayscout::cli
