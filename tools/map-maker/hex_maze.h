// "Hex Maze": a perfect maze of hexagonal cells. Each cell of the grid belongs to the nearest
// hexagon centre; it is wall when it lies within half a wall's width of the boundary to a
// neighbour that the maze does not open to, so the walls follow the hexagons' sides at any
// angle and stay thick enough to stop diagonal steps.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildHexMaze(World& world);

} // namespace wayscout
