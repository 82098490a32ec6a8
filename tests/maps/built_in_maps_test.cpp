// The built-in maps as files: the table names the menu's files, every map is the same on
// every build, survives a save and load, and the build has put it where the workbench looks;
// every terrain map spreads its costs over most of the range.
#include "built_in_maps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "world/map_locator.h"
#include "world/tga_map.h"

namespace wayscout {
namespace {

// The files the workbench loads: the Terrain Maps menu, then Mazes and Labyrinths.
const std::vector<std::string> kMenuFiles{"mars200x200.tga",
                                          "mars.tga",
                                          "clutter.tga",
                                          "swirl.tga",
                                          "chi.tga",
                                          "author.tga",
                                          "x.tga",
                                          "wigglingsnake.tga",
                                          "hill.tga",
                                          "flower.tga",
                                          "islands.tga",
                                          "island.tga",
                                          "square_maze.tga",
                                          "unicursal_maze.tga",
                                          "labyrinth.tga",
                                          "perfect_maze.tga",
                                          "braid_maze.tga",
                                          "crack_maze.tga",
                                          "cavern_maze.tga",
                                          "diagonal_maze.tga",
                                          "spiral_maze.tga",
                                          "segment_maze.tga",
                                          "replica_labyrinth.tga",
                                          "man_in_the_middle_labyrinth.tga",
                                          "cretan_labyrinth.tga",
                                          "hex_maze.tga",
                                          "circle_maze.tga"};

// Relies on the list above keeping its twelve terrain maps in front, from mars200x200.tga to
// island.tga. Adding or removing a terrain map means changing the 12 as well, or a maze slips in
// or a map goes unchecked.
const std::vector<std::string> kTerrainMapFiles(kMenuFiles.begin(), kMenuFiles.begin() + 12);

// An unknown name yields a World that no map has been built into, not a failure. Two such Worlds
// would compare equal, so the tests below lean on the table test to show that every name is found.
std::unique_ptr<World> build(const std::string& fileName) {
    auto world = std::make_unique<World>();
    const BuiltInMap* map = findBuiltInMap(fileName);
    if (map != nullptr) {
        map->build(*world);
    }
    return world;
}

// Compares terrain only, so a differing start or goal does not count.
bool sameTerrain(const World& a, const World& b) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (a.cells[cell].terrain != b.cells[cell].terrain) {
            return false;
        }
    }
    return true;
}

TEST(BuiltInMapsTest, TableHoldsTheMenuFilesInMenuOrder) {
    std::vector<std::string> names;
    for (const BuiltInMap& map : builtInMaps()) {
        names.emplace_back(map.fileName);
    }
    EXPECT_EQ(names, kMenuFiles);
    EXPECT_EQ(findBuiltInMap("nothing.tga"), nullptr);
}

TEST(BuiltInMapsTest, BuildMakesEveryFileOfTheTable) {
    std::vector<std::string> listed;
    // The build passes its file list in as one string with commas between the names. Each name is
    // taken exactly as it stands, so a space after a comma would become part of it and break the
    // comparison, and the order must match too.
    std::stringstream list(WAYSCOUT_BUILT_IN_MAP_FILES);
    for (std::string name; std::getline(list, name, ',');) {
        listed.push_back(name);
    }
    EXPECT_EQ(listed, kMenuFiles);
}

TEST(BuiltInMapsTest, WritesEveryMapIntoADirectory) {
    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) /
        ("built_in_maps_test-" + std::to_string(::getpid())); // parallel runs keep apart
    // Process ids come round again, so files left by an earlier run that broke off could otherwise
    // stand in for files this run failed to write.
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    ASSERT_TRUE(writeBuiltInMaps(directory.string()));
    for (const std::string& name : kMenuFiles) {
        // Every saved map has the same size whatever its content, so a file cut short shows up
        // here.
        EXPECT_EQ(std::filesystem::file_size(directory / name),
                  static_cast<std::uintmax_t>(kSavedTgaSize))
            << name;
    }
    // The parent directory does not exist, and the writer must report that failure instead of
    // creating it.
    EXPECT_FALSE(writeBuiltInMaps((directory / "missing" / "deeper").string()));
    std::filesystem::remove_all(directory);
}

class EveryBuiltInMap : public testing::TestWithParam<std::string> {};

TEST_P(EveryBuiltInMap, IsTheSameOnEveryBuild) {
    const auto first = build(GetParam());
    const auto second = build(GetParam());
    EXPECT_TRUE(sameTerrain(*first, *second));
}

TEST_P(EveryBuiltInMap, RoundTripsThroughAMapFile) {
    const auto built = build(GetParam());
    for (const Cell& cell : built->cells) {
        // kWall is the highest terrain value a map may hold.
        ASSERT_LE(cell.terrain, kWall);
    }
    // The map's name is part of the path, so the cases for different maps do not overwrite one
    // another's files.
    const std::string path = testing::TempDir() + "round_trip_" + GetParam();
    ASSERT_TRUE(saveTgaMap(*built, path));
    auto loaded = std::make_unique<World>();
    // Filling with 7 first means that cells the reader leaves untouched do not pass as correctly
    // read ground.
    loaded->fillTerrain(7);
    const TgaMapRead read = readTgaMap(*loaded, path);
    ASSERT_EQ(read.verdict, TgaVerdict::Decoded);
    EXPECT_EQ(read.header.width, 256);
    EXPECT_EQ(read.header.height, 256);
    EXPECT_TRUE(sameTerrain(*built, *loaded));
    std::filesystem::remove(path);
}

TEST_P(EveryBuiltInMap, ShipsWhereTheWorkbenchLooks) {
    const std::string path = locateBuiltInMap(GetParam());
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    auto shipped = std::make_unique<World>();
    ASSERT_TRUE(loadTgaMap(*shipped, path));
    // Compares the file on disk with a fresh build, so a change to a map's code fails here until
    // the shipped files are made again.
    EXPECT_TRUE(sameTerrain(*shipped, *build(GetParam())))
        << path << " is not the map the maker builds";
}

// Test names may not contain a dot, so the extension is cut off: mars200x200.tga becomes
// mars200x200. A name without a dot is kept whole.
std::string testName(const testing::TestParamInfo<std::string>& info) {
    return info.param.substr(0, info.param.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryBuiltInMap, testing::ValuesIn(kMenuFiles), testName);

class EveryTerrainMap : public testing::TestWithParam<std::string> {};

TEST_P(EveryTerrainMap, UsesAtLeastTwelveTerrainValues) {
    const auto world = build(GetParam());
    // A set keeps one entry per distinct value, so its size is the number of terrain values in
    // use, with walls counted as one of them if the map has any.
    std::set<int> values;
    for (const Cell& cell : world->cells) {
        values.insert(cell.terrain);
    }
    EXPECT_GE(values.size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryTerrainMap, testing::ValuesIn(kTerrainMapFiles), testName);

} // namespace
} // namespace wayscout
