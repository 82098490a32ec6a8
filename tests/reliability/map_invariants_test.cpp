#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/reliability/benchmark_map_check.h"
#include "tests/reliability/map_file_check.h"
#include "tests/reliability/map_invariants.h"
#include "tests/reliability/scenario_check.h"
#include "world/map_generators.h"
#include "world/random_sequence.h"

namespace wayscout {
namespace {

namespace fs = std::filesystem;

// Two areas split by a wall on column 100, labelled by finishMap.
std::unique_ptr<World> twoAreas() {
    auto world = std::make_unique<World>();
    world->fillTerrain(3);
    world->fillRect(100, 0, 101, 256, kWall);
    world->finishMap();
    return world;
}

TEST(MapInvariants, HoldAfterEveryGenerator) {
    RandomSequence random;
    auto world = std::make_unique<World>();
    for (const TechnicalMap& map : technicalMaps()) {
        SCOPED_TRACE(map.menuText);
        map.generate(*world, random);
        EXPECT_EQ(findMapFault(*world), "");
    }
}

TEST(MapInvariants, HoldWithMoreAreasThanLabels) {
    auto world = std::make_unique<World>();
    world->fillTerrain(kWall);
    for (int i = 0; i < 300; ++i) {
        world->cells[cellIndex(2 + 2 * (i % 120), 2 + 2 * (i / 120))].terrain = 0;
    }
    world->finishMap();
    EXPECT_EQ(world->groupCount, 254);
    EXPECT_EQ(findMapFault(*world), "");
}

struct Damage {
    const char* name;
    std::function<void(World&)> apply;
    const char* fault; // a part of the message
};

TEST(MapInvariants, NameWhatIsBroken) {
    const Damage cases[] = {
        {"TerrainAbove15", [](World& w) { w.cells[cellIndex(7, 9)].terrain = 16; },
         "terrain above 15 at (7, 9): 16"},
        {"OpenBorder", [](World& w) { w.cells[cellIndex(255, 40)].terrain = 2; },
         "border cell not a wall at (255, 40)"},
        {"StaleMean", [](World& w) { w.meanTerrainCost += 1.0f; }, "meanTerrainCost"},
        {"WallWithALabel", [](World& w) { w.cells[cellIndex(100, 50)].group = 1; },
         "wall with a group byte at (100, 50)"},
        {"PassableWithoutALabel", [](World& w) { w.cells[cellIndex(20, 20)].group = 0; },
         "group byte differs from its area's label at (20, 20): 0, expected 1"},
        {"SecondAreaSharesTheFirstLabel",
         [](World& w) {
             for (Cell& cell : w.cells) {
                 cell.group = cell.group == 2 ? 1 : cell.group;
             }
         },
         "expected 2"},
        {"AreasOutOfOrder",
         [](World& w) {
             for (Cell& cell : w.cells) {
                 cell.group = cell.group == 0 ? 0 : static_cast<std::uint8_t>(3 - cell.group);
             }
         },
         "expected 1"},
        {"UnlabelledBelowTheCap", [](World& w) { w.cells[cellIndex(200, 9)].group = 255; },
         "(200, 9): 255, expected 2"},
        {"GroupCountOff", [](World& w) { w.groupCount = 2; }, "groupCount 2 for 2 areas"},
        {"StaleLabelsAfterAnEdit",
         [](World& w) {
             w.cells[cellIndex(100, 128)].terrain = 3;
             w.computeMeanTerrainCost();
         },
         "expected 1"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = twoAreas();
        ASSERT_EQ(findMapFault(*world), "");
        c.apply(*world);
        EXPECT_NE(findMapFault(*world).find(c.fault), std::string::npos) << findMapFault(*world);
    }
}

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The fuzzer's seeds and every crash input it found stay loadable under the same rules in
// the ordinary build, with or without clang.
TEST(MapCorpus, EveryFileLoadsSoundly) {
    const fs::path corpus = fs::path(WAYSCOUT_FUZZ_CORPUS_DIR);
    MapFileCheck check;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(check.check(bytesOf(entry.path())), "");
        ++files;
    }
    EXPECT_GT(files, 0) << corpus;
}

// The same for the text readers' seeds and crash inputs.
TEST(MapCorpus, EveryBenchmarkFileReadsSoundly) {
    BenchmarkMapCheck mapCheck;
    const std::pair<const char*, std::function<std::string(std::span<const std::uint8_t>)>>
        corpora[] = {
            {"corpus-map", [&](auto bytes) { return mapCheck.check(bytes); }},
            {"corpus-scen", [](auto bytes) { return checkScenario(bytes); }},
        };
    for (const auto& [folder, check] : corpora) {
        const fs::path corpus = fs::path(WAYSCOUT_FUZZ_DIR) / folder;
        int files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
            SCOPED_TRACE(entry.path().filename().string());
            EXPECT_EQ(check(bytesOf(entry.path())), "");
            ++files;
        }
        EXPECT_GT(files, 0) << corpus;
    }
}

} // namespace
} // namespace wayscout
