// The npm package "pathfinding" (AStarFinder, DijkstraFinder, BreadthFirstFinder,
// BestFirstFinder) run under Node.js on the comparison's problems. Our side writes the walls,
// the moves and the problems to a temporary file, runs pathfinding_peer.js on it and reads
// back each finder's paths and timings. The script times only findPath; the grid clone that
// every search needs (findPath marks the grid's nodes) is timed apart, as its users pay it.
//
// The exchange is plain text, one record a line, so both sides stay short and a failure
// can be read by eye; a malformed reply is refused as a whole.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "compare/comparison_grid.h"
#include "compare/exact_reference.h"

namespace wayscout::compare {

struct PathfindingSetup {
    std::string nodeProgram = "node";
    std::string script;      // pathfinding_peer.js
    std::string modulesPath; // the node_modules folder that holds pathfinding
    int repeats = 1;
    int warmupProblems = 0; // searched first, untimed, so the JIT has compiled the finders
    // A script that has not replied in whole by then, or whose reply grows past the limit
    // (far above what the finders' paths take), is stopped and its finders left out.
    std::chrono::milliseconds replyTimeout{30'000};
    std::size_t replyLimit = std::size_t{256} << 20;
};

// The setup of a build: the script beside this file and the modules bench/run.sh installs.
PathfindingSetup defaultPathfindingSetup();

struct PathfindingFinderRun {
    std::string finder;                        // "AStarFinder", ...
    std::vector<std::vector<CellIndex>> paths; // by problem, start to goal; empty: no path
    std::vector<std::int64_t> searchNanos;     // by repeat: all findPath calls
    std::vector<std::int64_t> cloneNanos;      // by repeat: all grid clones
};

void writePathfindingProblems(std::ostream& out, const ComparisonGrid& grid, MoveRules rules,
                              std::span<const GridProblem> problems, int repeats,
                              int warmupProblems);

// Nothing, with the reason in error, unless the reply holds every problem's path and
// every repeat's timings for each finder it names.
std::optional<std::vector<PathfindingFinderRun>>
readPathfindingResults(std::istream& in, std::size_t problemCount, int repeats, std::string& error);

// Runs the script on the problems; nothing, with the reason in error, when Node.js, the
// package or the script fails, or the reply passes the setup's time or size limit.
std::optional<std::vector<PathfindingFinderRun>>
runPathfinding(const PathfindingSetup& setup, const ComparisonGrid& grid, MoveRules rules,
               std::span<const GridProblem> problems, std::string& error);

} // namespace wayscout::compare
