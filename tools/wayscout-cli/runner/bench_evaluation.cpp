#include "tools/wayscout-cli/runner/bench_evaluation.h"

#include "tools/wayscout-cli/algorithm_names.h"
#include "tools/wayscout-cli/runner/scenario_problems.h"

namespace wayscout::cli {

std::vector<bench::GridProblem> benchProblems(const Session& session,
                                              const std::string& scenarioFile, const Shard& shard) {
    std::vector<bench::GridProblem> all;
    if (scenarioFile.empty()) {
        for (int agent = 0; agent < kAgentCount; ++agent) {
            const AiAgent& record = session.host->agents()[static_cast<std::size_t>(agent)];
            all.push_back({record.start, record.goal});
        }
    } else {
        for (const ScenarioProblem& p : loadScenarioProblems(scenarioFile, session)) {
            all.push_back({p.start, p.goal});
        }
    }
    std::vector<bench::GridProblem> problems;
    for (const int index : shard.problems(static_cast<int>(all.size()))) {
        problems.push_back(all[static_cast<std::size_t>(index)]);
    }
    return problems;
}

bench::ComparisonReport evaluateBench(Session& session,
                                      const std::vector<bench::GridProblem>& problems,
                                      const bench::ComparisonOptions& options,
                                      const Progress& progress) {
    bench::ComparisonReport report =
        bench::runComparison(session.world, problems, options, progress);
    for (bench::SolverRow& row : report.rows) {
        if (row.kind == bench::SolverKind::Workbench) {
            row.name = std::string(algorithmName(row.algorithmId));
        }
    }
    return report;
}

} // namespace wayscout::cli
