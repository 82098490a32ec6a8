/*
 * Rewrites the packed marks in bulk: new terrain leaves the search tree intact, and a new search
 * drops the tree but keeps the terrain.
 */
#include "search/uninformed/back_direction_grid.h"

namespace wayscout {

void BackDirectionGrid::copyTerrain(const World& world) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        MarkedCell& marked = cells_[static_cast<std::size_t>(cell)];
        // Terrain is cut to four bits, so 18 would be stored as 2.
        marked.mark = static_cast<std::uint8_t>(
            (marked.mark & kBackDirectionBits) |
            (world.cells[static_cast<std::size_t>(cell)].terrain & kTerrainBits));
    }
}

void BackDirectionGrid::resetSearch() {
    for (MarkedCell& marked : cells_) {
        marked.mark = static_cast<std::uint8_t>((kNoDirection << 4) | (marked.mark & kTerrainBits));
        marked.state = MarkedCell::kUnvisited;
    }
}

} // namespace wayscout
