#include "tools/wayscout-cli/runner/scen_evaluation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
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

// Counts one path into its figures under one set of rules.
class FiguresTally {
public:
    void add(const SearchOutcome& outcome, const PathVerdict& verdict,
             const std::optional<double>& reference) {
        if (!outcome.found() || !verdict.valid()) {
            return;
        }
        ++figures_.valid;
        figures_.optimal += verdict.optimal ? 1 : 0;
        if (reference) {
            const double ratio = ratioToReference(*outcome.length, *reference);
            ratioSum_ += ratio;
            ++ratios_;
            figures_.worstRatio = std::max(figures_.worstRatio.value_or(ratio), ratio);
        }
    }

    PathFigures figures() const {
        PathFigures figures = figures_;
        if (ratios_ > 0) {
            figures.meanRatio = ratioSum_ / ratios_;
        }
        return figures;
    }

private:
    PathFigures figures_;
    double ratioSum_ = 0.0;
    int ratios_ = 0;
};

// The figures of the problems listed.
AlgorithmSummary summarize(const std::vector<SearchOutcome>& outcomes,
                           const std::vector<ProblemVerdict>& verdicts,
                           const std::vector<std::size_t>& chosen) {
    AlgorithmSummary summary;
    summary.problems = static_cast<int>(chosen.size());
    FiguresTally benchmark;
    FiguresTally own;
    std::vector<double> times;
    for (const std::size_t i : chosen) {
        const SearchOutcome& outcome = outcomes[i];
        times.push_back(outcome.milliseconds);
        summary.solved += outcome.found() ? 1 : 0;
        benchmark.add(outcome, outcome.benchmark, verdicts[i].reference);
        own.add(outcome, outcome.own, verdicts[i].ownReference);
    }
    summary.benchmark = benchmark.figures();
    summary.own = own.figures();
    if (!times.empty()) {
        const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), middle, times.end());
        summary.medianMilliseconds = *middle;
    }
    return summary;
}

} // namespace

void summarizeRun(AlgorithmRun& run, const std::vector<ScenarioProblem>& problems,
                  const std::vector<ProblemVerdict>& verdicts) {
    std::vector<std::size_t> all(problems.size());
    std::map<int, std::vector<std::size_t>> byBucket;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        all[i] = i;
        byBucket[problems[i].bucket].push_back(i);
    }
    run.summary = summarize(run.outcomes, verdicts, all);
    run.buckets.clear();
    for (const auto& [bucket, chosen] : byBucket) {
        run.buckets.push_back({bucket, summarize(run.outcomes, verdicts, chosen)});
    }
}

namespace {

// Whether a path that keeps the rules is as short as the least cost under them.
void settleOptimal(PathVerdict& verdict, double length, const std::optional<double>& leastCost) {
    verdict.optimal = verdict.valid() && leastCost &&
                      std::abs(length - *leastCost) <= kOptimalTolerance * *leastCost;
}

// One problem as the host runs a search: as Game Mode moves to its next agent, start and goal
// into the World, then the search's settings and a fresh search. The path is checked against
// both sets of rules here; whether it is optimal waits for the references' lengths.
SearchOutcome searchProblem(Session& session, const SearchOptions& options, AlgorithmId id,
                            const ScenarioProblem& problem, const ScenarioReferences& references,
                            std::vector<CellIndex>& cells) {
    World& world = session.world;
    SearchHost& host = *session.host;
    world.setStart(problem.start);
    world.setGoal(problem.goal);
    host.loadSettings();
    host.startSearch();
    // A search ended by the presearch short-cut publishes no count, so the World would still
    // show the previous problem's.
    world.iterationsDone = 0;
    stepSearch(session, options);
    SearchOutcome outcome;
    outcome.state = searchState(host);
    outcome.iterations = world.iterationsDone;
    outcome.milliseconds = ticksToMilliseconds(host.selectedTicks());
    if (host.isFound()) {
        const AiAgent& record = host.agents()[static_cast<std::size_t>(host.agentIndex())];
        host.inspect(id, [&](const auto& search) {
            foundRouteCells(search, record, problem.start, problem.goal, cells);
        });
        const compare::PathCheck check =
            references.benchmark().check(cells, problem.start, problem.goal);
        outcome.length = check.length.cost(std::numbers::sqrt2);
        outcome.pathCells = cells.size();
        outcome.benchmark.brokenMove = check.brokenMove();
        outcome.own.brokenMove =
            references.ownRulesAreTheBenchmarks()
                ? outcome.benchmark.brokenMove
                : references.own().check(cells, problem.start, problem.goal).brokenMove();
    }
    return outcome;
}

// The references' lengths of one problem.
ProblemVerdict judgeProblem(const ScenarioProblem& p, ScenarioReferences& references) {
    const auto leastCost = [&p](compare::ExactReference& reference) {
        const auto least = reference.leastCost(p.start, p.goal);
        return least ? std::optional(least->cost(reference.rules().diagonalCost)) : std::nullopt;
    };
    ProblemVerdict verdict;
    compare::ExactReference& benchmark = references.benchmark();
    verdict.onWall = benchmark.isWall(p.start) || benchmark.isWall(p.goal);
    verdict.reference = leastCost(benchmark);
    verdict.ownReference =
        references.ownRulesAreTheBenchmarks() ? verdict.reference : leastCost(references.own());
    verdict.flagged = !verdict.reference || !agrees(*verdict.reference, p.published);
    return verdict;
}

// See useBenchmarkSettings.
constexpr float kBenchmarkUniformCost = 5.5f;

// Problems a worker takes at a time.
constexpr std::size_t kProblemsPerUnit = 16;

// A run per algorithm with an outcome per problem, and a verdict per problem, to be filled.
ScenarioEvaluation emptyEvaluation(const std::vector<AlgorithmId>& ids, std::size_t problems) {
    ScenarioEvaluation evaluation;
    evaluation.verdicts.resize(problems);
    evaluation.runs.resize(ids.size());
    for (std::size_t a = 0; a < ids.size(); ++a) {
        evaluation.runs[a].id = ids[a];
        evaluation.runs[a].outcomes.resize(problems);
    }
    return evaluation;
}

// What a worker keeps from one unit to the next, made when it first needs it.
class WorkerState {
public:
    ScenarioReferences& judging(const ScenarioReferences& references) {
        if (!references_) {
            references_.emplace(references);
        }
        return *references_;
    }

