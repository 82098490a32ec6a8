// A benchmark scenario's problems on its map: each problem judged by the exact reference
// against its published optimum, and every chosen algorithm on every problem, its path
// measured under the benchmarks' metric and judged twice: by the benchmarks' rules and by the
// run's own (its directions and corner rule), each against the least cost under those rules.
// The references and the searches share the same workers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "compare/exact_reference.h"
#include "tools/wayscout-cli/runner/batch.h"
#include "tools/wayscout-cli/runner/scenario_problems.h"
#include "tools/wayscout-cli/runner/search_options.h"
#include "tools/wayscout-cli/runner/session.h"

namespace wayscout::cli {

// The settings a scenario runs under unless options say otherwise: the benchmarks' rules
// (8 directions, corners not cut) with diagonals at 1.4, and a uniform cost of 5.5, which the
// integer searches store as 5 and 7 (trunc(5.5 x 1.4)), so that they move in the same metric
// as the float ones; the Manhattan estimate in whole cells then stays below every cost left
// to the goal, and the A* searches with a closed set find least-cost paths in that metric. A
// cost of 1 would make their diagonals cost 1, and 5 would make them 6 (5 x 1.4f is just
// under 7).
void useBenchmarkSettings(SearchOptions& options);

// The run's own rules: its directions and corner rule, lengths with diagonals at the square
// root of 2 as the benchmarks measure them.
compare::MoveRules ownRules(const SearchOptions& options);

// The exact references a scenario's paths are judged by: one under the benchmarks' rules,
// and one under the run's own where they differ. A copy searches on its own, one per worker.
class ScenarioReferences {
public:
    ScenarioReferences(const World& world, const compare::MoveRules& own);

    bool ownRulesAreTheBenchmarks() const { return !own_; }
    compare::ExactReference& benchmark() { return benchmark_; }
    const compare::ExactReference& benchmark() const { return benchmark_; }
    compare::ExactReference& own() { return own_ ? *own_ : benchmark_; }
    const compare::ExactReference& own() const { return own_ ? *own_ : benchmark_; }

private:
    compare::ExactReference benchmark_;
    std::optional<compare::ExactReference> own_;
};

struct ProblemVerdict {
    std::optional<double> reference;    // the least cost under the benchmarks' rules
    std::optional<double> ownReference; // the least cost under the run's own rules
    bool onWall = false;
    bool flagged = false; // no path, or a reference other than the published length
};

// A found path as one set of rules judges it.
struct PathVerdict {
    std::optional<std::size_t> brokenMove; // the first move that breaks the rules
    bool optimal = false; // keeps the rules and is within kOptimalTolerance of the least cost

    bool valid() const { return !brokenMove; }
};

// Relative to the least cost, as the field counts a path solved optimally.
inline constexpr double kOptimalTolerance = 1e-4;

struct SearchOutcome {
    const char* state = "running";
    std::optional<double> length; // of the found path, under the benchmarks' metric
    std::size_t pathCells = 0;    // of the found path, start and goal included
    PathVerdict benchmark;        // with a length only
    PathVerdict own;
    int iterations = 0;
    double milliseconds = 0.0;

    bool found() const { return length.has_value(); }
    bool valid() const { return found() && benchmark.valid(); }
};

// "valid" or "invalid-I", I the first move that breaks the benchmarks' rules; empty when no
// path was found.
std::string verdictText(const SearchOutcome& outcome);

// The paths of one algorithm under one set of rules.
struct PathFigures {
    int valid = 0;
    int optimal = 0;
    std::optional<double> meanRatio; // a valid path's length over the least cost
    std::optional<double> worstRatio;
};

struct AlgorithmSummary {
    int problems = 0;
    int solved = 0;
    PathFigures benchmark;
    PathFigures own;
    double medianMilliseconds = 0.0;
};

struct BucketSummary {
    int bucket = 0;
    AlgorithmSummary summary;
};

struct AlgorithmRun {
    AlgorithmId id{};
    std::vector<SearchOutcome> outcomes; // one per problem
    AlgorithmSummary summary;
    std::vector<BucketSummary> buckets; // in ascending order of bucket
};

struct ScenarioEvaluation {
    // Per problem: the references' lengths, and whether it is flagged (no path under the
    // benchmarks' rules, or a length other than the published one).
    std::vector<ProblemVerdict> verdicts;
    std::vector<AlgorithmRun> runs; // one per chosen algorithm, in their order
};

// The run's summary and its buckets' from its outcomes, one per problem, and the problems'
// buckets and references.
void summarizeRun(AlgorithmRun& run, const std::vector<ScenarioProblem>& problems,
                  const std::vector<ProblemVerdict>& verdicts);

// The references on every problem and every algorithm on every problem, shared out over the
// workers in units of a run of problems: for the references, or for one algorithm. Each
// worker has its own copy of the references and, once it searches, its own World and host
// (the first uses the session's). Every answer is filed under its problem (and algorithm),
// and a path's optimality is settled against the references once all workers are done, so
// the results do not depend on the number of workers. Each search is timed inside its
// worker.
ScenarioEvaluation evaluateScenario(Session& session, const SearchOptions& options,
                                    const BatchOptions& batch, const std::vector<AlgorithmId>& ids,
                                    const std::vector<ScenarioProblem>& problems,
                                    const ScenarioReferences& references, const Progress& progress);

} // namespace wayscout::cli
