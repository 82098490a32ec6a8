// In-process solvers are wrapped in one small record of callables, so the timing loop,
// the warm-up and the checks are written once for the workbench's searches, the textbook
// baseline and Boost alike; the pathfinding peer times itself in Node.js and hands back the
// same per-problem paths and per-repeat totals.
#include "compare/comparison.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "compare/bucket_a_star.h"
#include "compare/jump_point_search.h"
#include "compare/peers/boost_a_star_peer.h"
#include "compare/peers/tuned_boost_a_star_peer.h"
#include "compare/textbook_a_star.h"
#include "compare/workbench_solver.h"
#include "platform/worker_pool.h"
#include "search/common/distance_heuristic.h"

namespace wayscout::compare {

namespace {

struct InProcessSolver {
    std::string name;
    std::string key; // empty for the workbench's: the runner names them
    SolverKind kind = SolverKind::Peer;
    int algorithmId = 0;
    std::function<void(GridProblem)> prepare; // untimed
    std::function<bool()> search;             // timed
    std::function<void(std::vector<CellIndex>&)> pathCells;
    // The last search's expansions; empty for a solver that does not count them.
    std::function<std::int64_t()> expansions;
};

struct ProblemOutcome {
    bool found = false;
    std::int64_t expansions = -1; // -1: not counted
    std::optional<PathLength> path;
    Agreement agreement = Agreement::NoPathBoth;
};

using LeastCosts = std::vector<std::optional<PathLength>>;

template <class Search>
InProcessSolver workbenchSolver(World& world, int id, const char* className) {
    auto solver = std::make_shared<WorkbenchSolver<Search>>(world);
    return {className,
            {},
            SolverKind::Workbench,
            id,
            [solver](GridProblem problem) { solver->prepare(problem); },
            [solver] { return solver->search(); },
            [solver](std::vector<CellIndex>& cells) { solver->pathCells(cells); },
            [solver] { return solver->expansions(); }};
}

// A peer with search(problem) and pathCells(cells), such as the textbook A* or Boost, and
// expansions() where it counts them.
template <class Peer>
InProcessSolver peerSolver(std::string name, std::string key, std::shared_ptr<Peer> peer,
                           SolverKind kind = SolverKind::Peer) {
    auto problem = std::make_shared<GridProblem>();
    InProcessSolver solver{std::move(name),
                           std::move(key),
                           kind,
                           0,
                           [problem](GridProblem next) { *problem = next; },
                           [peer, problem] { return peer->search(*problem); },
                           [peer](std::vector<CellIndex>& cells) { peer->pathCells(cells); },
                           {}};
    if constexpr (requires { peer->expansions(); }) {
        solver.expansions = [peer] { return peer->expansions(); };
    }
    return solver;
}

template <template <class> class Peer>
InProcessSolver peerForRules(std::string name, std::string key, const ComparisonGrid& grid,
                             MoveRules rules) {
    // Whole-number costs where every move costs 1.
    if (rules.directionCount == 8) {
        return peerSolver(std::move(name), std::move(key),
                          std::make_shared<Peer<double>>(grid, rules));
    }
    return peerSolver(std::move(name), std::move(key), std::make_shared<Peer<int>>(grid, rules));
}

LeastCosts leastCosts(ExactReference& reference, std::span<const GridProblem> problems) {
    LeastCosts costs;
    costs.reserve(problems.size());
    for (const GridProblem& problem : problems) {
        costs.push_back(reference.leastCost(problem.start, problem.goal));
    }
    return costs;
}

ProblemOutcome judgeOutcome(const ExactReference& reference, GridProblem problem, bool found,
                            std::span<const CellIndex> cells,
                            const std::optional<PathLength>& least) {
    ProblemOutcome outcome;
    outcome.found = found;
    if (found) {
        outcome.path = reference.check(cells, problem.start, problem.goal).validLength();
    }
    const double diagonalCost = reference.rules().diagonalCost;
    const std::optional<double> leastCost =
        least ? std::optional<double>(least->cost(diagonalCost)) : std::nullopt;
    outcome.agreement = judge(found, outcome.path, leastCost, diagonalCost);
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

// A row's answers and sums; its figures are settled by settleRow.
SolverRow summarise(std::string name, SolverKind kind, int id,
                    std::span<const ProblemOutcome> outcomes, double judgedDiagonalCost,
                    std::vector<std::int64_t> totals) {
    SolverRow row;
    row.name = std::move(name);
    row.kind = kind;
    row.algorithmId = id;
    row.judgedDiagonalCost = judgedDiagonalCost;
    std::int64_t expansions = 0;
    bool counted = !outcomes.empty();
    for (const ProblemOutcome& outcome : outcomes) {
        counted = counted && outcome.expansions >= 0;
        expansions += outcome.expansions;
        ++(outcome.found ? row.found : row.noPath);
        ++row.agreement[static_cast<std::size_t>(outcome.agreement)];
        if (outcome.path) {
            ++row.validPaths;
            row.straightMoves += outcome.path->straightMoves;
            row.diagonalMoves += outcome.path->diagonalMoves;
        }
    }
    row.repeatNanos = std::move(totals);
    if (counted) {
        row.expansions = expansions;
    }
    return row;
}

using Clock = std::chrono::steady_clock;

// One worker's own World and solvers; the comparison grid and the problems are shared.
struct SolverSet {
    std::unique_ptr<World> world;
    std::vector<InProcessSolver> solvers;
};

// Every solver's answers and times, filed by problem, so how the problems were shared out
// between workers changes nothing.
struct Measurements {
    Measurements(std::size_t solvers, std::size_t problems, int repeats)
        : outcomes(solvers, std::vector<ProblemOutcome>(problems)),
          nanos(solvers, std::vector<std::int64_t>(problems * static_cast<std::size_t>(repeats))) {}

    std::vector<std::vector<ProblemOutcome>> outcomes; // by solver, then problem
    std::vector<std::vector<std::int64_t>> nanos;      // by solver, then repeat x problem

    // Each repeat's total of one solver.
    std::vector<std::int64_t> totals(std::size_t solver, std::size_t problems) const {
        std::vector<std::int64_t> byRepeat;
        const std::vector<std::int64_t>& times = nanos[solver];
        for (std::size_t first = 0; problems > 0 && first < times.size(); first += problems) {
            std::int64_t total = 0;
            for (std::size_t p = first; p < first + problems; ++p) {
                total += times[p];
            }
            byRepeat.push_back(total);
        }
        return byRepeat;
    }
};

// Every solver on one problem, taking turns from solver `first` on, so no solver always
// follows the same one. record, when given, receives each search's time by solver; the
// judged answers go to outcomes.
void searchInTurn(std::vector<InProcessSolver>& solvers, std::size_t first, GridProblem problem,
                  const std::function<void(std::size_t, std::int64_t, bool)>& record) {
    for (std::size_t k = 0; k < solvers.size(); ++k) {
        const std::size_t s = (first + k) % solvers.size();
        solvers[s].prepare(problem);
        const Clock::time_point before = Clock::now();
        const bool found = solvers[s].search();
        const Clock::time_point after = Clock::now();
        if (record) {
            record(s, std::chrono::duration_cast<std::chrono::nanoseconds>(after - before).count(),
                   found);
        }
    }
}

void applySearchSettings(World& world, const ComparisonOptions& options, int distanceMethod) {
    world.directionCount = static_cast<std::uint8_t>(options.rules.directionCount == 8 ? 8 : 4);
    world.cornerCutting = options.rules.cornerCutting;
    world.costByTerrain = false;
    world.uniformCost = options.uniformCost;
    world.diagonalCost = static_cast<float>(options.rules.diagonalCost);
    world.distanceMethod = static_cast<DistanceMethod>(distanceMethod);
    world.iterationsPerStep = 65536;
    world.presearchEnabled = false;
}

std::vector<InProcessSolver> inProcessSolvers(World& world, const ComparisonGrid& grid,
                                              MoveRules rules) {
    std::vector<InProcessSolver> solvers;
    forEachWorkbenchSearch([&]<class Search>(int id, const char* className) {
        solvers.push_back(workbenchSolver<Search>(world, id, className));
    });
    solvers.push_back(peerForRules<TextbookAStar>(kTextbookPeerName, "textbook", grid, rules));
    // The yardsticks, each only under the rules it answers exactly.
    if (integerMoveCosts(rules)) {
        solvers.push_back(peerSolver(kBucketAStarName, "bucket",
                                     std::make_shared<BucketAStar>(grid, rules),
                                     SolverKind::Yardstick));
    }
    if (jumpPointSearchApplies(rules)) {
        solvers.push_back(peerSolver(kJumpPointSearchName, "jps",
                                     std::make_shared<JumpPointSearch>(grid, rules),
                                     SolverKind::Yardstick));
    }
#if WAYSCOUT_WITH_BOOST_GRAPH
    solvers.push_back(
        peerForRules<TunedBoostAStarPeer>(kTunedBoostPeerName, "boost-tuned", grid, rules));
    solvers.push_back(peerForRules<BoostAStarPeer>(kBoostPeerName, "boost", grid, rules));
#endif
    return solvers;
}

// "AStarFinder" as "pathfinding-astar".
std::string pathfindingKey(std::string_view finder) {
    if (finder.ends_with("Finder")) {
        finder.remove_suffix(6);
    }
    std::string key = "pathfinding-";
    for (const char c : finder) {
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

void addPathfindingRows(ComparisonReport& report, const ComparisonOptions& options,
                        const World& world, const ComparisonGrid& grid,
                        std::span<const GridProblem> problems, const ExactReference& reference,
                        const LeastCosts& least, const ProgressReport& progress) {
    if (progress) {
        progress("pathfinding under Node.js");
    }
    PathfindingSetup setup = options.pathfinding;
    setup.repeats = options.repeats;
    setup.warmupProblems = options.warmupProblems;
    std::string error;
    const auto runs = runPathfinding(setup, grid, options.rules, problems, error);
    if (!runs) {
        report.notes.push_back("pathfinding left out: " + error);
        return;
    }
    // The package prices a diagonal at the square root of 2 and offers no other factor,
    // so with 8 directions its paths are judged against a reference at that cost.
    const bool eight = options.rules.directionCount == 8;
    std::unique_ptr<ExactReference> atRootTwo;
    LeastCosts rootTwoLeast;
    if (eight) {
        MoveRules rootTwo = options.rules;
        rootTwo.diagonalCost = std::sqrt(2.0);
        atRootTwo = std::make_unique<ExactReference>(world, rootTwo);
        rootTwoLeast = leastCosts(*atRootTwo, problems);
    }
    const ExactReference& judging = eight ? *atRootTwo : reference;
    const LeastCosts& judgedLeast = eight ? rootTwoLeast : least;
    for (const PathfindingFinderRun& run : *runs) {
        std::vector<ProblemOutcome> outcomes;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const std::vector<CellIndex>& path = run.paths[i];
            outcomes.push_back(
                judgeOutcome(judging, problems[i], !path.empty(), path, judgedLeast[i]));
        }
        SolverRow row = summarise("pathfinding " + run.finder, SolverKind::Peer, 0, outcomes,
                                  judging.rules().diagonalCost, run.searchNanos);
        row.repeatSetupNanos = run.cloneNanos;
        settleRow(row, options.rules.diagonalCost);
        row.key = pathfindingKey(run.finder);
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

// peer's total over row's: how many times faster row is; 0 when either is missing.
double speedup(const SolverRow* peer, const SolverRow& row) {
    return peer != nullptr && row.totalNanos > 0
               ? static_cast<double>(peer->totalNanos) / static_cast<double>(row.totalNanos)
               : 0.0;
}

// Every in-process solver on every problem, repeats times, shared out over the workers:
// unit u is problem u % P of repeat u / P. Each worker builds its World and solvers at its
// first unit and warms them up untimed on the first problems; worker 0's are built first,
// here, and name the rows.
std::vector<SolverRow> measureInProcess(const World& world, const ComparisonGrid& grid,
                                        std::span<const GridProblem> problems,
                                        const ExactReference& reference, const LeastCosts& least,
                                        const ComparisonOptions& options, int repeats,
                                        const ProgressReport& progress) {
    const std::size_t problemCount = problems.size();
    const int workers = std::max(1, options.jobs);
    std::vector<SolverSet> sets(static_cast<std::size_t>(workers));
    const auto solverSet = [&](int worker) -> SolverSet& {
        SolverSet& set = sets[static_cast<std::size_t>(worker)];
        if (!set.world) {
            set.world = std::make_unique<World>(world);
            set.solvers = inProcessSolvers(*set.world, grid, options.rules);
            const std::size_t warm =
                std::min(problemCount, static_cast<std::size_t>(options.warmupProblems));
            for (std::size_t p = 0; p < warm; ++p) {
                searchInTurn(set.solvers, p, problems[p], {});
            }
        }
        return set;
    };
    const std::vector<InProcessSolver>& named = solverSet(0).solvers;
    Measurements measured(named.size(), problemCount, repeats);
    const std::size_t units = problemCount * static_cast<std::size_t>(repeats);
    runOnWorkers(
        workers, units,
        [&](int worker, std::size_t unit) {
            SolverSet& set = solverSet(worker);
            const std::size_t p = unit % problemCount;
            const bool judged = unit < problemCount; // the first repeat's answers count
            std::vector<CellIndex> path;
            searchInTurn(set.solvers, p, problems[p],
                         [&](std::size_t s, std::int64_t nanos, bool found) {
                             measured.nanos[s][unit] = nanos;
                             if (!judged) {
                                 return;
                             }
                             path.clear();
                             if (found) {
                                 set.solvers[s].pathCells(path);
                             }
                             ProblemOutcome& outcome = measured.outcomes[s][p];
                             outcome = judgeOutcome(reference, problems[p], found, path, least[p]);
                             if (set.solvers[s].expansions) {
                                 outcome.expansions = set.solvers[s].expansions();
                             }
                         });
        },
        [&](std::size_t done) {
            if (progress && (done % 50 == 0 || done == units)) {
                progress("problems searched " + std::to_string(done) + '/' + std::to_string(units));
            }
        });
    std::vector<SolverRow> rows;
    for (std::size_t s = 0; s < named.size(); ++s) {
        rows.push_back(summarise(named[s].name, named[s].kind, named[s].algorithmId,
                                 measured.outcomes[s], options.rules.diagonalCost,
                                 measured.totals(s, problemCount)));
        settleRow(rows.back(), options.rules.diagonalCost);
        rows.back().key = named[s].key;
    }
    return rows;
}

} // namespace

void settleRow(SolverRow& row, double diagonalCost) {
    row.meanMoves = 0.0;
    row.meanCost = 0.0;
    if (row.validPaths > 0) {
        const auto straight = static_cast<double>(row.straightMoves);
        const auto diagonal = static_cast<double>(row.diagonalMoves);
        row.meanMoves = (straight + diagonal) / row.validPaths;
        row.meanCost = (straight + diagonal * diagonalCost) / row.validPaths;
    }
    row.totalNanos = median(row.repeatNanos);
    row.fastestNanos = 0;
    row.slowestNanos = 0;
    if (!row.repeatNanos.empty()) {
        const auto [fastest, slowest] =
            std::minmax_element(row.repeatNanos.begin(), row.repeatNanos.end());
        row.fastestNanos = *fastest;
        row.slowestNanos = *slowest;
    }
    row.setupNanos = row.repeatSetupNanos.empty() ? -1 : median(row.repeatSetupNanos);
}

void addRatiosAndGoals(ComparisonReport& report) {
    std::int64_t fastestPeer = 0;
    for (const SolverRow& row : report.rows) {
        if (row.kind == SolverKind::Peer && (fastestPeer == 0 || row.totalNanos < fastestPeer)) {
            fastestPeer = row.totalNanos;
        }
    }
    const SolverRow* textbook = findRow(report, kTextbookPeerName, 0);
    const SolverRow* tunedBoost = findRow(report, kTunedBoostPeerName, 0);
    for (SolverRow& row : report.rows) {
        row.ratioToFastestPeer =
            fastestPeer > 0 ? static_cast<double>(row.totalNanos) / fastestPeer : 0.0;
        row.speedupOverTextbook = speedup(textbook, row);
        row.speedupOverTunedBoost = speedup(tunedBoost, row);
    }
    // The integer heap searches (v4, v3i) and the float heap search (v3) against what a
    // user would write and against the library at its best.
    for (const int subject : {2, 3, 4}) {
        for (const auto& [peer, factor] :
             {std::pair<const char*, double>{kTextbookPeerName, 2.0}, {kTunedBoostPeerName, 3.0}}) {
            GoalCheck goal{subject, peer, factor, std::nullopt};
            const SolverRow* mine = findRow(report, "", subject);
            const SolverRow* theirs = findRow(report, peer, 0);
            if (mine != nullptr && theirs != nullptr && mine->totalNanos > 0) {
                goal.achievedFactor = speedup(theirs, *mine);
            }
            report.goals.push_back(goal);
        }
    }
}

bool SolverRow::allOptimal() const {
    return agreement[static_cast<std::size_t>(Agreement::Longer)] == 0 &&
           agreement[static_cast<std::size_t>(Agreement::Missed)] == 0 &&
           agreement[static_cast<std::size_t>(Agreement::Invalid)] == 0;
}

void rateAgainst(ComparisonReport& report, std::string_view referenceKey) {
    const auto reference =
        std::find_if(report.rows.begin(), report.rows.end(),
                     [&](const SolverRow& row) { return row.key == referenceKey; });
    const std::int64_t nanos = reference != report.rows.end() ? reference->totalNanos : 0;
    report.referenceName = nanos > 0 ? reference->name : std::string();
    for (SolverRow& row : report.rows) {
        row.ratioToReference =
            nanos > 0 ? static_cast<double>(row.totalNanos) / static_cast<double>(nanos) : 0.0;
    }
}

ComparisonReport runComparison(World& world, std::span<const GridProblem> problems,
                               const ComparisonOptions& options, const ProgressReport& progress) {
    ComparisonReport report;
    report.loadBefore = readMachineLoad();
    report.rules = options.rules;
    report.distanceMethod = options.distanceMethod >= 0 ? options.distanceMethod
                            : options.rules.directionCount == 8
                                ? static_cast<int>(DistanceMethod::kDiagonal)
                                : static_cast<int>(DistanceMethod::kManhattan);
    report.repeats = std::max(1, options.repeats);
    report.jobs = std::max(1, options.jobs);
    report.problemCount = static_cast<int>(problems.size());
    applySearchSettings(world, options, report.distanceMethod);

    const ComparisonGrid grid(world);
    ExactReference reference(world, options.rules);
    const LeastCosts least = leastCosts(reference, problems);
    report.reachableCount = static_cast<int>(std::count_if(
        least.begin(), least.end(), [](const auto& cost) { return cost.has_value(); }));
#if !WAYSCOUT_WITH_BOOST_GRAPH
    report.notes.push_back("Boost astar_search left out: built without Boost Graph");
#endif
    report.rows = measureInProcess(world, grid, problems, reference, least, options, report.repeats,
                                   progress);
    if (options.runPathfinding) {
        addPathfindingRows(report, options, world, grid, problems, reference, least, progress);
    }
    addRatiosAndGoals(report);
    report.loadAfter = readMachineLoad();
    return report;
}

} // namespace wayscout::compare
