#include "search/heap/search_grid.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "search/common/direction_table.h"

namespace wayscout {

namespace {

constexpr std::uint8_t visitStateOf(std::uint8_t terrain) {
    return terrain == kWall ? SearchGrid::kImpassable : SearchGrid::kUnvisited;
}

} // namespace

void SearchGrid::copyTerrain(const World& world) {
    for (std::size_t cell = 0; cell < entries_.size(); ++cell) {
        entries_[cell].terrain = world.cells[cell].terrain;
    }
    resetVisits();
}

void SearchGrid::resetVisits() {
    resetBlocks(0, entries_.size());
}

void SearchGrid::resetMarkedVisits() {
    marked_.clearWritten([this](std::size_t first, std::size_t end) { resetBlocks(first, end); });
}

// A search start runs this over every cell the last search marked, so it works on each entry
// as one 16-bit word, a block at a time: a loop over the two-byte entries compiles to one
// byte store per cell, several times slower than the rest of a short search.
void SearchGrid::resetBlocks(std::size_t first, std::size_t end) {
    static_assert(sizeof(GridEntry) == 2 && std::is_trivially_copyable_v<GridEntry>);
    constexpr bool terrainIsLowByte = std::endian::native == std::endian::little;
    constexpr int terrainShift = terrainIsLowByte ? 0 : 8;
    constexpr int markShift = terrainIsLowByte ? 8 : 0;
    constexpr auto terrainBits = static_cast<std::uint16_t>(0xFF << terrainShift);
    constexpr auto keptBits = static_cast<std::uint16_t>(terrainBits | (0xF0 << markShift));
    constexpr auto wallTerrain = static_cast<std::uint16_t>(kWall << terrainShift);
    constexpr auto impassableMark = static_cast<std::uint16_t>(kImpassable << markShift);
    static_assert(visitStateOf(kWall) == SearchGrid::kImpassable &&
                  visitStateOf(0) == SearchGrid::kUnvisited);

    static_assert(kCellCount % kResetBlock == 0);
    std::array<std::uint16_t, kResetBlock> words{};
    for (std::size_t block = first; block < end; block += kResetBlock) {
        std::memcpy(words.data(), &entries_[block], sizeof words);
        for (std::uint16_t& word : words) {
            const bool wall = (word & terrainBits) == wallTerrain;
            word = static_cast<std::uint16_t>((word & keptBits) | (wall ? impassableMark : 0));
        }
        std::memcpy(static_cast<void*>(&entries_[block]), words.data(), sizeof words);
    }
}

} // namespace wayscout