    // The first worker searches with the session's World and host.
    Session& searching(int worker, Session& session, const SearchOptions& options) {
        if (worker == 0) {
            return session;
        }
        if (!session_) {
            session_ = openSession(options);
        }
        return *session_;
    }

private:
    std::optional<ScenarioReferences> references_;
    std::unique_ptr<Session> session_;
};

// Once every reference is known: each found path's optimality, then the figures.
void settleRuns(ScenarioEvaluation& evaluation, const std::vector<ScenarioProblem>& problems) {
    for (AlgorithmRun& run : evaluation.runs) {
        for (std::size_t i = 0; i < problems.size(); ++i) {
            SearchOutcome& outcome = run.outcomes[i];
            if (outcome.found()) {
                const ProblemVerdict& verdict = evaluation.verdicts[i];
                settleOptimal(outcome.benchmark, *outcome.length, verdict.reference);
                settleOptimal(outcome.own, *outcome.length, verdict.ownReference);
            }
        }
        summarizeRun(run, problems, evaluation.verdicts);
    }
}

} // namespace

void useBenchmarkSettings(SearchOptions& options) {
    options.directionCount = static_cast<std::uint8_t>(compare::kBenchmarkRules.directionCount);
    options.cornerCutting = compare::kBenchmarkRules.cornerCutting;
    options.diagonalCost = kDiagonalCost14;
    options.uniformCost = kBenchmarkUniformCost;
}

compare::MoveRules ownRules(const SearchOptions& options) {
    return {options.directionCount, std::numbers::sqrt2, options.cornerCutting};
}

ScenarioReferences::ScenarioReferences(const World& world, const compare::MoveRules& own)
    : benchmark_(world, compare::kBenchmarkRules) {
    if (!(own == compare::kBenchmarkRules)) {
        own_.emplace(world, own);
    }
}

std::string verdictText(const SearchOutcome& outcome) {
    if (!outcome.found()) {
        return {};
    }
    const auto& broken = outcome.benchmark.brokenMove;
    return broken ? "invalid-" + std::to_string(*broken) : "valid";
}

ScenarioEvaluation evaluateScenario(Session& session, const SearchOptions& options,
                                    const BatchOptions& batch, const std::vector<AlgorithmId>& ids,
                                    const std::vector<ScenarioProblem>& problems,
                                    const ScenarioReferences& references,
                                    const Progress& progress) {
    ScenarioEvaluation evaluation = emptyEvaluation(ids, problems.size());
    const std::size_t chunks = (problems.size() + kProblemsPerUnit - 1) / kProblemsPerUnit;
    std::vector<WorkerState> workers(static_cast<std::size_t>(batch.jobs));
    std::atomic<std::size_t> searched{0};
    // The references' units come first, so that no worker is left with one at the end.
    runOnWorkers(
        batch.jobs, chunks + ids.size() * chunks,
        [&](int worker, std::size_t unit) {
            WorkerState& mine = workers[static_cast<std::size_t>(worker)];
            const std::size_t first = (unit % chunks) * kProblemsPerUnit;
            const std::size_t end = std::min(problems.size(), first + kProblemsPerUnit);
            if (unit < chunks) {
                ScenarioReferences& judging = mine.judging(references);
                for (std::size_t i = first; i < end; ++i) {
                    evaluation.verdicts[i] = judgeProblem(problems[i], judging);
                }
                return;
            }
            Session& searching = mine.searching(worker, session, options);
            AlgorithmRun& run = evaluation.runs[unit / chunks - 1];
            selectAlgorithm(searching, options, run.id);
            std::vector<CellIndex> cells;
            for (std::size_t i = first; i < end; ++i) {
                run.outcomes[i] =
                    searchProblem(searching, options, run.id, problems[i], references, cells);
            }
            searched += end - first;
        },
        [&](std::size_t) {
            if (progress) {
                progress("searched " + std::to_string(searched.load()) + " of " +
                         std::to_string(ids.size() * problems.size()));
            }
        });
    settleRuns(evaluation, problems);
    return evaluation;
}

} // namespace wayscout::cli
