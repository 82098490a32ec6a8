#include "tools/wayscout-cli/output/scen_json.h"

#include <charconv>
#include <optional>
#include <string>

#include "tools/wayscout-cli/runner/algorithm_names.h"
#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {
namespace {

Json optionalJson(const std::optional<double>& number) {
    return number ? Json(*number) : Json(nullptr);
}

Json figuresJson(const PathFigures& figures) {
    return {{"valid", figures.valid},
            {"optimal", figures.optimal},
            {"meanRatio", optionalJson(figures.meanRatio)},
            {"worstRatio", optionalJson(figures.worstRatio)}};
}

// The benchmarks' figures at the top level, the run's own apart.
Json summaryJson(const AlgorithmSummary& s) {
    Json json{{"problems", s.problems}, {"solved", s.solved}};
    json.update(figuresJson(s.benchmark));
    json["medianMilliseconds"] = s.medianMilliseconds;
    json["ownRules"] = figuresJson(s.own);
    return json;
}

// The move "invalid-I" names.
std::size_t brokenMoveOf(const std::string& verdict) {
    constexpr std::string_view kInvalid = "invalid-";
    std::size_t move = 0;
    const char* end = verdict.data() + verdict.size();
    if (!verdict.starts_with(kInvalid) ||
        std::from_chars(verdict.data() + kInvalid.size(), end, move).ptr != end) {
        throw UsageError("a path's verdict '" + verdict + "' is none that scen writes");
    }
    return move;
}

} // namespace

Json outcomeJson(AlgorithmId id, const SearchOutcome& outcome) {
    return {{"id", id},
            {"state", outcome.state},
            {"length", optionalJson(outcome.length)},
            {"pathCells", static_cast<std::int64_t>(outcome.pathCells)},
            {"valid", outcome.valid()},
            {"verdict", outcome.found() ? Json(verdictText(outcome)) : Json(nullptr)},
            {"optimal", outcome.found() && outcome.benchmark.optimal},
            {"ownRulesValid", outcome.found() && outcome.own.valid()},
            {"ownRulesOptimal", outcome.found() && outcome.own.optimal},
            {"iterations", outcome.iterations},
            {"milliseconds", outcome.milliseconds}};
}

SearchOutcome outcomeFromJson(const Json& json) {
    SearchOutcome outcome;
    outcome.iterations = json.at("iterations").get<int>();
    outcome.milliseconds = json.at("milliseconds").get<double>();
    if (json.at("length").is_null()) {
        return outcome;
    }
    outcome.length = json.at("length").get<double>();
    const std::string verdict = json.at("verdict").get<std::string>();
    if (verdict != "valid") {
        outcome.benchmark.brokenMove = brokenMoveOf(verdict);
    }
    outcome.benchmark.optimal = json.at("optimal").get<bool>();
    // The JSON tells whether a path keeps the run's own rules, not where it breaks them;
    // the first move stands for "somewhere".
    if (!json.at("ownRulesValid").get<bool>()) {
        outcome.own.brokenMove = 0;
    }
    outcome.own.optimal = json.at("ownRulesOptimal").get<bool>();
    return outcome;
}

Json scenSummaryJson(const std::vector<AlgorithmRun>& runs) {
    Json summary = Json::array();
    for (const AlgorithmRun& run : runs) {
        Json entry{{"id", run.id}, {"name", algorithmName(run.id)}};
        entry.update(summaryJson(run.summary));
        Json buckets = Json::array();
        for (const BucketSummary& bucket : run.buckets) {
            Json one{{"bucket", bucket.bucket}};
            one.update(summaryJson(bucket.summary));
            buckets.push_back(std::move(one));
        }
        entry["buckets"] = std::move(buckets);
        summary.push_back(std::move(entry));
    }
    return summary;
}

} // namespace wayscout::cli
