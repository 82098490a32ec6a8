// "Crack Maze": walls grown as straight cracks at random angles, the maze without a cell
// lattice.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildCrackMaze(World& world);

} // namespace wayscout
