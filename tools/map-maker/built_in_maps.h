// The built-in maps the workbench loads by file name: "labyrinth.tga" at start-up, the items
// of the Terrain Maps and Mazes and Labyrinths menus and the developer presets. Each is made
// here in code, from a fixed seed of its own, so every build writes the same files.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "world/world.h"

namespace wayscout {

struct BuiltInMap {
    const char* fileName;
    void (*build)(World&); // draws the map and ends in finishMap
};

// Terrain maps first, then mazes and labyrinths, each in menu order.
std::span<const BuiltInMap> builtInMaps();

// The map of that file name; null when there is none.
const BuiltInMap* findBuiltInMap(std::string_view fileName);

// Builds every map and saves it into `directory` (which must exist); true when every file
// was written.
bool writeBuiltInMaps(const std::string& directory);

} // namespace wayscout
