// Opening a map file whatever its format. The content, not the name, chooses the reader: a
// file that starts with the benchmark format's "type" line is read as one, anything else as
// TGA, so a renamed file still opens and a map never depends on its extension.
//
// Each reader keeps its own rule for a file it refuses: a TGA load always ends in finishMap
// with the cells unchanged, a benchmark map leaves the World as it was. The window ignores
// the outcome, as it always has; the runner refuses what no reader accepted.
#pragma once

#include <cstdint>
#include <string>

#include "world/benchmark_map.h"
#include "world/text_lines.h"
#include "world/world.h"

namespace wayscout {

enum class MapFileFormat : std::uint8_t { Tga, Benchmark };

struct MapFileLoad {
    MapFileFormat format = MapFileFormat::Tga;
    bool accepted = false;
    FileRefusal refusal; // why not, when not accepted
    // Where the file's top-left cell went, and the file's size in cells; a TGA image always
    // counts as the whole grid.
    MapOffset offset;
    int width = kGridSize;
    int height = kGridSize;
};

MapFileLoad loadMapFile(World& world, const std::string& path);

} // namespace wayscout
