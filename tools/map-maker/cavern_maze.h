// "Cavern Maze": caves grown by a cellular automaton and joined by tunnels.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildCavernMaze(World& world);

} // namespace wayscout
