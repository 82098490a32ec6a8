// The check every solver's answer goes through before it is timed again: a path must start
// at the start, end at the goal and make only allowed moves onto passable cells; its length
// is then compared with the exact least cost. A solver that skips work shows up here as a
// missed or longer path, never as a fast row.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "compare/comparison_grid.h"

namespace wayscout::compare {

// The moves of a path, counted by kind; its cost under a model follows from the counts,
// so every solver's cost and the reference's are computed by one formula.
struct PathLength {
    int straightMoves = 0;
    int diagonalMoves = 0;

    int moves() const { return straightMoves + diagonalMoves; }
    double cost(double diagonalCost) const { return straightMoves + diagonalMoves * diagonalCost; }
};

// The cells of a path from start to goal, both included; nothing when it is not a path of
// the problem under the model's directions.
std::optional<PathLength> measurePath(const ComparisonGrid& grid, int directionCount,
                                      GridProblem problem, std::span<const CellIndex> cells);

enum class Agreement : std::uint8_t {
    Exact,      // found, and as short as the reference's
    NoPathBoth, // neither found a path
    Longer,     // a valid path, but dearer than the least cost
    Missed,     // no path reported where one exists
    Invalid,    // a path that is not one, or a path where none exists
};

// leastCost: the reference's cost, nothing when the goal cannot be reached; path: the
// solver's measured path, nothing when it reported no path or gave an invalid one.
Agreement judge(bool reportedFound, const std::optional<PathLength>& path,
                const std::optional<double>& leastCost, double diagonalCost);

} // namespace wayscout::compare
