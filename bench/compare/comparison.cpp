// In-process solvers are wrapped in one small record of callables, so the timing loop,
// the warm-up and the checks are written once for the workbench's searches, the textbook
// baseline and Boost alike; the pathfinding peer times itself in Node.js and hands back the
// same per-problem paths and per-repeat totals.
#include "bench/compare/comparison.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "bench/compare/reference_dijkstra.h"
#include "bench/compare/textbook_a_star.h"
#include "bench/compare/workbench_solver.h"
#include "bench/peers/boost_a_star_peer.h"
#include "search/common/distance_heuristic.h"

namespace wayscout::bench {

namespace {

struct InProcessSolver {
    std::string name;
    SolverKind kind = SolverKind::Peer;
    int algorithmId = 0;
    std::function<void(GridProblem)> prepare; // untimed
    std::function<bool()> search;             // timed
    std::function<void(std::vector<CellIndex>&)> pathCells;
};

struct ProblemOutcome {
    bool found = false;
    std::optional<PathLength> path;
    Agreement agreement = Agreement::NoPathBoth;
};

using LeastCosts = std::vector<std::optional<PathLength>>;

template <class Search>
InProcessSolver workbenchSolver(World& world, int id, const char* className) {
    auto solver = std::make_shared<WorkbenchSolver<Search>>(world);
    return {className,
            SolverKind::Workbench,
            id,
            [solver](GridProblem problem) { solver->prepare(problem); },
            [solver] { return solver->search(); },
            [solver](std::vector<CellIndex>& cells) { solver->pathCells(cells); }};
}

// A peer with search(problem) and pathCells(cells), such as the textbook A* or Boost.
template <class Peer> InProcessSolver peerSolver(std::string name, std::shared_ptr<Peer> peer) {
    auto problem = std::make_shared<GridProblem>();
    return {std::move(name),
            SolverKind::Peer,
            0,
            [problem](GridProblem next) { *problem = next; },
            [peer, problem] { return peer->search(*problem); },
            [peer](std::vector<CellIndex>& cells) { peer->pathCells(cells); }};
}

template <template <class> class Peer>
InProcessSolver peerForModel(std::string name, const ComparisonGrid& grid, MoveModel model) {
    // Whole-number costs where every move costs 1.
    if (model.directionCount == 8) {
        return peerSolver(std::move(name), std::make_shared<Peer<double>>(grid, model));
    }
    return peerSolver(std::move(name), std::make_shared<Peer<int>>(grid, model));
}

LeastCosts leastCosts(const ComparisonGrid& grid, MoveModel model,
                      std::span<const GridProblem> problems) {
    ReferenceDijkstra reference(grid, model);
    LeastCosts costs;
    costs.reserve(problems.size());
    for (const GridProblem& problem : problems) {
        costs.push_back(reference.leastCost(problem));
    }
    return costs;
}

ProblemOutcome judgeOutcome(const ComparisonGrid& grid, MoveModel model, GridProblem problem,
                            bool found, std::span<const CellIndex> cells,
                            const std::optional<PathLength>& least) {
    ProblemOutcome outcome;
    outcome.found = found;
    if (found) {
        outcome.path = measurePath(grid, model.directionCount, problem, cells);
    }
    const std::optional<double> leastCost =
        least ? std::optional<double>(least->cost(model.diagonalCost)) : std::nullopt;
    outcome.agreement = judge(found, outcome.path, leastCost, model.diagonalCost);
    return outcome;
}

std::int64_t median(std::vector<std::int64_t> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

SolverRow summarise(std::string name, SolverKind kind, int id,
                    std::span<const ProblemOutcome> outcomes, double reportedDiagonalCost,
                    double judgedDiagonalCost, const std::vector<std::int64_t>& totals) {
    SolverRow row;
    row.name = std::move(name);
    row.kind = kind;
    row.algorithmId = id;
    row.judgedDiagonalCost = judgedDiagonalCost;
    int measured = 0;
    for (const ProblemOutcome& outcome : outcomes) {
        ++(outcome.found ? row.found : row.noPath);
        ++row.agreement[static_cast<std::size_t>(outcome.agreement)];
        if (outcome.path) {
            ++measured;
            row.meanMoves += outcome.path->moves();
            row.meanCost += outcome.path->cost(reportedDiagonalCost);
        }
    }
    if (measured > 0) {
        row.meanMoves /= measured;
        row.meanCost /= measured;
    }
    row.totalNanos = median(totals);
    return row;
}

using Clock = std::chrono::steady_clock;

// Untimed: the first problems once, so caches and branch predictors are warm for everyone.
void warmUp(InProcessSolver& solver, std::span<const GridProblem> problems, int count) {
    const std::size_t warm = std::min(problems.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < warm; ++i) {
        solver.prepare(problems[i]);
        solver.search();
    }
}

// One repeat of every problem; the first also records and judges the answers.
std::int64_t timedPass(InProcessSolver& solver, const ComparisonGrid& grid, MoveModel model,
                       std::span<const GridProblem> problems, const LeastCosts& least,
                       std::vector<ProblemOutcome>* outcomes) {
    std::int64_t total = 0;
    std::vector<CellIndex> cells;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        solver.prepare(problems[i]);
        const Clock::time_point before = Clock::now();
        const bool found = solver.search();
        const Clock::time_point after = Clock::now();
        total += std::chrono::duration_cast<std::chrono::nanoseconds>(after - before).count();
        if (outcomes != nullptr) {
            cells.clear();
            if (found) {
                solver.pathCells(cells);
            }
            outcomes->push_back(judgeOutcome(grid, model, problems[i], found, cells, least[i]));
        }
    }
    return total;
}

void applySearchSettings(World& world, const ComparisonOptions& options, int distanceMethod) {
    world.directionCount = static_cast<std::uint8_t>(options.model.directionCount == 8 ? 8 : 4);
    world.costByTerrain = 0;
    world.uniformCost = options.uniformCost;
    world.diagonalCost = static_cast<float>(options.model.diagonalCost);
    world.distanceMethod = static_cast<std::uint16_t>(distanceMethod);
    world.iterationsPerStep = 65536;
    world.presearchEnabled = 0;
}

std::vector<InProcessSolver> inProcessSolvers(World& world, const ComparisonGrid& grid,
                                              MoveModel model) {
    std::vector<InProcessSolver> solvers;
    forEachWorkbenchSearch([&]<class Search>(int id, const char* className) {
        solvers.push_back(workbenchSolver<Search>(world, id, className));
    });
    solvers.push_back(peerForModel<TextbookAStar>(kTextbookPeerName, grid, model));
#if WAYSCOUT_WITH_BOOST_GRAPH
    solvers.push_back(peerForModel<BoostAStarPeer>(kBoostPeerName, grid, model));
#endif
    return solvers;
}

void addPathfindingRows(ComparisonReport& report, const ComparisonOptions& options,
                        const ComparisonGrid& grid, std::span<const GridProblem> problems,
                        const LeastCosts& least, const ProgressReport& progress) {
    if (progress) {
        progress("pathfinding under Node.js");
    }
    PathfindingSetup setup = options.pathfinding;
    setup.repeats = options.repeats;
    setup.warmupProblems = options.warmupProblems;
    std::string error;
    const auto runs = runPathfinding(setup, grid, options.model, problems, error);
    if (!runs) {
        report.notes.push_back("pathfinding left out: " + error);
        return;
    }
    // The package prices a diagonal at the square root of 2 and offers no other factor,
    // so with 8 directions its paths are judged against a reference at that cost.
    MoveModel judged = options.model;
    LeastCosts judgedLeast;
    if (options.model.directionCount == 8) {
        judged.diagonalCost = std::sqrt(2.0);
        judgedLeast = leastCosts(grid, judged, problems);
    }
    const LeastCosts& reference = options.model.directionCount == 8 ? judgedLeast : least;
    for (const PathfindingFinderRun& run : *runs) {
        std::vector<ProblemOutcome> outcomes;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const std::vector<CellIndex>& path = run.paths[i];
            outcomes.push_back(
                judgeOutcome(grid, judged, problems[i], !path.empty(), path, reference[i]));
        }
        SolverRow row = summarise("pathfinding " + run.finder, SolverKind::Peer, 0, outcomes,
                                  options.model.diagonalCost, judged.diagonalCost, run.searchNanos);
        row.setupNanos = median(run.cloneNanos);
        report.rows.push_back(std::move(row));
    }
}

const SolverRow* findRow(const ComparisonReport& report, const std::string& name, int id) {
    for (const SolverRow& row : report.rows) {
        if ((id != 0 && row.algorithmId == id) || (id == 0 && row.name == name)) {
            return &row;
        }
    }
    return nullptr;
}

void addRatiosAndGoals(ComparisonReport& report) {
    std::int64_t fastestPeer = 0;
    for (const SolverRow& row : report.rows) {
        if (row.kind == SolverKind::Peer && (fastestPeer == 0 || row.totalNanos < fastestPeer)) {
            fastestPeer = row.totalNanos;
        }
    }
    for (SolverRow& row : report.rows) {
        row.ratioToFastestPeer =
            fastestPeer > 0 ? static_cast<double>(row.totalNanos) / fastestPeer : 0.0;
    }
    // The integer heap searches (v4, v3i) and the float heap search (v3).
    for (const int subject : {2, 3, 4}) {
        for (const auto& [peer, factor] :
             {std::pair<const char*, double>{kBoostPeerName, 2.0}, {kPathfindingAStarName, 5.0}}) {
            GoalCheck goal{subject, peer, factor, std::nullopt};
            const SolverRow* mine = findRow(report, "", subject);
            const SolverRow* theirs = findRow(report, peer, 0);
            if (mine != nullptr && theirs != nullptr && mine->totalNanos > 0) {
                goal.achievedFactor = static_cast<double>(theirs->totalNanos) / mine->totalNanos;
            }
            report.goals.push_back(goal);
        }
    }
}

} // namespace

