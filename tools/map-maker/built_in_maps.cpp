// One table ties each file name to its builder; every map is built into a World of its own,
// so no map depends on the order the others are made in.
#include "built_in_maps.h"

#include <array>
#include <memory>

#include "cavern_maze.h"
#include "circle_maze.h"
#include "crack_maze.h"
#include "figure_maps.h"
#include "grid_mazes.h"
#include "hex_maze.h"
#include "labyrinth_maps.h"
#include "mars_maps.h"
#include "spiral_maze.h"
#include "terrain_maps.h"
#include "world/tga_map.h"

namespace wayscout {

namespace {

// The size must match the rows: too many fail to compile, but too few would leave
// value-initialised entries with no builder to call.
constexpr std::array<BuiltInMap, 27> kBuiltInMaps{{
    {"mars200x200.tga", buildMars200x200},
    {"mars.tga", buildMars},
    {"clutter.tga", buildClutter},
    {"swirl.tga", buildSwirl},
    {"chi.tga", buildChi},
    {"author.tga", buildAuthor},
    {"x.tga", buildX},
    {"wigglingsnake.tga", buildWigglingSnake},
    {"hill.tga", buildHill},
    {"flower.tga", buildFlower},
    {"islands.tga", buildIslands},
    {"island.tga", buildIsland},
    {"square_maze.tga", buildSquareMaze},
    {"unicursal_maze.tga", buildUnicursalMaze},
    {"labyrinth.tga", buildLabyrinth},
    {"perfect_maze.tga", buildPerfectMaze},
    {"braid_maze.tga", buildBraidMaze},
    {"crack_maze.tga", buildCrackMaze},
    {"cavern_maze.tga", buildCavernMaze},
    {"diagonal_maze.tga", buildDiagonalMaze},
    {"spiral_maze.tga", buildSpiralMaze},
    {"segment_maze.tga", buildSegmentMaze},
    {"replica_labyrinth.tga", buildReplicaLabyrinth},
    {"man_in_the_middle_labyrinth.tga", buildManInTheMiddleLabyrinth},
    {"cretan_labyrinth.tga", buildCretanLabyrinth},
    {"hex_maze.tga", buildHexMaze},
    {"circle_maze.tga", buildCircleMaze},
}};

} // namespace

// The span refers to static storage and stays valid for the whole run.
std::span<const BuiltInMap> builtInMaps() {
    return kBuiltInMaps;
}

// The match is exact and includes the extension: "mars.tga" is found, "mars" gives nullptr. The
// pointer leads into the table, so the caller must not free it.
const BuiltInMap* findBuiltInMap(std::string_view fileName) {
    for (const BuiltInMap& map : kBuiltInMaps) {
        if (fileName == map.fileName) {
            return &map;
        }
    }
    return nullptr;
}

// The directory has to exist, as saving does not create it. One failed map makes the result false,
// but the remaining maps are still written.
bool writeBuiltInMaps(const std::string& directory) {
    bool allWritten = true;
    for (const BuiltInMap& map : kBuiltInMaps) {
        auto world = std::make_unique<World>();
        map.build(*world);
        // The save stands to the left of && so that it runs even after a failure; with the
        // operands swapped, the first failure would skip all later saves.
        allWritten = saveTgaMap(*world, directory + "/" + map.fileName) && allWritten;
    }
    return allWritten;
}

} // namespace wayscout
