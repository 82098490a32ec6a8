// The start of every run, the workbench's and the runner's alike, in its one order: the World
// gets its start and goal, then its map, and only then is the host built, so that the host's
// 500 agents take the first draws of the random sequence and its eleven searches are built
// on that map. Whatever draws a run makes later (a random map, a random preset) follow them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/search_host.h"
#include "world/random_sequence.h"
#include "world/world.h"

namespace wayscout {

// The workbench's start and goal: column 128, rows 252 and 138.
inline constexpr CellIndex kStartUpStart = cellIndex(128, 252);
inline constexpr CellIndex kStartUpGoal = cellIndex(128, 138);
// The built-in map the workbench starts on.
inline constexpr const char* kStartUpMap = "labyrinth.tga";

struct StartUpPlan {
    CellIndex start = kStartUpStart;
    CellIndex goal = kStartUpGoal;
    // Fills the World with its first map; empty leaves the blank grid the World is made with.
    std::function<void(World&)> loadMap;
};

// The workbench's own map step: the start-up map wherever the built-in maps are found, and
// the path it was looked for at. A missing map is not reported; the World keeps what the
// failed load left.
std::string loadStartUpMap(World& world);

// Runs the start-up on a World just made and the fresh random sequence, and returns the host.
std::unique_ptr<SearchHost> startUp(World& world, RandomSequence& random, const StartUpPlan& plan);

} // namespace wayscout
