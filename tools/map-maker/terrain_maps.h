// Terrain maps of costs over the whole range: "Clutter" (scattered obstacles of every cost),
// "Swirl" (three spiral ridges round a calm eye), "The Hill" (one smooth hill, costlier
// towards its top), "Islands" (an archipelago) and "Island" (one large island); in the two
// island maps land is cheap, the shallows round it costly and deep water impassable.
#pragma once

#include "world/world.h"

namespace wayscout {

void buildClutter(World& world);
void buildSwirl(World& world);
void buildHill(World& world);
void buildIslands(World& world);
void buildIsland(World& world);

} // namespace wayscout
