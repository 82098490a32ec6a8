#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "app/presets.h"
#include "app/workbench.h"
#include "built_in_map_directory.h"
#include "host/search_host.h"
#include "tests/app/workbench_fixture.h"
#include "tests/command_id_output.h"
#include "world/map_generators.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout {
namespace {

// Settings no preset writes, and the ones some presets keep, set to values no preset uses.
void setSentinels(Workbench& bench) {
    World& world = bench.world();
    world.distanceMethod = DistanceMethod::kSimplePythagoras;
    world.directionCount = 7;
    world.diagonalCost = 2.5f;
    world.uniformCost = 0.25f;
    world.medianTerrainCost = 8.0f;
    world.iterationsPerStep = 10;
    bench.host().selectAlgorithm(AlgorithmId::BreadthFirst);
    bench.shell().zoomX2 = true;
    bench.shell().presearchView = true;
    bench.shell().running = false;
}

struct PresetCase {
    CommandId id;
    int startX, startY, goalX, goalY; // -1: random
    int distanceMethod;               // 3: kept
    int directionCount;               // 7: kept
    int iterationsPerStep;
    int costByTerrain;
    float diagonalCost; // 2.5: kept
    bool gameMode;
    const char* generator; // the Technical Maps generator it runs, if any
    const char* file;      // the map file it loads, if any
};

const PresetCase kCases[] = {
    {CommandId::PresetF12, 10, 10, 190, 190, 0, 4, 65536, 1, 1.0f, false, nullptr,
     "mars200x200.tga"},
    {CommandId::PresetF11, 10, 10, 177, 138, 0, 4, 1000, 1, 2.5f, false, nullptr, "mars.tga"},
    {CommandId::PresetF10, 10, 10, 236, 236, 0, 4, 65536, 1, 2.5f, false, nullptr, "mars.tga"},
    {CommandId::PresetF9, 128, 32, 128, 224, 0, 8, 65536, 0, 2.5f, false,
     "comp.ai.games straight line", nullptr},
    {CommandId::PresetF8, 10, 10, 246, 246, 3, 8, 65536, 0, 2.5f, false, "Box on Box", nullptr},
    {CommandId::PresetF7, 10, 10, 236, 236, 3, 7, 65536, 1, 2.5f, false, "Pipe Maze", nullptr},
    {CommandId::PresetF6, 10, 10, 246, 246, 0, 8, 65536, 0, 2.5f, false, nullptr, "clutter.tga"},
    {CommandId::PresetF5, 10, 10, 236, 236, 3, 7, 65536, 1, 2.5f, false, "Random", nullptr},
    {CommandId::PresetF4, 2, 2, 254, 254, 3, 8, 65536, 0, 2.5f, false, "Clear Path", nullptr},
    {CommandId::PresetF3, 254, 2, 2, 254, 3, 8, 65536, 0, 2.5f, false, "Clear Path", nullptr},
    {CommandId::PresetF2, 2, 128, 254, 128, 3, 8, 65536, 0, 2.5f, false, "Clear Path", nullptr},
    {CommandId::PresetF1, 10, 10, 11, 10, 3, 8, 65536, 0, 2.5f, false, "Clear Path", nullptr},
    {CommandId::PresetAltF12, 10, 10, 190, 190, 2, 8, 65536, 1, kDiagonalCost14, false, nullptr,
     "mars200x200.tga"},
    {CommandId::PresetAltF11, 10, 2, 244, 252, 3, 8, 65536, 0, 2.5f, false, nullptr,
     "square_maze.tga"},
    {CommandId::PresetAltF10, 2, 30, 240, 224, 3, 8, 65536, 0, 2.5f, false, nullptr,
     "unicursal_maze.tga"},
    {CommandId::PresetAltF9, 4, 4, 240, 250, 3, 8, 65536, 0, 2.5f, false, nullptr, "hex_maze.tga"},
    {CommandId::PresetAltF8, 128, 252, 128, 138, 3, 8, 65536, 0, 2.5f, false, nullptr,
     "labyrinth.tga"},
    {CommandId::PresetAltF7, 252, 72, 128, 128, 3, 8, 65536, 0, 2.5f, false, nullptr,
     "circle_maze.tga"},
    {CommandId::PresetAltF5, -1, -1, -1, -1, 3, 7, 65536, 1, 2.5f, false, "Random", nullptr},
    {CommandId::PresetAltF1, 3, 3, 211, 236, 3, 4, 65536, 0, 2.5f, false, "Gates", nullptr},
    {CommandId::PresetCtrlF12, -2, -2, -2, -2, 0, 8, 65536, 1, 2.5f, true, nullptr, "clutter.tga"},
    {CommandId::PresetCtrlF5, -1, -1, -1, -1, 3, 7, 65536, 1, 2.5f, true, "Random", nullptr},
};

std::vector<std::uint8_t> terrainOf(const World& world) {
    std::vector<std::uint8_t> terrain;
    for (const Cell& cell : world.cells) {
        terrain.push_back(cell.terrain);
    }
    return terrain;
}

TEST(Presets, EveryDevelopersItemIsAPreset) {
    EXPECT_EQ(presets().size(), std::size(kCases));
    for (const PresetCase& c : kCases) {
        EXPECT_NE(findPreset(c.id), nullptr) << c.id;
    }
}

TEST(Presets, EachPresetSetsItsFieldsAndNothingElse) {
    std::vector<std::string> files;
    for (const PresetCase& c : kCases) {
        if (c.file != nullptr && std::find(files.begin(), files.end(), c.file) == files.end()) {
            files.push_back(c.file);
        }
    }
    const BuiltInMapDirectory directory(files);
    for (const PresetCase& c : kCases) {
        SCOPED_TRACE(c.id);
        FakeShellPlatform platform;
        Workbench bench(platform);
        setSentinels(bench);
        // Start and goal for the presets that keep them.
        bench.world().setStart(cellIndex(30, 20));
        bench.world().setGoal(cellIndex(50, 40));
        bench.host().resetAgentIndex();
        bench.world().fillTerrain(0);
        const int repaints = platform.repaints;
        RandomSequence random = bench.random();
        bench.command(c.id);

        const World& world = bench.world();
        if (c.startX >= 0) {
            EXPECT_EQ(world.start, cellIndex(c.startX, c.startY));
            EXPECT_EQ(world.goal, cellIndex(c.goalX, c.goalY));
        } else if (c.startX == -2) {
            EXPECT_EQ(world.start, cellIndex(30, 20));
            EXPECT_EQ(world.goal, cellIndex(50, 40));
        }
        EXPECT_EQ(static_cast<int>(world.distanceMethod), c.distanceMethod);
        EXPECT_EQ(world.directionCount, c.directionCount);
        EXPECT_EQ(world.iterationsPerStep, c.iterationsPerStep);
        EXPECT_EQ(world.costByTerrain, c.costByTerrain);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(world.diagonalCost),
                  std::bit_cast<std::uint32_t>(c.diagonalCost));
        EXPECT_EQ(bench.host().gameMode(), c.gameMode);
        EXPECT_EQ(bench.host().agentIndex(), 0);
        // Never touched by a preset.
        EXPECT_EQ(world.uniformCost, 0.25f);
        EXPECT_EQ(world.medianTerrainCost, 8.0f);
        EXPECT_EQ(bench.host().algorithmId(), AlgorithmId::BreadthFirst);
        EXPECT_TRUE(bench.shell().zoomX2);
        EXPECT_TRUE(bench.shell().presearchView);
        EXPECT_FALSE(bench.shell().running);
        EXPECT_EQ(platform.repaints, repaints + 1);

        if (c.file != nullptr) {
            EXPECT_EQ(directory.filesShownBy(world), std::vector<std::string>{c.file});
        }
        if (c.generator != nullptr) {
            if (c.startX == -1) {
                for (int draw = 0; draw < 4; ++draw) {
                    random.draw(); // the start and goal, tested on their own below
                }
            }
            // Some generators clear the start and goal cells.
            auto expected = std::make_unique<World>();
            expected->start = world.start;
            expected->goal = world.goal;
            findTechnicalMap(c.generator)->generate(*expected, random);
            EXPECT_EQ(terrainOf(world), terrainOf(*expected));
        }
        EXPECT_EQ(bench.random().state(), random.state());
    }
}

