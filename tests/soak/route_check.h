// What a route record must hold after a search wrote it on terrain that nobody edited while
// it ran: moves of the direction table (only the first four with 4 directions) that lead
// from the record's start over passable cells, never wrapping round the grid and never
// visiting a cell twice, and that arrive at the record's goal.
//
// A path of 2048 moves or more keeps only its first (length mod 2048) moves, so a route
// that stops short of the goal must be the head of such a path: the goal must then lie in
// the area of the route's last cell, that area must hold the 2048 further cells the path
// went through, and with 4 directions the remaining distance must be even (the rest of the
// path has a multiple of 2048 moves, and a 4-direction walk's length has the parity of its
// Manhattan distance).
#pragma once

#include <string>

#include "search/common/ai_agent.h"
#include "world/world.h"

namespace wayscout {

struct RouteVerdict {
    std::string fault; // empty when the route is sound
    bool reachedGoal = false;
};

// routeLength 0 is sound and reaches nothing.
RouteVerdict checkRoute(const World& world, const AiAgent& record, int directionCount);

// The one rule of every record, written by a search or not: the moves run to the end.
std::string findRouteRecordFault(const AiAgent& record);

} // namespace wayscout
