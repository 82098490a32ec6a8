#include "search/uninformed/back_direction_grid.h"

namespace wayscout {

namespace {

constexpr std::uint8_t kTerrainBits = 0x0F;
constexpr std::uint8_t kBackDirectionBits = 0xF0;

} // namespace

void BackDirectionGrid::copyTerrain(const World& world) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        MarkedCell& marked = cells_[static_cast<std::size_t>(cell)];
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

bool BackDirectionGrid::reach(CellIndex cell, int direction) {
    MarkedCell& marked = cells_[cell];
    if ((marked.mark & kTerrainBits) == kWall || marked.state != MarkedCell::kUnvisited) {
        return false;
    }
    marked.state = MarkedCell::kOpen;
    const std::uint8_t back = directions_[static_cast<std::size_t>(direction)].reverse;
    marked.mark = static_cast<std::uint8_t>((back << 4) | (marked.mark & kTerrainBits));
    return true;
}

} // namespace wayscout
