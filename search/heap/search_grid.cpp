#include "search/heap/search_grid.h"

namespace wayscout {

void SearchGrid::copyTerrain(const World& world) {
    for (std::size_t cell = 0; cell < terrain_.size(); ++cell) {
        terrain_[cell] = world.cells[cell].terrain;
    }
    resetVisits();
}

void SearchGrid::resetVisits() {
    resetCells(0, marks_.size());
}

void SearchGrid::resetMarkedVisits() {
    marked_.clearWritten([this](std::size_t first, std::size_t end) { resetCells(first, end); });
}

// A plain loop over bytes, which the compiler turns into whole vectors of cells.
void SearchGrid::resetCells(std::size_t first, std::size_t end) {
    for (std::size_t cell = first; cell < end; ++cell) {
        const std::uint8_t state = terrain_[cell] == kWall ? kImpassable : kUnvisited;
        marks_[cell] = static_cast<std::uint8_t>((marks_[cell] & 0xF0) | state);
    }
}

} // namespace wayscout
