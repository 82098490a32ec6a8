// The settings side shared by the float A* searches: the options they declare to the menu
// and the move costs of the array and linked-list searches. Kept apart from the classes so
// that a change to the cost rule reaches every search that follows it.
#pragma once

#include "search/direction_table.h"
#include "world/world.h"

namespace wayscout {

// Uniform cost, cost by terrain, the distance methods and 4/8 directions all apply.
void declareFloatAStarOptions(World& world);

// Straight moves cost U (or M with cost by terrain), diagonal ones that times D, each
// product rounded to float. Entry 8 is never a move and keeps its cost.
void loadFloatMoveCosts(const World& world, DirectionTable<float>& directions);

} // namespace wayscout
