#include "tools/wayscout-cli/runner/scen_evaluation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>

#include "platform/worker_pool.h"
#include "search/common/found_route.h"

namespace wayscout::cli {
namespace {

// Published optima are printed to 6 significant digits in the oldest sets; a reference that
// agrees that far agrees.
constexpr double kPublishedPrecision = 5e-6;

bool agrees(double reference, double published) {
    return std::abs(reference - published) <= kPublishedPrecision * std::max(1.0, published);
}

double ratioToReference(double length, double reference) {
    return reference > 0.0 ? length / reference : (length > 0.0 ? INFINITY : 1.0);
}

AlgorithmSummary summarize(const std::vector<SearchOutcome>& outcomes,
                           const std::vector<ProblemVerdict>& verdicts) {
    AlgorithmSummary summary;
    double ratioSum = 0.0;
    int ratios = 0;
    std::vector<double> times;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const SearchOutcome& outcome = outcomes[i];
        times.push_back(outcome.milliseconds);
        summary.solved += outcome.length ? 1 : 0;
        if (!outcome.valid) {
            continue;
        }
        ++summary.valid;
        if (const auto& reference = verdicts[i].reference) {
            const double ratio = ratioToReference(*outcome.length, *reference);
            ratioSum += ratio;
            ++ratios;
            summary.worstRatio = std::max(summary.worstRatio.value_or(ratio), ratio);
        }
    }
    if (ratios > 0) {
        summary.meanRatio = ratioSum / ratios;
    }
    if (!times.empty()) {
        const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), middle, times.end());
        summary.medianMilliseconds = *middle;
    }
    return summary;
}

// One problem as the host runs a search: as Game Mode moves to its next agent, start and goal
// into the World, then the search's settings and a fresh search.
SearchOutcome searchProblem(Session& session, const SearchOptions& options, AlgorithmId id,
                            const ScenarioProblem& problem,
                            const compare::ExactReference& reference,
                            std::vector<CellIndex>& cells) {
    World& world = session.world;
    SearchHost& host = *session.host;
    world.setStart(problem.start);
    world.setGoal(problem.goal);
    host.loadSettings();
    host.startSearch();
    stepSearch(session, options);
    SearchOutcome outcome;
    outcome.state = searchState(host);
    outcome.milliseconds = ticksToMilliseconds(host.selectedTicks());
    if (host.isFound()) {
        const AiAgent& record = host.agents()[static_cast<std::size_t>(host.agentIndex())];
        host.inspect(id, [&](const auto& search) {
            foundRouteCells(search, record, problem.start, problem.goal, cells);
        });
        const compare::PathCheck check = reference.check(cells, problem.start, problem.goal);
        outcome.length = check.length.cost(reference.rules().diagonalCost);
        outcome.valid = check.valid();
    }
    return outcome;
}

// Problems a worker takes at a time.
constexpr std::size_t kProblemsPerUnit = 16;

} // namespace

std::vector<ProblemVerdict> judgeProblems(const std::vector<ScenarioProblem>& problems,
                                          compare::ExactReference& reference) {
    std::vector<ProblemVerdict> verdicts;
    verdicts.reserve(problems.size());
    for (const ScenarioProblem& p : problems) {
        ProblemVerdict verdict;
        verdict.onWall = reference.isWall(p.start) || reference.isWall(p.goal);
        if (const auto least = reference.leastCost(p.start, p.goal)) {
            verdict.reference = least->cost(reference.rules().diagonalCost);
        }
        verdict.flagged = !verdict.reference || !agrees(*verdict.reference, p.published);
        verdicts.push_back(verdict);
    }
    return verdicts;
}

// Every algorithm on every problem, shared out over the workers in units of one algorithm
// and a run of problems; each worker has its own World and host (the first uses the
// session's), and every outcome is filed under its algorithm and problem, so the results
// do not depend on the number of workers. Each search is timed inside its worker.
std::vector<AlgorithmRun>
runAlgorithms(Session& session, const SearchOptions& options, const BatchOptions& batch,
              const std::vector<AlgorithmId>& ids, const std::vector<ScenarioProblem>& problems,
              const std::vector<ProblemVerdict>& verdicts, const compare::ExactReference& reference,
              const Progress& progress) {
    std::vector<AlgorithmRun> runs(ids.size());
    for (std::size_t a = 0; a < ids.size(); ++a) {
        runs[a].id = ids[a];
        runs[a].outcomes.resize(problems.size());
    }
    const std::size_t chunks = (problems.size() + kProblemsPerUnit - 1) / kProblemsPerUnit;
    std::vector<std::unique_ptr<Session>> opened(static_cast<std::size_t>(batch.jobs));
    std::atomic<std::size_t> searched{0};
    runOnWorkers(
        batch.jobs, ids.size() * chunks,
        [&](int worker, std::size_t unit) {
            std::unique_ptr<Session>& own = opened[static_cast<std::size_t>(worker)];
            if (worker != 0 && !own) {
                own = openSession(options);
            }
            Session& searching = worker == 0 ? session : *own;
            AlgorithmRun& run = runs[unit / chunks];
            selectAlgorithm(searching, options, run.id);
            std::vector<CellIndex> cells;
            const std::size_t first = (unit % chunks) * kProblemsPerUnit;
            const std::size_t end = std::min(problems.size(), first + kProblemsPerUnit);
            for (std::size_t i = first; i < end; ++i) {
                run.outcomes[i] =
                    searchProblem(searching, options, run.id, problems[i], reference, cells);
            }
            searched += end - first;
        },
        [&](std::size_t) {
            if (progress) {
                progress("searched " + std::to_string(searched.load()) + " of " +
                         std::to_string(ids.size() * problems.size()));
            }
        });
    for (AlgorithmRun& run : runs) {
        run.summary = summarize(run.outcomes, verdicts);
    }
    return runs;
}

} // namespace wayscout::cli
