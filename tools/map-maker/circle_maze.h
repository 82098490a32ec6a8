// "Circle Maze": a perfect maze of concentric rings around a round centre cell at (128, 128).
// Rings are split into sectors whose count doubles whenever the sectors grow twice as long
// as the rings are wide, so cells keep roughly one size from the centre outwards. The maze
// opens to the free ground around it at one sector of the outer ring.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildCircleMaze(World& world);

} // namespace wayscout
