#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/world/refusal_cases.h"
#include "world/benchmark_map.h"

namespace wayscout {
namespace {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
    std::ifstream file(fs::path(WAYSCOUT_BENCHMARK_DATA_DIR) / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string mapText(int width, int height, char cell = '.') {
    std::string text = "type octile\nheight " + std::to_string(height) + "\nwidth " +
                       std::to_string(width) + "\nmap\n";
    for (int y = 0; y < height; ++y) {
        text += std::string(static_cast<std::size_t>(width), cell) + '\n';
    }
    return text;
}

int wallCount(const World& world) {
    int walls = 0;
    for (const Cell& cell : world.cells) {
        walls += cell.terrain == kWall ? 1 : 0;
    }
    return walls;
}

BenchmarkMap parsed(const std::string& text) {
    FileRefusal refusal;
    std::optional<BenchmarkMap> map = parseBenchmarkMap(text, refusal);
    EXPECT_TRUE(map) << refusal.line << ": " << refusal.message;
    return map.value_or(BenchmarkMap{});
}

// The grid's walls: the file's own, everything outside the map, and for a map that fills
// the grid the passable cells of its outer ring, which the border covers.
TEST(BenchmarkMap, SharedMapsLoadWithTheirSizeOffsetAndWalls) {
    struct Case {
        const char* file;
        int width;
        int height;
        MapOffset offset;
        int gridWalls;
        int groupCount;
    };
    const Case cases[] = {
        {"arena.map", 49, 49, {1, 1}, 65536 - 2054, 2},
        {"random-32-32-10.map", 32, 32, {1, 1}, 65536 - 922, 2},
        {"Berlin_1_256.map", 256, 256, {0, 0}, 65536 - (47540 - 760), 9},
    };
    auto world = std::make_unique<World>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const BenchmarkMap map = parsed(fixture(c.file));
        EXPECT_EQ(map.width, c.width);
        EXPECT_EQ(map.height, c.height);
        const MapOffset offset = placeBenchmarkMap(*world, map);
        EXPECT_EQ(offset.x, c.offset.x);
        EXPECT_EQ(offset.y, c.offset.y);
        EXPECT_EQ(wallCount(*world), c.gridWalls);
        EXPECT_EQ(world->groupCount, c.groupCount);
    }
}

TEST(BenchmarkMap, EveryCellOfAMapInsideTheBorderIsKept) {
    struct Case {
        int width;
        int height;
        int offset; // both axes
    };
    const Case cases[] = {{1, 1, 1},   {254, 254, 1}, {254, 3, 1}, {255, 4, 0},
                          {3, 255, 0}, {256, 256, 0}, {256, 1, 0}};
    auto world = std::make_unique<World>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        world->fillTerrain(7);
        const MapOffset offset = placeBenchmarkMap(*world, parsed(mapText(c.width, c.height)));
        ASSERT_EQ(offset.x, c.offset);
        ASSERT_EQ(offset.y, c.offset);
        for (int y = 0; y < kGridSize; ++y) {
            for (int x = 0; x < kGridSize; ++x) {
                const bool onMap = x >= c.offset && x < c.offset + c.width && y >= c.offset &&
                                   y < c.offset + c.height;
                const bool onBorder = x == 0 || y == 0 || x == 255 || y == 255;
                EXPECT_EQ(world->terrainAt(x, y), onMap && !onBorder ? 0 : kWall) << x << "," << y;
            }
        }
    }
}

TEST(BenchmarkMap, CharactersHeaderOrderAndLineEnds) {
    const BenchmarkMap map =
        parsed("type octile\r\nwidth 8\r\nheight 1\r\nmap\r\n.GS@OTW.\r\n\n  \n");
    ASSERT_EQ(map.width, 8);
    const std::uint8_t expected[] = {0, 0, 0, kWall, kWall, kWall, kWall, 0};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(map.terrainAt(x, 0), expected[x]) << x;
    }
    const BenchmarkMap unterminated = parsed("type\toctile\nheight  2\nwidth 1\nmap\n@\n.");
    EXPECT_EQ(unterminated.terrainAt(0, 1), 0);
}

TEST(BenchmarkMap, MalformedFilesAreRefusedAtTheirLine) {
    const std::string header = "type octile\nheight 2\nwidth 3\nmap\n";
    const RefusalCase cases[] = {
        {"NoType", "height 2\nwidth 3\nmap\n...\n...\n", 1, "expected 'type octile'"},
        {"OtherType", "type hex\nheight 2\n", 1, "map type 'hex' is not supported"},
        {"HeaderEnds", "type octile\nheight 2\nwidth 3\n", 4, "ends before its 'map' line"},
        {"NoWidth", "type octile\nheight 2\nmap\n", 3, "gives no width"},
        {"NoHeight", "type octile\nwidth 2\nmap\n", 3, "gives no height"},
        {"SecondHeight", "type octile\nheight 2\nheight 3\n", 3, "a second height"},
        {"UnknownHeaderLine", "type octile\nsize 2\n", 2, "expected 'height H', 'width W'"},
        {"HeightNotANumber", "type octile\nheight two\n", 2,
         "height needs a whole number from 1 to 256, not 'two'"},
        {"NegativeWidth", "type octile\nwidth -3\n", 2, "width needs a whole number"},
        {"ZeroWidth", "type octile\nwidth 0\n", 2, "width needs a whole number"},
        {"TooWide", "type octile\nheight 2\nwidth 257\n", 3,
         "the map is 257 cells wide; the grid holds at most 256"},
        {"TooHigh", "type octile\nheight 99999\n", 2, "99999 cells high"},
        {"HugeNumber", "type octile\nheight 99999999999999\n", 2, "height needs a whole number"},
        {"ShortRow", header + "...\n..\n", 6, "row 1 has 2 cells, the width is 3"},
        {"LongRow", header + "....\n...\n", 5, "row 0 has 4 cells"},
        {"TrailingSpace", header + "... \n...\n", 5, "row 0 has 4 cells"},
        {"UnknownCharacter", header + "...\n.x.\n", 6, "unknown map character 'x' in column 1"},
        {"ControlCharacter", header + "..\x01\n...\n", 5, "'\\x01' in column 2"},
        {"TooFewRows", header + "...\n", 6, "the file ends after 1 of 2 rows"},
        {"TooManyRows", header + "...\n...\n...\n", 7, "more rows than the height of 2"},
    };
    expectRefusals(cases, [](const std::string& text, FileRefusal& refusal) {
        return parseBenchmarkMap(text, refusal).has_value();
    });
}

TEST(BenchmarkMap, TheWrittenGridReadsBackCellForCell) {
    auto world = std::make_unique<World>();
    for (int i = 0; i < kCellCount; ++i) {
        world->cells[static_cast<std::size_t>(i)].terrain = static_cast<std::uint8_t>(i * 7 % 16);
    }
    world->finishMap();
    const std::string text = formatBenchmarkMap(*world);
    EXPECT_TRUE(looksLikeBenchmarkMap(text));
    auto readBack = std::make_unique<World>();
    const MapOffset offset = placeBenchmarkMap(*readBack, parsed(text));
    EXPECT_EQ(offset.x, 0);
    for (int i = 0; i < kCellCount; ++i) {
        const bool wall = world->cells[static_cast<std::size_t>(i)].terrain == kWall;
        ASSERT_EQ(readBack->cells[static_cast<std::size_t>(i)].terrain, wall ? kWall : 0) << i;
    }
}

} // namespace
} // namespace wayscout
