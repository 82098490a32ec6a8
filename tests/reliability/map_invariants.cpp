// One pass over the grid for the cell values and the border, then a flood fill of our own
// that walks the areas in the order the presearch numbers them and compares each cell's
// label with the one it must carry. The messages name the first cell at fault, so a fuzzer
// crash report says what went wrong without a debugger.
#include "tests/reliability/map_invariants.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace wayscout {
namespace {

std::string at(const char* what, int x, int y, int value) {
    return std::string(what) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
           "): " + std::to_string(value);
}

std::string cellValueFault(const World& world) {
    long sum = 0;
    for (std::size_t i = 0; i < world.cells.size(); ++i) {
        const int terrain = world.cells[i].terrain;
        if (terrain > kWall) {
            const auto cell = static_cast<CellIndex>(i);
            return at("terrain above 15", cellX(cell), cellY(cell), terrain);
        }
        sum += terrain;
    }
    for (int i = 0; i < kGridSize; ++i) {
        for (const auto& [x, y] :
             {std::pair{i, 0}, {i, kGridSize - 1}, {0, i}, {kGridSize - 1, i}}) {
            if (world.terrainAt(x, y) != kWall) {
                return at("border cell not a wall", x, y, world.terrainAt(x, y));
            }
        }
    }
    const auto mean = static_cast<float>(static_cast<double>(sum) / kCellCount);
    if (world.meanTerrainCost != mean) {
        return "meanTerrainCost " + std::to_string(world.meanTerrainCost) + " for a sum of " +
               std::to_string(sum);
    }
    return {};
}

// Floods the area of seed with 8-connected moves, checking every cell carries label.
std::string areaFault(const World& world, CellIndex seed, std::uint8_t label,
                      std::vector<std::uint8_t>& visited, std::vector<CellIndex>& stack) {
    stack.assign(1, seed);
    visited[seed] = 1;
    while (!stack.empty()) {
        const CellIndex cell = stack.back();
        stack.pop_back();
        const std::uint8_t group = world.cells[cell].group;
        if (group != label) {
            return at("group byte differs from its area's label", cellX(cell), cellY(cell), group) +
                   ", expected " + std::to_string(label);
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = cellX(cell) + dx;
                const int ny = cellY(cell) + dy;
                if (nx < 0 || ny < 0 || nx >= kGridSize || ny >= kGridSize) {
                    continue;
                }
                const CellIndex next = cellIndex(nx, ny);
                if (!visited[next] && world.cells[next].terrain != kWall) {
                    visited[next] = 1;
                    stack.push_back(next);
                }
            }
        }
    }
    return {};
}

std::string labelFault(const World& world) {
    std::vector<std::uint8_t> visited(kCellCount, 0);
    std::vector<CellIndex> stack;
    stack.reserve(kCellCount);
    int areas = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell& cell = world.cells[static_cast<std::size_t>(i)];
        if (cell.terrain == kWall) {
            if (cell.group != kWallLabel) {
                return at("wall with a group byte", cellX(static_cast<CellIndex>(i)),
                          cellY(static_cast<CellIndex>(i)), cell.group);
            }
            continue;
        }
        if (visited[static_cast<std::size_t>(i)]) {
            continue;
        }
        ++areas;
        const std::uint8_t label =
            areas <= kLastAreaLabel ? static_cast<std::uint8_t>(areas) : kUnlabelled;
        std::string fault = areaFault(world, static_cast<CellIndex>(i), label, visited, stack);
        if (!fault.empty()) {
            return fault;
        }
    }
    const int expectedCount = std::min(areas, kLastAreaLabel) + 1;
    if (world.groupCount != expectedCount) {
        return "groupCount " + std::to_string(world.groupCount) + " for " + std::to_string(areas) +
               " areas";
    }
    return {};
}

} // namespace

std::string findMapFault(const World& world) {
    std::string fault = cellValueFault(world);
    if (fault.empty()) {
        fault = labelFault(world);
    }
    return fault;
}

} // namespace wayscout
