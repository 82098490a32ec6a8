// The caves start as random rock and are smoothed by the usual four-five rule until they
// settle into rounded chambers. Caves of any size are then joined to the largest by tunnels,
// so every floor cell can be reached, and only specks too small to be a cave are filled.
// The floor is rubble of low, varying cost.
#include "cavern_maze.h"

#include <algorithm>
#include <vector>

#include "seeded_random.h"
#include "terrain_painting.h"
#include "value_noise.h"

namespace wayscout {

namespace {

// The automaton runs on cells two grid cells wide, so the narrowest tunnel it leaves is two
// cells wide; one smoothing round at full size rounds the blocky edges.
constexpr int kCoarse = kGridSize / 2;

// Rock maps hold 1 for rock and 0 for floor, `size` rows of `size` cells.
using Rock = std::vector<std::uint8_t>;

bool isFloor(std::uint8_t terrain) {
    return terrain != kWall;
}

// Labels the caves and fills those of fewer than `smallest` cells, whose labels become 0;
// returns the label of the largest cave.
int labelCavesFillingSpecks(World& world, int smallest, std::vector<int>& labels) {
    const int largest = labelAreas(world, isFloor, labels);
    std::vector<int> sizes(kCellCount + 1, 0); // labels never exceed the cell count
    for (const int label : labels) {
        ++sizes[static_cast<std::size_t>(label)];
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (labels[cell] != 0 && sizes[static_cast<std::size_t>(labels[cell])] < smallest) {
            world.cells[cell].terrain = kWall;
            labels[cell] = 0;
        }
    }
    return largest;
}

// Floods breadth-first from the joined cells through rock and floor alike, keeping three
// cells off the grid's edges, and returns the first cell of another cave it meets (-1 when
// none is left); `from` then holds the cell each flooded cell was reached from.
int nearestOtherCave(const std::vector<bool>& joined, const std::vector<int>& labels,
                     std::vector<int>& from) {
    std::fill(from.begin(), from.end(), -1);
    std::vector<int> queue;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (joined[cell]) {
            from[cell] = cell;
            queue.push_back(cell);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        const int x = cell & 255;
        const int y = cell >> 8;
        constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : kSteps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (nx < 3 || ny < 3 || nx >= kGridSize - 4 || ny >= kGridSize - 4) {
                continue;
            }
            const int n = cellIndex(nx, ny);
            if (from[n] >= 0) {
                continue;
            }
            from[n] = cell;
            if (labels[n] != 0) {
                return n;
            }
            queue.push_back(n);
        }
    }
    return -1;
}

// Digs the tunnel two cells wide, on floor of cost 1, back along `from` from `reached` to
// the joined caves.
void digTunnel(World& world, const std::vector<int>& from, const std::vector<bool>& joined,
               int reached) {
    for (int cell = from[reached]; !joined[cell]; cell = from[cell]) {
        for (const int n : {cell, cell + 1, cell + 256, cell + 257}) {
            if (world.cells[n].terrain == kWall) {
                world.cells[n].terrain = 1;
            }
        }
    }
}

// Adds the cave labelled `cave` and the tunnel just dug (floor without a label) to the
// joined cells.
void markJoined(const World& world, const std::vector<int>& labels, int cave,
                std::vector<bool>& joined) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (labels[cell] == cave || (world.cells[cell].terrain != kWall && labels[cell] == 0)) {
            joined[cell] = true;
        }
    }
}

// Joins every cave of at least `smallest` cells to the largest through a tunnel two cells
// wide, dug along the shortest way through the rock; smaller caves are filled. Each round
// floods outwards from the joined caves and digs to the first other cave it meets.
void joinCaves(World& world, int smallest) {
    std::vector<int> labels;
    const int largest = labelCavesFillingSpecks(world, smallest, labels);
    std::vector<bool> joined(kCellCount, false);
    for (int cell = 0; cell < kCellCount; ++cell) {
        joined[cell] = labels[cell] == largest;
    }
    std::vector<int> from(kCellCount);
    while (true) {
        const int reached = nearestOtherCave(joined, labels, from);
        if (reached < 0) {
            return;
        }
        digTunnel(world, from, joined, reached);
        markJoined(world, labels, labels[reached], joined);
    }
}

// How many of the nine cells round (x, y), itself included, are rock; cells off the map
// count as rock.
int rockAround(const Rock& rock, int size, int x, int y) {
    int walls = 0;
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            const bool outside = nx < 0 || ny < 0 || nx >= size || ny >= size;
            walls += outside || rock[static_cast<std::size_t>(ny * size + nx)] != 0 ? 1 : 0;
        }
    }
    return walls;
}

// The four-five rule: a cell becomes rock when at least five of the nine round it are.
void smooth(Rock& rock, int size, int rounds) {
    Rock next(rock.size());
    for (int round = 0; round < rounds; ++round) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                next[static_cast<std::size_t>(y * size + x)] =
                    rockAround(rock, size, x, y) >= 5 ? 1 : 0;
            }
        }
        rock.swap(next);
    }
}

// Coarse cells: rock on a band two cells wide round the edge, elsewhere by chance.
Rock randomCoarseRock(SeededRandom& random) {
    Rock coarse(kCoarse * kCoarse);
    for (int y = 0; y < kCoarse; ++y) {
        for (int x = 0; x < kCoarse; ++x) {
            const bool edge = std::min({x, y, kCoarse - 1 - x, kCoarse - 1 - y}) < 2;
            coarse[static_cast<std::size_t>(y * kCoarse + x)] = edge || random.chance(0.49) ? 1 : 0;
        }
    }
    return coarse;
}

// Each coarse cell as two by two grid cells.
Rock fullSizeRock(const Rock& coarse) {
    Rock rock(kCellCount);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            rock[cellIndex(x, y)] = coarse[static_cast<std::size_t>((y / 2) * kCoarse + x / 2)];
        }
    }
    return rock;
}

void paintRockOnRubble(World& world, const Rock& rock) {
    const ValueNoise rubble(0xCA7E8, 9.0);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const int cell = cellIndex(x, y);
            world.cells[cell].terrain =
                rock[cell] != 0 ? kWall : terrainLevel(rubble.fractal(x, y, 3) * 5.0 - 1.0);
        }
    }
}

} // namespace

void buildCavernMaze(World& world) {
    SeededRandom random(0xCA7E7);
    Rock coarse = randomCoarseRock(random);
    smooth(coarse, kCoarse, 5);
    Rock rock = fullSizeRock(coarse);
    smooth(rock, kGridSize, 1);
    paintRockOnRubble(world, rock);
    joinCaves(world, 24);
    world.finishMap();
}

} // namespace wayscout
