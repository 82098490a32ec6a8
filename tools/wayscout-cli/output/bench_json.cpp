#include "tools/wayscout-cli/output/bench_json.h"

#include <optional>

#include "compare/comparison_table.h"
#include "tools/wayscout-cli/runner/algorithm_names.h"
#include "tools/wayscout-cli/runner/search_options.h"
#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {
namespace {

Json loadJson(const compare::MachineLoad& load) {
    return load.loadAverage ? Json(*load.loadAverage) : Json(nullptr);
}

// The agreement kinds by their order in compare::Agreement.
constexpr std::array<const char*, compare::kAgreementKinds> kAgreementNames{
    "exact", "noPathBoth", "longer", "missed", "invalid"};

} // namespace

compare::SolverKind solverKindNamed(const std::string& name) {
    for (const compare::SolverKind kind :
         {compare::SolverKind::Workbench, compare::SolverKind::Peer,
          compare::SolverKind::Yardstick}) {
        if (name == compare::solverKindName(kind)) {
            return kind;
        }
    }
    throw UsageError("a solver of kind '" + name + "', which bench does not write");
}

Json solverJson(const compare::SolverRow& row, const compare::ComparisonReport& report) {
    Json json;
    json["name"] = row.name;
    json["key"] = row.key;
    json["kind"] = compare::solverKindName(row.kind);
    if (row.algorithmId != 0) {
        json["id"] = row.algorithmId;
    }
    json["found"] = row.found;
    if (row.expansions >= 0) {
        json["expansions"] = row.expansions;
    }
    if (const std::optional<double> perExpansion = compare::nanosecondsPerExpansion(row)) {
        json["nanosecondsPerExpansion"] = *perExpansion;
    }
    json["noPath"] = row.noPath;
    json["meanMoves"] = row.meanMoves;
    json["meanCost"] = row.meanCost;
    json["totalMilliseconds"] = row.totalNanos / 1e6;
    json["microsecondsPerSearch"] =
        compare::microsecondsPerSearch(row.totalNanos, report.problemCount);
    json["microsecondsPerSearchFastest"] =
        compare::microsecondsPerSearch(row.fastestNanos, report.problemCount);
    json["microsecondsPerSearchSlowest"] =
        compare::microsecondsPerSearch(row.slowestNanos, report.problemCount);
    json["ratioToFastestPeer"] = row.ratioToFastestPeer;
    json["ratioToReference"] =
        row.ratioToReference > 0.0 ? Json(row.ratioToReference) : Json(nullptr);
    json["allOptimal"] = row.allOptimal();
    json["speedupOverTextbook"] = row.speedupOverTextbook;
    json["speedupOverTunedBoost"] = row.speedupOverTunedBoost;
    json["setupMicrosecondsPerSearch"] =
        row.setupNanos >= 0
            ? Json(compare::microsecondsPerSearch(row.setupNanos, report.problemCount))
            : Json(nullptr);
    json["judgedDiagonalCost"] = row.judgedDiagonalCost;
    Json answers;
    for (std::size_t kind = 0; kind < kAgreementNames.size(); ++kind) {
        answers[kAgreementNames[kind]] = row.agreement[kind];
    }
    json["answers"] = std::move(answers);
    json["validPaths"] = row.validPaths;
    json["straightMoves"] = row.straightMoves;
    json["diagonalMoves"] = row.diagonalMoves;
    json["repeatNanoseconds"] = row.repeatNanos;
    json["repeatSetupNanoseconds"] = row.repeatSetupNanos;
    return json;
}

compare::SolverRow solverRowFromJson(const Json& solver) {
    compare::SolverRow row;
    row.name = solver.at("name").get<std::string>();
    row.key = solver.at("key").get<std::string>();
    row.kind = solverKindNamed(solver.at("kind").get<std::string>());
    row.algorithmId = solver.value("id", 0);
    row.found = solver.at("found").get<int>();
    row.noPath = solver.at("noPath").get<int>();
    row.expansions = solver.value("expansions", std::int64_t{-1});
    row.judgedDiagonalCost = solver.at("judgedDiagonalCost").get<double>();
    const Json& answers = solver.at("answers");
    for (std::size_t kind = 0; kind < kAgreementNames.size(); ++kind) {
        row.agreement[kind] = answers.at(kAgreementNames[kind]).get<int>();
    }
    row.validPaths = solver.at("validPaths").get<int>();
    row.straightMoves = solver.at("straightMoves").get<std::int64_t>();
    row.diagonalMoves = solver.at("diagonalMoves").get<std::int64_t>();
    row.repeatNanos = solver.at("repeatNanoseconds").get<std::vector<std::int64_t>>();
    row.repeatSetupNanos = solver.at("repeatSetupNanoseconds").get<std::vector<std::int64_t>>();
    return row;
}

Json goalsJson(const compare::ComparisonReport& report) {
    Json goals = Json::array();
    for (const compare::GoalCheck& goal : report.goals) {
        goals.push_back(
            {{"subject", algorithmName(static_cast<AlgorithmId>(goal.subjectId))},
             {"peer", goal.peer},
             {"requiredFactor", goal.requiredFactor},
             {"achievedFactor", goal.achievedFactor ? Json(*goal.achievedFactor) : Json(nullptr)},
             {"met", goal.met()}});
    }
    return goals;
}

Json benchJson(const compare::ComparisonReport& report, const std::string& mapName,
               const std::string& batch, const Shard& shard) {
    Json solvers = Json::array();
    for (const compare::SolverRow& row : report.rows) {
        solvers.push_back(solverJson(row, report));
    }
    Json json{
        {"map", mapName},
        {"problems", report.problemCount},
        {"reachable", report.reachableCount},
        {"directions", report.rules.directionCount},
        {"diagonalCost", report.rules.diagonalCost},
        {"distanceMethod", distanceMethodName(static_cast<std::uint16_t>(report.distanceMethod))},
        {"repeats", report.repeats},
        {"reference", report.referenceName.empty() ? Json(nullptr) : Json(report.referenceName)},
        {"jobs", report.jobs},
        {"machine",
         {{"hardwareThreads", report.loadBefore.hardwareThreads},
          {"cpu", report.loadBefore.cpuModel},
          {"loadAverageBefore", loadJson(report.loadBefore)},
          {"loadAverageAfter", loadJson(report.loadAfter)}}},
        {"solvers", std::move(solvers)},
        {"goals", goalsJson(report)},
        {"notes", report.notes},
        {"batch", batch}};
    if (!shard.isWhole()) {
        json["shard"] = {{"index", shard.index}, {"count", shard.count}};
    }
    return json;
}

} // namespace wayscout::cli
