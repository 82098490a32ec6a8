// The developer presets: each sets a whole test scenario with one key. A preset is data (the
// fields it sets, its map) and one routine runs them all in the same four steps: Game Mode,
// the World fields, the map, resetAndRepath. Fields a preset leaves empty keep their values;
// the running flag, the selected algorithm, the uniform and median costs and the view flags
// are never touched.
#pragma once

#include <optional>
#include <span>

#include "app/command_ids.h"
#include "world/world.h"

namespace wayscout {

class Workbench;

struct PresetPlace {
    int x = 0;
    int y = 0;
};

struct Preset {
    enum class Placement { Keep, Fixed, Random };
    enum class GameModeTime { BeforeFields, AfterMap };

    CommandId id{};
    bool gameMode = false;
    GameModeTime gameModeTime = GameModeTime::BeforeFields;
    Placement placement = Placement::Keep;
    PresetPlace start{};
    PresetPlace goal{};
    std::optional<int> distanceMethod{};
    std::optional<int> directionCount{};
    int iterationsPerStep = kEntireMapBudget;
    int costByTerrain = 0;
    std::optional<float> diagonalCost{};
    const char* mapFile = nullptr;   // a built-in map file, or
    const char* generator = nullptr; // a Technical Maps generator
};

std::span<const Preset> presets();
const Preset* findPreset(CommandId id);
void runPreset(Workbench& bench, const Preset& preset);

} // namespace wayscout
