// A benchmark scenario's problems on its map: each problem judged by the exact reference
// against its published optimum, then every chosen algorithm on every problem, its path
// measured and checked under the benchmarks' rules.
#pragma once

#include <optional>
#include <vector>

#include "compare/exact_reference.h"
#include "tools/wayscout-cli/runner/batch.h"
#include "tools/wayscout-cli/runner/scenario_problems.h"
#include "tools/wayscout-cli/runner/search_options.h"
#include "tools/wayscout-cli/runner/session.h"

namespace wayscout::cli {

struct ProblemVerdict {
    std::optional<double> reference; // the least cost under the benchmarks' rules
    bool onWall = false;
    bool flagged = false;
};

struct SearchOutcome {
    const char* state = "running";
    std::optional<double> length; // of the found path, under the benchmarks' metric
    bool valid = false;
    double milliseconds = 0.0;
};

struct AlgorithmSummary {
    int solved = 0;
    int valid = 0;
    std::optional<double> meanRatio; // over the valid paths with a reference
    std::optional<double> worstRatio;
    double medianMilliseconds = 0.0;
};

struct AlgorithmRun {
    AlgorithmId id{};
    std::vector<SearchOutcome> outcomes; // one per problem
    AlgorithmSummary summary;
};

// The reference's length of each problem, and whether it is flagged: no path, or a length
// other than the published one.
std::vector<ProblemVerdict> judgeProblems(const std::vector<ScenarioProblem>& problems,
                                          compare::ExactReference& reference);

// Every algorithm on every problem, shared out over the workers in units of one algorithm
// and a run of problems; each worker has its own World and host (the first uses the
// session's), and every outcome is filed under its algorithm and problem, so the results
// do not depend on the number of workers. Each search is timed inside its worker.
std::vector<AlgorithmRun>
runAlgorithms(Session& session, const SearchOptions& options, const BatchOptions& batch,
              const std::vector<AlgorithmId>& ids, const std::vector<ScenarioProblem>& problems,
              const std::vector<ProblemVerdict>& verdicts, const compare::ExactReference& reference,
              const Progress& progress);

} // namespace wayscout::cli
