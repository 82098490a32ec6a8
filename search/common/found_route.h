// The cells of a route a search found, for checking it from outside the search. The route
// record keeps the moves of a route shorter than its 2048 entries; a longer route keeps only
// its first (length mod 2048) moves there, so such a route is walked back from the goal
// through the arrival directions the search itself stored.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "search/common/ai_agent.h"
#include "search/common/direction_table.h"
#include "search/common/search_contract.h"
#include "world/world.h"

namespace wayscout {

// From start to goal, both included, as the search found it; a walk back that breaks off
// (a cell with no arrival direction) ends where it broke, so the cells then do not begin at
// the start.
template <SearchContract Search>
void foundRouteCells(const Search& search, const AiAgent& route, CellIndex start, CellIndex goal,
                     std::vector<CellIndex>& cells) {
    cells.assign(1, start);
    for (int i = 0; i < route.routeLength; ++i) {
        const int direction = route.routeSteps[static_cast<std::size_t>(route.routeStart + i)];
        cells.push_back(stepCell(cells.back(), kDirectionOffsets[direction & 7]));
    }
    if (cells.back() == goal) {
        return;
    }
    cells.assign(1, goal);
    while (cells.back() != start && cells.size() <= kCellCount) {
        const int direction = search.arrivalDirection(cells.back());
        if (direction >= kNoDirection) {
            break;
        }
        cells.push_back(parentCell(cells.back(), direction));
    }
    std::reverse(cells.begin(), cells.end());
}

} // namespace wayscout
