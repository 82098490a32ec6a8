// The route is walked on the World's terrain; a route that stops short is checked with one
// breadth-first flood from its last cell.
#include "tests/soak/route_check.h"

#include <cstdlib>
#include <vector>

#include "search/common/direction_table.h"

namespace wayscout {
namespace {

constexpr int kWrappedTail = kRouteCapacity; // moves the rest of a wrapped path has at least

std::string cellText(CellIndex cell) {
    return "(" + std::to_string(cellX(cell)) + ", " + std::to_string(cellY(cell)) + ")";
}

bool passable(const World& world, CellIndex cell) {
    return world.cells[cell].terrain != kWall;
}

// Cells reachable from `from` over passable cells with the first directionCount moves.
std::vector<CellIndex> areaOf(const World& world, CellIndex from, int directionCount) {
    std::vector<std::uint8_t> seen(kCellCount, 0);
    std::vector<CellIndex> area{from};
    seen[from] = 1;
    for (std::size_t next = 0; next < area.size(); ++next) {
        const CellIndex cell = area[next];
        for (int d = 0; d < directionCount; ++d) {
            const CellIndex neighbour = stepCell(cell, kDirectionOffsets[d]);
            const bool onGrid = std::abs(cellX(neighbour) - cellX(cell)) <= 1 &&
                                std::abs(cellY(neighbour) - cellY(cell)) <= 1;
            if (onGrid && !seen[neighbour] && passable(world, neighbour)) {
                seen[neighbour] = 1;
                area.push_back(neighbour);
            }
        }
    }
    return area;
}

std::string wrappedTailFault(const World& world, const AiAgent& record, CellIndex last,
                             int directionCount) {
    const std::vector<CellIndex> area = areaOf(world, last, directionCount);
    bool goalInArea = false;
    for (const CellIndex cell : area) {
        goalInArea = goalInArea || cell == record.goal;
    }
    const std::string where = "the route ends at " + cellText(last) + " short of the goal " +
                              cellText(record.goal) + " after " +
                              std::to_string(record.routeLength) + " moves";
    if (!goalInArea) {
        return where + ", and the goal cannot be reached from there";
    }
    const std::size_t needed = std::size_t{record.routeLength} + 1 + kWrappedTail;
    if (area.size() < needed) {
        return where + ", in an area of " + std::to_string(area.size()) +
               " cells, too few for a path of 2048 moves or more";
    }
    const int manhattan =
        std::abs(cellX(record.goal) - cellX(last)) + std::abs(cellY(record.goal) - cellY(last));
    if (directionCount == 4 && manhattan % 2 != 0) {
        return where + ", an odd distance from it with 4 directions";
    }
    return {};
}

} // namespace

std::string findRouteRecordFault(const AiAgent& record) {
    if (record.routeLength > 0 && record.routeStart + record.routeLength != kRouteCapacity) {
        return "routeStart " + std::to_string(record.routeStart) + " + routeLength " +
               std::to_string(record.routeLength) + " is not 2048";
    }
    return {};
}

RouteVerdict checkRoute(const World& world, const AiAgent& record, int directionCount) {
    if (std::string fault = findRouteRecordFault(record); !fault.empty()) {
        return {fault};
    }
    if (record.routeLength == 0) {
        return {};
    }
    std::vector<std::uint8_t> visited(kCellCount, 0);
    CellIndex cell = record.start;
    if (!passable(world, cell)) {
        return {"the route starts on the wall " + cellText(cell)};
    }
    visited[cell] = 1;
    for (int i = 0; i < record.routeLength; ++i) {
        const int move = record.routeSteps[static_cast<std::size_t>(record.routeStart + i)];
        const std::string which = "move " + std::to_string(i) + " from " + cellText(cell);
        if (move >= directionCount) {
            return {which + " has direction " + std::to_string(move) + " with " +
                    std::to_string(directionCount) + " directions"};
        }
        const CellIndex next = stepCell(cell, kDirectionOffsets[static_cast<std::size_t>(move)]);
        if (std::abs(cellX(next) - cellX(cell)) > 1 || std::abs(cellY(next) - cellY(cell)) > 1) {
            return {which + " wraps round the grid"};
        }
        if (!passable(world, next)) {
            return {which + " enters the wall " + cellText(next)};
        }
        if (visited[next]) {
            return {which + " returns to " + cellText(next)};
        }
        if (next == record.goal && i + 1 < record.routeLength) {
            return {which + " reaches the goal before the route ends"};
        }
        visited[next] = 1;
        cell = next;
    }
    if (cell == record.goal) {
        return {"", true};
    }
    return {wrappedTailFault(world, record, cell, directionCount)};
}

} // namespace wayscout
