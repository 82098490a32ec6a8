// "Spiral Maze": round rooms, each holding two interleaved spiral corridors that meet at the
// room's centre, joined by short passages as a perfect maze of rooms. Going through a room
// from a door on one spiral to a door on the other means winding in to the centre and out
// again.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildSpiralMaze(World& world);

} // namespace wayscout
