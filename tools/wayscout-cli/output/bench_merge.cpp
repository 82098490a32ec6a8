// bench's shards joined: each solver's sums added up over the shards' problems, then its
// figures, ratios and goals settled by the comparison's own code, as the whole run does.
#include <string>
#include <vector>

#include "tools/wayscout-cli/output/bench_json.h"
#include "tools/wayscout-cli/output/shard_join.h"
#include "tools/wayscout-cli/output/shard_merge.h"

namespace wayscout::cli {
namespace {

constexpr const char* kBench = "bench";

// Each repeat's or each kind's count of one shard added to another's.
template <class Number, class Sums>
void addEach(Sums& into, const Sums& more, const std::string& what) {
    if (into.size() != more.size()) {
        throw UsageError("the shards differ in their " + what);
    }
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i] += static_cast<Number>(more[i]);
    }
}

void addSums(compare::SolverRow& into, const compare::SolverRow& more) {
    if (more.key != into.key || more.name != into.name) {
        throw UsageError("the shards ran other solvers (" + more.name + ", not " + into.name + ")");
    }
    into.found += more.found;
    into.noPath += more.noPath;
    addEach<int>(into.agreement, more.agreement, "answers");
    into.expansions =
        into.expansions >= 0 && more.expansions >= 0 ? into.expansions + more.expansions : -1;
    into.validPaths += more.validPaths;
    into.straightMoves += more.straightMoves;
    into.diagonalMoves += more.diagonalMoves;
    addEach<std::int64_t>(into.repeatNanos, more.repeatNanos, "repeats");
    addEach<std::int64_t>(into.repeatSetupNanos, more.repeatSetupNanos, "repeats");
}

// The key of the row the first shard's ratios are to; none when it had none.
std::string referenceKeyOf(const Json& first, const std::vector<compare::SolverRow>& rows) {
    const Json& reference = first.at("reference");
    for (const compare::SolverRow& row : rows) {
        if (!reference.is_null() && row.name == reference.get<std::string>()) {
            return row.key;
        }
    }
    return {};
}

} // namespace

Json mergeBenchJson(const std::vector<Json>& shards) {
    const std::vector<const Json*> ordered = jsonShardsInOrder(shards, kBench);
    const Json& first = *ordered[0];
    compare::ComparisonReport report;
    report.rules.directionCount = first.at("directions").get<int>();
    report.rules.diagonalCost = first.at("diagonalCost").get<double>();
    for (const Json& solver : shardField(first, 0, kBench, "solvers")) {
        report.rows.push_back(solverRowFromJson(solver));
    }
    report.problemCount = first.at("problems").get<int>();
    report.reachableCount = first.at("reachable").get<int>();
    for (std::size_t index = 1; index < ordered.size(); ++index) {
        const Json& shard = *ordered[index];
        const Json& solvers = shardField(shard, index, kBench, "solvers");
        // A shard past the last problem holds none: its rows have nothing to add.
        if (shard.at("problems").get<int>() == 0) {
            continue;
        }
        if (solvers.size() != report.rows.size()) {
            throw UsageError("shard " + std::to_string(index) + " ran other solvers");
        }
        report.problemCount += shard.at("problems").get<int>();
        report.reachableCount += shard.at("reachable").get<int>();
        for (std::size_t place = 0; place < solvers.size(); ++place) {
            addSums(report.rows[place], solverRowFromJson(solvers.at(place)));
        }
    }
    for (compare::SolverRow& row : report.rows) {
        compare::settleRow(row, report.rules.diagonalCost);
    }
    compare::addRatiosAndGoals(report);
    compare::rateAgainst(report, referenceKeyOf(first, report.rows));
    // The goals are there when the batch asked for them, as its identity tells.
    if (first.at("goals").empty()) {
        report.goals.clear();
    }
    Json merged = first;
    merged.erase("shard");
    merged["problems"] = report.problemCount;
    merged["reachable"] = report.reachableCount;
    merged["reference"] = report.referenceName.empty() ? Json(nullptr) : Json(report.referenceName);
    Json solvers = Json::array();
    for (const compare::SolverRow& row : report.rows) {
        solvers.push_back(solverJson(row, report));
    }
    merged["solvers"] = std::move(solvers);
    merged["goals"] = goalsJson(report);
    return merged;
}

} // namespace wayscout::cli
