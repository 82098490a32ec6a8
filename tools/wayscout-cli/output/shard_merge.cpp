#include "tools/wayscout-cli/output/shard_merge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>

#include "host/search_host.h"
#include "tools/wayscout-cli/output/shard_join.h"
#include "tools/wayscout-cli/runner/session.h"

namespace wayscout::cli {
namespace {

void requireFinished(const Json& run, std::size_t index) {
    if (run.at("state") != "finished") {
        throw UsageError("shard " + std::to_string(index) + "'s run of " +
                         run.at("key").get<std::string>() +
                         " stopped before its agents were done, so the whole run cannot be told");
    }
}

// The sums of the runs of one algorithm over the shards; the mean route length is taken back
// to each shard's total moves, whole numbers far inside a double's exact range.
Json mergedRun(const std::vector<const Json*>& ordered, std::size_t position) {
    Json merged = ordered[0]->at("algorithms").at(position);
    std::int64_t steps = 0;
    std::int64_t agentsDone = 0;
    std::int64_t found = 0;
    std::int64_t noPath = 0;
    std::int64_t iterations = 0;
    std::int64_t ticks = 0;
    std::int64_t routeMoves = 0;
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        const Json& run = ordered[index]->at("algorithms").at(position);
        if (run.at("id") != merged.at("id")) {
            throw UsageError("shard " + std::to_string(index) + " ran other algorithms");
        }
        requireFinished(run, index);
        steps += run.at("steps").get<std::int64_t>();
        agentsDone += run.at("agentsDone").get<std::int64_t>();
        found += run.at("found").get<std::int64_t>();
        noPath += run.at("noPath").get<std::int64_t>();
        iterations += run.at("iterations").get<std::int64_t>();
        ticks += run.at("accumulatedTicks").get<std::int64_t>();
        routeMoves +=
            std::llround(run.at("meanRouteLength").get<double>() * run.at("found").get<double>());
    }
    merged["steps"] = steps;
    merged["agentsDone"] = agentsDone;
    merged["found"] = found;
    merged["noPath"] = noPath;
    merged["iterations"] = iterations;
    merged["accumulatedTicks"] = ticks;
    merged["milliseconds"] = ticksToMilliseconds(ticks);
    merged["meanRouteLength"] =
        found > 0 ? static_cast<double>(routeMoves) / static_cast<double>(found) : 0.0;
    return merged;
}

int agentNumber(const std::string& text, std::size_t given) {
    int agent = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), agent);
    if (error != std::errc() || end != text.data() + text.size() || agent < 0 ||
        agent >= kAgentCount) {
        throw UsageError(inputName(given) + " names agent '" + text + "', which is no agent");
    }
    return agent;
}

struct CsvRecord {
    std::size_t algorithm = 0; // its place in the first shard's order
    int agent = 0;
    std::string line;
};

struct CsvColumns {
    std::size_t algorithm;
    std::size_t agent;
    std::size_t state;
    std::size_t batch;
};

// A record's place among the algorithms seen so far.
std::size_t algorithmPlace(std::vector<std::string>& algorithms, const std::string& id) {
    const auto found = std::find(algorithms.begin(), algorithms.end(), id);
    if (found != algorithms.end()) {
        return static_cast<std::size_t>(found - algorithms.begin());
    }
    algorithms.push_back(id);
    return algorithms.size() - 1;
}

// Every algorithm's agents 0..499, each once.
void requireEveryAgentOnce(const std::vector<CsvRecord>& records,
                           const std::vector<std::string>& algorithms) {
    for (std::size_t place = 0; place < algorithms.size(); ++place) {
        std::vector<int> seen(kAgentCount, 0);
        for (const CsvRecord& record : records) {
            if (record.algorithm == place) {
                ++seen[static_cast<std::size_t>(record.agent)];
            }
        }
        for (int agent = 0; agent < kAgentCount; ++agent) {
            const int times = seen[static_cast<std::size_t>(agent)];
            if (times != 1) {
                throw UsageError("agent " + std::to_string(agent) + " of algorithm " +
                                 algorithms[place] +
                                 (times == 0 ? " is missing (is a shard left out?)"
                                             : " is given twice (is a shard given twice?)"));
            }
        }
    }
}

} // namespace

