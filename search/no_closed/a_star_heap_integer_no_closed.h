// The integer heap A* without closed state as the workbench selects it at start-up: the
// distance method does not apply, the diagonal costs are loaded whatever the direction
// count, and a push into a full heap overwrites the entry in the last slot.
#pragma once

#include "search/no_closed/no_closed_heap_search.h"

namespace wayscout {

class AStarHeapIntegerNoClosed : public NoClosedHeapSearch {
public:
    AStarHeapIntegerNoClosed(World& world, AiAgent& route);
};

} // namespace wayscout