TEST(Presets, RandomPresetsDrawStartThenGoalThenTheMap) {
    for (CommandId id : {CommandId::PresetAltF5, CommandId::PresetCtrlF5}) {
        SCOPED_TRACE(id);
        FakeShellPlatform platform;
        Workbench bench(platform);
        bench.command(
            CommandId::PresetF1); // a preset without draws first: nothing to disturb the order
        RandomSequence expected = bench.random();
        const int startRow = expected.draw() % 255;
        const int startColumn = expected.draw() % 255;
        const int goalRow = expected.draw() % 255;
        const int goalColumn = expected.draw() % 255;
        auto expectedMap = std::make_unique<World>();
        expectedMap->setStart(cellIndex(startColumn, startRow));
        expectedMap->setGoal(cellIndex(goalColumn, goalRow));
        findTechnicalMap("Random")->generate(*expectedMap, expected);

        bench.command(id);
        EXPECT_EQ(bench.world().start, cellIndex(startColumn, startRow));
        EXPECT_EQ(bench.world().goal, cellIndex(goalColumn, goalRow));
        EXPECT_EQ(terrainOf(bench.world()), terrainOf(*expectedMap));
        EXPECT_EQ(bench.random().state(), expected.state());
    }
}

using PresetsOnTheWorkbench = WorkbenchFixture;

TEST_F(PresetsOnTheWorkbench, F1EndsWithAOneMoveSearchOnAnOpenMap) {
    bench->command(CommandId::PresetF1);
    bench->timerTick();
    EXPECT_TRUE(bench->host().isFound());
    EXPECT_EQ(bench->host().agents()[0].routeLength, 1);
    EXPECT_EQ(bench->world().terrainAt(0, 0), kWall);
    EXPECT_EQ(bench->world().terrainAt(128, 128), 0);
}

} // namespace
} // namespace wayscout
