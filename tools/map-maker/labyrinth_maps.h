// The labyrinths: "Labyrinth" (round, the path through four quarters in turn),
// "Cretan Labyrinth" (the classical seven circuits), "Man in the Middle Labyrinth" (square,
// four quarters, a man standing in the wide court at its centre) and "Replica Labyrinth"
// (four mirrored replicas of one square classical labyrinth). Walls are terrain 15 on free
// ground 0; the ground outside each labyrinth is open, so it can be walked round.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildLabyrinth(World& world);
void buildCretanLabyrinth(World& world);
void buildManInTheMiddleLabyrinth(World& world);
void buildReplicaLabyrinth(World& world);

} // namespace wayscout
