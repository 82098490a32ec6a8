// The side-by-side comparison: the workbench's searches, the textbook baseline and the
// peers (Boost Graph's astar_search, plain and tuned, and the npm package pathfinding) on
// one map's problems, with the same moves and costs, each answer checked against the exact
// reference and each solver's time the median over the repeats.
//
// In-process solvers take turns problem by problem (A B C, then B C A on the next problem,
// and so on), after a short untimed warm-up, so a slow phase of a shared machine hits them
// alike; only the search itself is inside the clock (placing the problem, the path check
// and the reference are not). With several workers the problems are shared out, each worker
// with its own World and its own solvers; every search is timed inside its worker, and a
// solver's total is the sum of its searches' times wherever they ran.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compare/agreement.h"
#include "compare/comparison_grid.h"
#include "compare/exact_reference.h"
#include "compare/machine_load.h"
#include "compare/peers/pathfinding_peer.h"
#include "world/world.h"

namespace wayscout::compare {

struct ComparisonOptions {
    // Corner cutting stays allowed: the workbench's searches and the peers move no other way.
    MoveRules rules{};
    // The workbench's cost and heuristic settings; the distance method -1 takes Manhattan
    // with 4 directions and Diagonal with 8.
    float uniformCost = 1.0f;
    int distanceMethod = -1;
    int repeats = 1;
    int warmupProblems = 50;
    int jobs = 1; // workers sharing the problems
    bool runPathfinding = true;
    PathfindingSetup pathfinding = defaultPathfindingSetup();
};

// A yardstick is written here for these grids alone, to show how far the practical limit is;
// a peer is what a user would take off the shelf.
enum class SolverKind : std::uint8_t { Workbench, Peer, Yardstick };

inline constexpr std::size_t kAgreementKinds = 5;

struct SolverRow {
    std::string name;
    std::string key; // one word for options and scripts: "textbook", "v4", ...
    SolverKind kind = SolverKind::Peer;
    int algorithmId = 0; // the workbench's id; 0 for a peer
    int found = 0;
    int noPath = 0;
    double meanMoves = 0.0;        // over the valid paths found
    double meanCost = 0.0;         // the same paths at the comparison's diagonal cost
    std::int64_t totalNanos = 0;   // median over the repeats of all searches' time
    std::int64_t fastestNanos = 0; // the fastest and the slowest repeat's total
    std::int64_t slowestNanos = 0;
    std::int64_t setupNanos = -1; // median per-repeat setup a peer's user pays; -1: none
    // Cells expanded over all problems in the first repeat; -1 for a solver that does not
    // count them.
    std::int64_t expansions = -1;
    double ratioToFastestPeer = 0.0; // totalNanos over the fastest peer's
    double ratioToReference = 0.0;   // totalNanos over the reference's; 0: none measured
    // How many times faster than the textbook A* and the tuned Boost A* (their total time
    // over this one's); 0 where that peer was not measured.
    double speedupOverTextbook = 0.0;
    double speedupOverTunedBoost = 0.0;
    double judgedDiagonalCost = 0.0;              // the diagonal cost its paths were judged at
    std::array<int, kAgreementKinds> agreement{}; // problems by Agreement
    // The sums the means and times above are settled from (settleRow), so the rows of
    // disjoint sets of problems, the shards of one batch, add up to the row of them all.
    int validPaths = 0;
    std::int64_t straightMoves = 0; // over the valid paths found
    std::int64_t diagonalMoves = 0;
    std::vector<std::int64_t> repeatNanos;      // each repeat's total search time
    std::vector<std::int64_t> repeatSetupNanos; // each repeat's setup; empty: none

    // No answer longer than the optimum, missed or invalid: its time is a like-for-like one.
    bool allOptimal() const;
};

// "subject at least requiredFactor times faster than peer".
struct GoalCheck {
    int subjectId = 0;
    std::string peer;
    double requiredFactor = 0.0;
    std::optional<double> achievedFactor; // peer time over subject time; none: not measured

    bool met() const { return achievedFactor && *achievedFactor >= requiredFactor; }
};

struct ComparisonReport {
    MoveRules rules{};
    int distanceMethod = 0;
    int repeats = 0;
    int jobs = 1;
    int problemCount = 0;
    int reachableCount = 0;
    std::vector<SolverRow> rows;
    std::vector<GoalCheck> goals;
    std::vector<std::string> notes; // peers left out and why
    std::string referenceName;      // the row the ratios are to; empty: not measured
    // The machine as the comparison began and as it ended.
    MachineLoad loadBefore;
    MachineLoad loadAfter;
};

inline constexpr const char* kBoostPeerName = "Boost astar_search";
inline constexpr const char* kTunedBoostPeerName = "Boost astar_search_no_init, tuned";
inline constexpr const char* kTextbookPeerName = "textbook A* (std::priority_queue)";
inline constexpr const char* kPathfindingAStarName = "pathfinding AStarFinder";
inline constexpr const char* kBucketAStarName = "bucket-queue A* (yardstick)";
inline constexpr const char* kJumpPointSearchName = "jump point search (yardstick)";

// The peers' keys, the reference solver by default first.
inline constexpr std::array<const char*, 7> kPeerKeys{"textbook",
                                                      "boost-tuned",
                                                      "boost",
                                                      "pathfinding-astar",
                                                      "pathfinding-dijkstra",
                                                      "pathfinding-breadthfirst",
                                                      "pathfinding-bestfirst"};

// What is running now, as "problems searched 120/1500"; for a progress line.
using ProgressReport = std::function<void(const std::string&)>;

// Writes the search settings into the World (directions, uniform cost, diagonal factor,
// distance method, 65536 iterations per step, presearch off so every solver does the same
// work), then runs everything. progress, when given, hears of each solver as it starts.
ComparisonReport runComparison(World& world, std::span<const GridProblem> problems,
                               const ComparisonOptions& options,
                               const ProgressReport& progress = {});

// The row's means from its move sums (costs with diagonals at diagonalCost) and its times
// from its repeats' totals: the medians, the fastest and the slowest.
void settleRow(SolverRow& row, double diagonalCost);

// Every row's ratio to the fastest peer and speed-ups over the textbook A* and the tuned
// Boost, and the report's goals, from the rows' times.
void addRatiosAndGoals(ComparisonReport& report);

// Sets every row's ratioToReference and the report's referenceName from the row whose key
// is referenceKey; with no such row (a peer left out) every ratio stays 0.
void rateAgainst(ComparisonReport& report, std::string_view referenceKey);

} // namespace wayscout::compare
