// The scratch slot for trying out new algorithms, currently the integer heap A* without
// closed state with three changes: it declares every option group (the distance method is
// still Manhattan), it loads the diagonal costs only with 8 directions, and a full heap
// drops newcomers instead of overwriting its last entry.
#pragma once

#include "search/no_closed/no_closed_heap_search.h"

namespace wayscout {

class DevelopmentSearch : public NoClosedHeapSearch {
public:
    DevelopmentSearch(World& world, AiAgent& route);
};

} // namespace wayscout
