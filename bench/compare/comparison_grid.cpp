// Walls are copied once per comparison; everything else is computed from the cell index.
#include "bench/compare/comparison_grid.h"

#include <algorithm>
#include <cstdlib>

namespace wayscout::bench {

ComparisonGrid::ComparisonGrid(const World& world) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        walls_[static_cast<std::size_t>(cell)] =
            world.cells[static_cast<std::size_t>(cell)].terrain == kWall ? 1 : 0;
    }
}

double gridDistance(CellIndex from, CellIndex to, const MoveModel& model) {
    const int dx = std::abs(cellX(from) - cellX(to));
    const int dy = std::abs(cellY(from) - cellY(to));
    if (model.directionCount != 8) {
        return dx + dy;
    }
    const int diagonal = std::min(dx, dy);
    return (std::max(dx, dy) - diagonal) + diagonal * model.diagonalCost;
}

} // namespace wayscout::bench
