// Moves are checked by coordinates, not by index differences, so a step that would wrap
// from one row's end to the next row's start is refused even off the border walls.
#include "compare/path_check.h"

#include <cstdlib>

namespace wayscout::compare {

std::optional<PathLength> measurePath(const ComparisonGrid& grid, int directionCount,
                                      GridProblem problem, std::span<const CellIndex> cells) {
    if (cells.empty() || cells.front() != problem.start || cells.back() != problem.goal) {
        return std::nullopt;
    }
    if (grid.isWall(problem.start)) {
        return std::nullopt;
    }
    PathLength length;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int dx = std::abs(cellX(cells[i]) - cellX(cells[i - 1]));
        const int dy = std::abs(cellY(cells[i]) - cellY(cells[i - 1]));
        const bool straight = dx + dy == 1;
        const bool diagonal = dx == 1 && dy == 1;
        if (grid.isWall(cells[i]) || !(straight || (diagonal && directionCount == 8))) {
            return std::nullopt;
        }
        ++(straight ? length.straightMoves : length.diagonalMoves);
    }
    return length;
}

Agreement judge(bool reportedFound, const std::optional<PathLength>& path,
                const std::optional<double>& leastCost, double diagonalCost) {
    if (!reportedFound) {
        return leastCost ? Agreement::Missed : Agreement::NoPathBoth;
    }
    if (!path || !leastCost) {
        return Agreement::Invalid;
    }
    // Costs are sums of 1 and one diagonal factor over at most 65536 moves; anything
    // beyond rounding is a real difference.
    const double cost = path->cost(diagonalCost);
    const double tolerance = 1e-9 * (1.0 + *leastCost);
    if (cost < *leastCost - tolerance) {
        return Agreement::Invalid;
    }
    return cost > *leastCost + tolerance ? Agreement::Longer : Agreement::Exact;
}

} // namespace wayscout::compare
