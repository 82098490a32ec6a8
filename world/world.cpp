#include "world/world.h"

#include <algorithm>
#include <vector>

namespace wayscout {

namespace {

// Labels the unlabelled cells 8-connected to seed, which the caller has labelled. Cells are
// labelled when pushed, so each is pushed at most once and the stack never outgrows the
// passable cells.
void floodArea(std::array<Cell, kCellCount>& cells, std::vector<FloodEntry>& stack, FloodEntry seed,
               std::uint8_t label) {
    stack.assign(1, seed);
    while (!stack.empty()) {
        const FloodEntry here = stack.back();
        stack.pop_back();
        for (const FloodEntry& d : kFloodDirections) {
            const int ny = here.y + d.y;
            const int nx = here.x + d.x;
            if (nx < 0 || ny < 0 || nx >= kGridSize || ny >= kGridSize) {
                continue;
            }
            Cell& next = cells[cellIndex(nx, ny)];
            if (next.group != kUnlabelled) {
                continue;
            }
            next.group = label;
            stack.push_back(
                FloodEntry{static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny)});
        }
    }
}

} // namespace

World::World() = default;

void World::setStart(CellIndex cell) {
    start = cell;
}

void World::setGoal(CellIndex cell) {
    goal = cell;
}

void World::fillTerrain(std::uint8_t value) {
    for (Cell& cell : cells) {
        cell.terrain = value;
    }
}

// The right and bottom edges are exclusive: (2, 2, 4, 4) fills four cells, and a rectangle with x1
// <= x0 fills none. Clamping comes first because cellIndex would wrap column -1 to 255.
void World::fillRect(int x0, int y0, int x1, int y1, std::uint8_t value) {
    // Column and row 255 are never filled: the border covers them.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, kLastGridIndex);
    y1 = std::min(y1, kLastGridIndex);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            cells[cellIndex(x, y)].terrain = value;
        }
    }
}

void World::outlineRect(int x0, int y0, int x1, int y1, std::uint8_t value) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, kLastGridIndex);
    y1 = std::min(y1, kLastGridIndex);
    // Clamping the corners is not enough, since the lines one cell inside can still leave the
    // grid: x1 = 0 gives column -1, which would wrap to 255.
    auto set = [&](int x, int y) {
        if (x >= 0 && x < kGridSize && y >= 0 && y < kGridSize) {
            cells[cellIndex(x, y)].terrain = value;
        }
    };
    // Each side is two cells thick and, unlike in fillRect, x1 itself is drawn: from 10 to 20 the
    // columns are 10, 11, 19 and 20.
    for (int y = y0; y < y1; ++y) {
        set(x0, y);
        set(x0 + 1, y);
        set(x1 - 1, y);
        set(x1, y);
    }
    for (int x = x0; x < x1; ++x) {
        set(x, y0);
        set(x, y0 + 1);
        set(x, y1 - 1);
        set(x, y1);
    }
}

void World::applyBorder() {
    for (int i = 0; i < kGridSize; ++i) {
        cells[cellIndex(i, 0)].terrain = kWall;
        cells[cellIndex(i, kLastGridIndex)].terrain = kWall;
        cells[cellIndex(0, i)].terrain = kWall;
        cells[cellIndex(kLastGridIndex, i)].terrain = kWall;
    }
}

// Walls count as 15, so a grid half wall and half zero terrain averages 7.5. The sum stays within
// 255 * 65536, well inside 32 bits.
void World::computeMeanTerrainCost() {
    std::int32_t sum = 0;
    for (const Cell& cell : cells) {
        sum += cell.terrain;
    }
    meanTerrainCost = static_cast<float>(sum * (1.0 / 65536.0));
}

void World::runPresearch() {
    for (Cell& cell : cells) {
        cell.group = cell.terrain == kWall ? kWallLabel : kUnlabelled;
    }
    // On the heap, once for the whole presearch: room for every cell (256 KB) is no thing to
    // put on a runner worker's stack, and no World needs it between presearches.
    std::vector<FloodEntry> stack;
    stack.reserve(kCellCount);
    int label = 1;
    while (label <= kLastAreaLabel) {
        // The scan restarts at (0, 0) for every area, so areas are numbered in the
        // row-major order of their first cell.
        const auto seed = std::find_if(cells.begin(), cells.end(),
                                       [](const Cell& c) { return c.group == kUnlabelled; });
        if (seed == cells.end()) {
            break;
        }
        const auto index = static_cast<CellIndex>(seed - cells.begin());
        seed->group = static_cast<std::uint8_t>(label);
        floodArea(cells, stack,
                  FloodEntry{static_cast<std::int16_t>(cellX(index)),
                             static_cast<std::int16_t>(cellY(index))},
                  static_cast<std::uint8_t>(label));
        ++label;
    }
    groupCount = label;
}

// The border must come first, as both the mean and the labels are taken from the terrain it
// writes.
void World::finishMap() {
    applyBorder();
    computeMeanTerrainCost();
    runPresearch();
}

std::pair<ColourRef, ColourRef> World::schemeColours() const {
    switch (colourScheme) {
    case 0:
        return {0x00FFFFFFu, 0x00000000u};
    case 1:
        return {0x00000000u, 0x00FFFFFFu};
    case 2:
        return {0x00C8D0D4u, 0x00000000u};
    // Blue is the high byte, so 0x00C0FFFF is full red and green with less blue, a pale yellow.
    case 3:
        return {0x00C0FFFFu, 0x00303030u};
    default:
        return {0x00808080u, 0x00000000u};
    }
}

} // namespace wayscout
