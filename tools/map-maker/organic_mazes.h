// The mazes without a cell lattice: "Crack Maze", walls grown as straight cracks at random
// angles, and "Cavern Maze", caves grown by a cellular automaton.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildCrackMaze(World& world);
void buildCavernMaze(World& world);

} // namespace wayscout
