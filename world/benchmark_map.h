// Maps in the grid benchmarks' text format: "type octile", "height H", "width W", "map",
// then H rows of W characters, '.' 'G' 'S' passable and '@' 'O' 'T' 'W' not. Passable
// cells become terrain 0 and the others walls (terrain 15).
//
// A map of at most 254 x 254 cells goes in with its top-left cell at (1, 1), inside the
// border walls, so every cell of it is kept; a map 255 or 256 cells wide or high goes in at
// (0, 0) and the border walls then cover its outer ring. Cells outside the map are walls, so
// no search finds a way round it. A whole file is parsed before the World is touched, so a
// refused file leaves the World as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/text_lines.h"
#include "world/world.h"

namespace wayscout {

// Where a map file's top-left cell lies in the grid: a cell (x, y) of the file is grid cell
// (x + offset.x, y + offset.y).
struct MapOffset {
    int x = 0;
    int y = 0;
};

struct BenchmarkMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> terrain; // height rows of width cells, 0 or kWall

    std::uint8_t terrainAt(int x, int y) const {
        return terrain[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    }
};

// No map the grid can hold needs more: its header lines, then 256 rows of 256 cells, each
// with a carriage return and a line end, and room for blank lines and spaces around them.
constexpr std::size_t kLargestBenchmarkMapFile = 256 * (256 + 2) + 4096;

// True when text starts as a map of this format does, with its "type" line; a UTF-8
// byte-order mark and spaces or tabs before it are allowed, as the parser reads past them.
// No TGA image a reader takes starts so: its third byte would be image type 0xBF, 0x20 or 0x09.
bool looksLikeBenchmarkMap(std::string_view text);

// The map the text holds, or nothing with the refusal in refusal.
std::optional<BenchmarkMap> parseBenchmarkMap(std::string_view text, FileRefusal& refusal);

MapOffset benchmarkMapOffset(int width, int height);

// Every cell becomes a wall, the map is copied in at its offset, then finishMap runs.
MapOffset placeBenchmarkMap(World& world, const BenchmarkMap& map);

// The whole grid in this format, 256 x 256: walls as '@', every other terrain as '.'.
std::string formatBenchmarkMap(const World& world);

} // namespace wayscout