ComparisonReport runComparison(World& world, std::span<const GridProblem> problems,
                               const ComparisonOptions& options, const ProgressReport& progress) {
    ComparisonReport report;
    report.model = options.model;
    report.distanceMethod = options.distanceMethod >= 0         ? options.distanceMethod
                            : options.model.directionCount == 8 ? kDiagonal
                                                                : kManhattan;
    report.repeats = std::max(1, options.repeats);
    report.problemCount = static_cast<int>(problems.size());
    applySearchSettings(world, options, report.distanceMethod);

    const ComparisonGrid grid(world);
    const LeastCosts least = leastCosts(grid, options.model, problems);
    report.reachableCount = static_cast<int>(std::count_if(
        least.begin(), least.end(), [](const auto& cost) { return cost.has_value(); }));

    std::vector<InProcessSolver> solvers = inProcessSolvers(world, grid, options.model);
#if !WAYSCOUT_WITH_BOOST_GRAPH
    report.notes.push_back("Boost astar_search left out: built without Boost Graph");
#endif
    for (InProcessSolver& solver : solvers) {
        warmUp(solver, problems, options.warmupProblems);
    }
    std::vector<std::vector<ProblemOutcome>> outcomes(solvers.size());
    std::vector<std::vector<std::int64_t>> totals(solvers.size());
    for (int repeat = 0; repeat < report.repeats; ++repeat) {
        for (std::size_t s = 0; s < solvers.size(); ++s) {
            if (progress) {
                progress("repeat " + std::to_string(repeat + 1) + '/' +
                         std::to_string(report.repeats) + ": " + solvers[s].name);
            }
            totals[s].push_back(timedPass(solvers[s], grid, options.model, problems, least,
                                          repeat == 0 ? &outcomes[s] : nullptr));
        }
    }
    for (std::size_t s = 0; s < solvers.size(); ++s) {
        report.rows.push_back(summarise(solvers[s].name, solvers[s].kind, solvers[s].algorithmId,
                                        outcomes[s], options.model.diagonalCost,
                                        options.model.diagonalCost, totals[s]));
    }
    if (options.runPathfinding) {
        addPathfindingRows(report, options, grid, problems, least, progress);
    }
    addRatiosAndGoals(report);
    return report;
}

} // namespace wayscout::bench
