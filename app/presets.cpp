// The preset table in menu order, and the one routine that runs a preset.
#include "app/presets.h"

#include "app/commands.h"
#include "app/workbench.h"
#include "display/command_ids.h"
#include "host/search_host.h"
#include "world/map_generators.h"
#include "world/map_locator.h"
#include "world/random_sequence.h"
#include "world/tga_map.h"
#include "world/world.h"

namespace wayscout {
namespace {

using Placement = Preset::Placement;
using GameModeTime = Preset::GameModeTime;

constexpr std::optional<int> kKeep{};

constexpr Preset fixed(int id, PresetPlace start, PresetPlace goal, std::optional<int> distance,
                       std::optional<int> directions, int budget, int costByTerrain,
                       const char* file, const char* generator,
                       std::optional<float> diagonal = std::nullopt) {
    return Preset{.id = id,
                  .placement = Placement::Fixed,
                  .start = start,
                  .goal = goal,
                  .distanceMethod = distance,
                  .directionCount = directions,
                  .iterationsPerStep = budget,
                  .costByTerrain = costByTerrain,
                  .diagonalCost = diagonal,
                  .mapFile = file,
                  .generator = generator};
}

// A random start and goal on a random map, costs by terrain.
constexpr Preset randomPlaces(int id, bool gameMode) {
    return Preset{.id = id,
                  .gameMode = gameMode,
                  .placement = Placement::Random,
                  .costByTerrain = 1,
                  .generator = "Random"};
}

const Preset kPresets[] = {
    fixed(cmd::kPresetF12, {10, 10}, {190, 190}, 0, 4, kEntireMapBudget, 1, "mars200x200.tga",
          nullptr, 1.0f),
    fixed(cmd::kPresetF11, {10, 10}, {177, 138}, 0, 4, 1000, 1, "mars.tga", nullptr),
    fixed(cmd::kPresetF10, {10, 10}, {236, 236}, 0, 4, kEntireMapBudget, 1, "mars.tga", nullptr),
    fixed(cmd::kPresetF9, {128, 32}, {128, 224}, 0, 8, kEntireMapBudget, 0, nullptr,
          "comp.ai.games straight line"),
    fixed(cmd::kPresetF8, {10, 10}, {246, 246}, kKeep, 8, kEntireMapBudget, 0, nullptr,
          "Box on Box"),
    fixed(cmd::kPresetF7, {10, 10}, {236, 236}, kKeep, kKeep, kEntireMapBudget, 1, nullptr,
          "Pipe Maze"),
    fixed(cmd::kPresetF6, {10, 10}, {246, 246}, 0, 8, kEntireMapBudget, 0, "clutter.tga", nullptr),
    fixed(cmd::kPresetF5, {10, 10}, {236, 236}, kKeep, kKeep, kEntireMapBudget, 1, nullptr,
          "Random"),
    fixed(cmd::kPresetF4, {2, 2}, {254, 254}, kKeep, 8, kEntireMapBudget, 0, nullptr, "Clear Path"),
    fixed(cmd::kPresetF3, {254, 2}, {2, 254}, kKeep, 8, kEntireMapBudget, 0, nullptr, "Clear Path"),
    fixed(cmd::kPresetF2, {2, 128}, {254, 128}, kKeep, 8, kEntireMapBudget, 0, nullptr,
          "Clear Path"),
    fixed(cmd::kPresetF1, {10, 10}, {11, 10}, kKeep, 8, kEntireMapBudget, 0, nullptr, "Clear Path"),
    fixed(cmd::kPresetAltF12, {10, 10}, {190, 190}, 2, 8, kEntireMapBudget, 1, "mars200x200.tga",
          nullptr, kDiagonalCost14),
    fixed(cmd::kPresetAltF11, {10, 2}, {244, 252}, kKeep, 8, kEntireMapBudget, 0, "square_maze.tga",
          nullptr),
    fixed(cmd::kPresetAltF10, {2, 30}, {240, 224}, kKeep, 8, kEntireMapBudget, 0,
          "unicursal_maze.tga", nullptr),
    fixed(cmd::kPresetAltF9, {4, 4}, {240, 250}, kKeep, 8, kEntireMapBudget, 0, "hex_maze.tga",
          nullptr),
    fixed(cmd::kPresetAltF8, {128, 252}, {128, 138}, kKeep, 8, kEntireMapBudget, 0, "labyrinth.tga",
          nullptr),
    fixed(cmd::kPresetAltF7, {252, 72}, {128, 128}, kKeep, 8, kEntireMapBudget, 0,
          "circle_maze.tga", nullptr),
    randomPlaces(cmd::kPresetAltF5, false),
    fixed(cmd::kPresetAltF1, {3, 3}, {211, 236}, kKeep, 4, kEntireMapBudget, 0, nullptr, "Gates"),
    // Game Mode goes on only once the map is loaded.
    Preset{.id = cmd::kPresetCtrlF12,
           .gameMode = true,
           .gameModeTime = GameModeTime::AfterMap,
           .distanceMethod = 0,
           .directionCount = 8,
           .costByTerrain = 1,
           .mapFile = "clutter.tga"},
    randomPlaces(cmd::kPresetCtrlF5, true),
};

// A row or column of a random start or goal: 0..254, the border row 0 included.
int randomCoordinate(RandomSequence& random) {
    return random.draw() % 255;
}

void setFields(Workbench& bench, const Preset& preset) {
    World& world = bench.world();
    switch (preset.placement) {
    case Placement::Keep:
        break;
    case Placement::Fixed:
        world.setStart(cellIndex(preset.start.x, preset.start.y));
        world.setGoal(cellIndex(preset.goal.x, preset.goal.y));
        break;
    case Placement::Random: {
        RandomSequence& random = bench.random();
        const int startRow = randomCoordinate(random);
        const int startColumn = randomCoordinate(random);
        const int goalRow = randomCoordinate(random);
        const int goalColumn = randomCoordinate(random);
        world.setStart(cellIndex(startColumn, startRow));
        world.setGoal(cellIndex(goalColumn, goalRow));
        break;
    }
    }
    if (preset.distanceMethod) {
        world.distanceMethod = static_cast<DistanceMethod>(*preset.distanceMethod);
    }
    if (preset.directionCount) {
        world.directionCount = static_cast<std::uint8_t>(*preset.directionCount);
    }
    world.iterationsPerStep = preset.iterationsPerStep;
    world.costByTerrain = preset.costByTerrain != 0;
    if (preset.diagonalCost) {
        world.diagonalCost = *preset.diagonalCost;
    }
}

void makeMap(Workbench& bench, const Preset& preset) {
    if (preset.mapFile != nullptr) {
        loadTgaMap(bench.world(), locateBuiltInMap(preset.mapFile));
    } else if (const TechnicalMap* map = findTechnicalMap(preset.generator)) {
        map->generate(bench.world(), bench.random());
    }
}

} // namespace

std::span<const Preset> presets() {
    return kPresets;
}

const Preset* findPreset(int id) {
    for (const Preset& preset : kPresets) {
        if (preset.id == id) {
            return &preset;
        }
    }
    return nullptr;
}

void runPreset(Workbench& bench, const Preset& preset) {
    if (preset.gameModeTime == GameModeTime::BeforeFields) {
        bench.host().setGameMode(preset.gameMode);
    }
    setFields(bench, preset);
    makeMap(bench, preset);
    if (preset.gameModeTime == GameModeTime::AfterMap) {
        bench.host().setGameMode(preset.gameMode);
    }
    bench.resetAndRepath();
}

void presetCommand(Workbench& bench, const CommandArgument& argument) {
    if (const Preset* preset = findPreset(argument.number)) {
        runPreset(bench, *preset);
    }
}

} // namespace wayscout
