// The developer presets and the start-up scene on the built-in maps: the map must join the
// preset's start and goal, both by the World's presearch labels and by a flood of our own
// with the preset's number of directions, except for "Mars, no path", whose goal lies in a
// sealed crater.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "built_in_maps.h"
#include "host/search_host.h"
#include "map_flood.h"
#include "tests/case_name.h"
#include "world/random_sequence.h"

namespace wayscout {
namespace {

struct PresetCase {
    const char* name;
    const char* fileName;
    int startX;
    int startY;
    int goalX;
    int goalY;
    int directions;
    bool joined;
};

void PrintTo(const PresetCase& preset, std::ostream* out) {
    *out << preset.name;
}

const PresetCase kPresets[] = {
    {"MarsSmall4Directions", "mars200x200.tga", 10, 10, 190, 190, 4, true},
    {"MarsNoPath", "mars.tga", 10, 10, 177, 138, 4, false},
    {"Mars", "mars.tga", 10, 10, 236, 236, 4, true},
    {"Clutter", "clutter.tga", 10, 10, 246, 246, 8, true},
    {"MarsSmall8Directions", "mars200x200.tga", 10, 10, 190, 190, 8, true},
    {"SquareMaze", "square_maze.tga", 10, 2, 244, 252, 8, true},
    {"UnicursalMaze", "unicursal_maze.tga", 2, 30, 240, 224, 8, true},
    {"HexMaze", "hex_maze.tga", 4, 4, 240, 250, 8, true},
    {"Labyrinth", "labyrinth.tga", 128, 252, 128, 138, 8, true},
    {"CircleMaze", "circle_maze.tga", 252, 72, 128, 128, 8, true},
};

class PresetScenario : public testing::TestWithParam<PresetCase> {
protected:
    void SetUp() override {
        world_ = std::make_unique<World>();
        const BuiltInMap* map = findBuiltInMap(GetParam().fileName);
        ASSERT_NE(map, nullptr);
        map->build(*world_);
        start_ = cellIndex(GetParam().startX, GetParam().startY);
        goal_ = cellIndex(GetParam().goalX, GetParam().goalY);
    }

    std::unique_ptr<World> world_;
    CellIndex start_ = 0;
    CellIndex goal_ = 0;
};

TEST_P(PresetScenario, StartAndGoalAreJoinedOnlyWhereThePresetSays) {
    const PresetCase& preset = GetParam();
    ASSERT_NE(world_->cells[start_].terrain, kWall);
    ASSERT_NE(world_->cells[goal_].terrain, kWall);
    const int moves = test::shortestMoves(*world_, start_, goal_, preset.directions);
    if (preset.joined) {
        EXPECT_NE(world_->cells[start_].group, 0);
        EXPECT_EQ(world_->cells[start_].group, world_->cells[goal_].group);
        EXPECT_GT(moves, 0);
    } else {
        EXPECT_NE(world_->cells[start_].group, world_->cells[goal_].group);
        EXPECT_EQ(test::shortestMoves(*world_, start_, goal_, 8), -1);
    }
}

// The float heap A*, through the host as the preset runs it, finds a route exactly where the
// map joins the two cells (presearch on, so the sealed crater ends at the first step).
TEST_P(PresetScenario, ASearchThroughTheHostAgreesWithTheMap) {
    const PresetCase& preset = GetParam();
    world_->start = start_;
    world_->goal = goal_;
    world_->directionCount = static_cast<std::uint8_t>(preset.directions);
    world_->iterationsPerStep = 65536;
    RandomSequence random;
    SearchHost host(*world_, random);
    host.selectAlgorithm(AlgorithmId::AStarHeap);
    for (int steps = 0; steps < 100 && !host.isFinished(); ++steps) {
        host.step();
    }
    EXPECT_EQ(host.isFound(), preset.joined);
    EXPECT_EQ(host.isNoPath(), !preset.joined);
    if (preset.joined) {
        EXPECT_EQ(host.agents()[0].start, start_);
        EXPECT_EQ(host.agents()[0].goal, goal_);
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetScenario, testing::ValuesIn(kPresets), CaseName{});

TEST(LabyrinthScene, TheWayToTheCentreGoesRoundEveryCircuit) {
    auto world = std::make_unique<World>();
    findBuiltInMap("labyrinth.tga")->build(*world);
    // A straight line from (128, 252) to (128, 138) is 114 moves; the path through all four
    // quarters of fifteen circuits is thousands.
    EXPECT_GT(test::shortestMoves(*world, cellIndex(128, 252), cellIndex(128, 138), 8), 3000);
}

} // namespace
} // namespace wayscout