Json mergeGameJson(const std::vector<Json>& shards) {
    const std::vector<const Json*> ordered = jsonShardsInOrder(shards, "game");
    Json merged = *ordered[0];
    merged.erase("shard");
    std::int64_t agents = 0;
    for (const Json* shard : ordered) {
        agents += shard->at("agents").get<std::int64_t>();
        if (shard->at("algorithms").size() != merged.at("algorithms").size()) {
            throw UsageError("the shards ran different algorithms");
        }
    }
    merged["agents"] = agents;
    Json runs = Json::array();
    for (std::size_t position = 0; position < merged.at("algorithms").size(); ++position) {
        runs.push_back(mergedRun(ordered, position));
    }
    merged["algorithms"] = std::move(runs);
    return merged;
}

std::string mergeGameCsv(const std::vector<std::string>& shards) {
    if (shards.empty()) {
        throw UsageError("merge needs the files of the shards to join");
    }
    std::string headerLine;
    constexpr const char* kGame = "game";
    std::optional<CsvColumns> columns;
    std::string batch;
    std::vector<std::string> algorithms;
    std::vector<CsvRecord> records;
    for (std::size_t given = 0; given < shards.size(); ++given) {
        std::istringstream lines(shards[given]);
        std::string line;
        std::getline(lines, line);
        if (!columns) {
            const CsvFields header = splitCsvLine(line, given);
            columns = CsvColumns{csvColumn(header, "algorithm_id", given, kGame),
                                 csvColumn(header, "agent", given, kGame),
                                 csvColumn(header, "state", given, kGame),
                                 csvColumn(header, "batch", given, kGame)};
            headerLine = line;
        } else if (line != headerLine) {
            throw UsageError(inputName(given) + " has other columns than input 1");
        }
        while (std::getline(lines, line)) {
            const CsvFields fields = splitCsvLine(line, given);
            if (fields.size() <=
                std::max({columns->algorithm, columns->agent, columns->state, columns->batch})) {
                throw UsageError(inputName(given) + " has a row with too few fields");
            }
            if (batch.empty()) {
                batch = fields[columns->batch];
            }
            requireSameBatch(fields[columns->batch], batch, given);
            const std::string& state = fields[columns->state];
            if (state != "found" && state != "no path") {
                throw UsageError(inputName(given) + " has an agent whose search is '" + state +
                                 "': a run stopped before its agents were done cannot be joined");
            }
            records.push_back({algorithmPlace(algorithms, fields[columns->algorithm]),
                               agentNumber(fields[columns->agent], given), line});
        }
    }
    requireEveryAgentOnce(records, algorithms);
    std::stable_sort(records.begin(), records.end(), [](const CsvRecord& a, const CsvRecord& b) {
        return a.algorithm != b.algorithm ? a.algorithm < b.algorithm : a.agent < b.agent;
    });
    std::string merged = headerLine + "\n";
    for (const CsvRecord& record : records) {
        merged += record.line + "\n";
    }
    return merged;
}

Json mergeShardJson(const std::vector<Json>& shards) {
    if (shards.empty()) {
        throw UsageError("merge needs the files of the shards to join");
    }
    // Each subcommand's JSON has a field only it writes.
    const Json& first = shards.front();
    if (first.is_object() && first.contains("scenario")) {
        return mergeScenJson(shards);
    }
    if (first.is_object() && first.contains("solvers")) {
        return mergeBenchJson(shards);
    }
    if (first.is_object() && first.contains("agents")) {
        return mergeGameJson(shards);
    }
    throw UsageError("input 1 is not the JSON of a game, scen or bench shard");
}

std::string mergeShardCsv(const std::vector<std::string>& shards) {
    if (shards.empty()) {
        throw UsageError("merge needs the files of the shards to join");
    }
    const std::vector<std::string> lines = csvLines(shards.front());
    const CsvFields header = splitCsvLine(lines.empty() ? std::string() : lines.front(), 0);
    const auto has = [&header](const char* column) {
        return std::find(header.begin(), header.end(), column) != header.end();
    };
    if (has("agent")) {
        return mergeGameCsv(shards);
    }
    if (has("line")) {
        return mergeScenCsv(shards);
    }
    if (has("solver")) {
        return mergeBenchCsv(shards);
    }
    throw UsageError("input 1 is not the CSV of a game, scen or bench shard");
}

} // namespace wayscout::cli
