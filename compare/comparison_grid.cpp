// Walls are copied once per comparison; everything else is computed from the cell index.
#include "compare/comparison_grid.h"

namespace wayscout::compare {

ComparisonGrid::ComparisonGrid(const World& world) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        walls_[static_cast<std::size_t>(cell)] =
            world.cells[static_cast<std::size_t>(cell)].terrain == kWall ? 1 : 0;
    }
}

} // namespace wayscout::compare
