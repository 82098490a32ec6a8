// A crack starts on an existing wall and grows straight until it would come closer than a
// corridor's width to any other wall. Since every crack is joined to the walls at its root
// and touches nothing else, the walls stay one connected piece and the free ground stays one
// piece without loops: a perfect maze. Pockets that a crack may pinch off right beside its
// root are filled at the end.
//
// The caves start as random rock, are smoothed by the usual four-five rule until they settle
// into rounded chambers, and only the largest cave system is kept, so every floor cell can be
// reached. The floor is rubble of low, varying cost.
#include "organic_mazes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "seeded_random.h"
#include "terrain_painting.h"
#include "value_noise.h"

namespace wayscout {

namespace {

constexpr int kNoCrack = 0;
constexpr int kFrameCrack = 1;

// Labels the 8-connected areas of free cells; returns the label of the largest (labels
// from 1, 0 for walls).
int labelFreeAreas(const World& world, std::vector<int>& labels) {
    labels.assign(kCellCount, 0);
    int next = 0;
    int largest = 0;
    int largestSize = 0;
    std::vector<int> stack;
    for (int start = 0; start < kCellCount; ++start) {
        if (labels[start] != 0 || world.cells[start].terrain == kWall) {
            continue;
        }
        ++next;
        int size = 0;
        labels[start] = next;
        stack.push_back(start);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++size;
            const int x = cell & 255;
            const int y = cell >> 8;
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (nx < 0 || ny < 0 || nx >= kGridSize || ny >= kGridSize) {
                        continue;
                    }
                    const int n = cellIndex(nx, ny);
                    if (labels[n] == 0 && world.cells[n].terrain != kWall) {
                        labels[n] = next;
                        stack.push_back(n);
                    }
                }
            }
        }
        if (size > largestSize) {
            largestSize = size;
            largest = next;
        }
    }
    return largest;
}

// Walls over every free cell outside the largest area.
void keepLargestFreeArea(World& world) {
    std::vector<int> labels;
    const int largest = labelFreeAreas(world, labels);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (labels[cell] != largest) {
            world.cells[cell].terrain = kWall;
        }
    }
}

// Joins every cave of at least `smallest` cells to the largest through a tunnel two cells
// wide, dug along the shortest way through the rock; smaller caves are filled. Each round
// floods outwards from the joined caves and digs to the first other cave it meets.
void joinCaves(World& world, int smallest) {
    std::vector<int> labels;
    const int largest = labelFreeAreas(world, labels);
    std::vector<int> sizes(kCellCount + 1, 0);
    for (const int label : labels) {
        ++sizes[static_cast<std::size_t>(label)];
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (labels[cell] != 0 && sizes[static_cast<std::size_t>(labels[cell])] < smallest) {
            world.cells[cell].terrain = kWall;
            labels[cell] = 0;
        }
    }
    std::vector<bool> joined(kCellCount, false);
    for (int cell = 0; cell < kCellCount; ++cell) {
        joined[cell] = labels[cell] == largest;
    }
    std::vector<int> from(kCellCount);
    std::vector<int> queue;
    while (true) {
        std::fill(from.begin(), from.end(), -1);
        queue.clear();
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (joined[cell]) {
                from[cell] = cell;
                queue.push_back(cell);
            }
        }
        int reached = -1;
        for (std::size_t head = 0; head < queue.size() && reached < 0; ++head) {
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
                    reached = n;
                    break;
                }
                queue.push_back(n);
            }
        }
        if (reached < 0) {
            return;
        }
        for (int cell = from[reached]; !joined[cell]; cell = from[cell]) {
            for (const int n : {cell, cell + 1, cell + 256, cell + 257}) {
                if (world.cells[n].terrain == kWall) {
                    world.cells[n].terrain = 1;
                }
            }
        }
        const int cave = labels[reached];
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (labels[cell] == cave || (world.cells[cell].terrain != kWall && labels[cell] == 0)) {
                joined[cell] = true;
            }
        }
    }
}

class CrackGrower {
public:
    CrackGrower(World& world, SeededRandom& random)
        : world_(world), random_(random), owner_(kCellCount, kNoCrack) {
        world_.fillTerrain(0);
        for (int y = 0; y < kGridSize; ++y) {
            for (int x = 0; x < kGridSize; ++x) {
                if (std::min({x, y, kGridSize - 1 - x, kGridSize - 1 - y}) < 2) {
                    mark(x, y, kFrameCrack);
                }
            }
        }
    }

    void grow(int attempts) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const int root = wallCells_[static_cast<std::size_t>(
                random_.below(static_cast<int>(wallCells_.size())))];
            tryCrack(root & 255, root >> 8);
        }
    }

private:
    static constexpr double kClearance = 4.0; // the narrowest corridor the cracks leave
    static constexpr double kStep = 0.5;
    static constexpr double kShortestCrack = 6.0;

    void mark(int x, int y, int crack) {
        const int cell = cellIndex(x, y);
        if (owner_[cell] == kNoCrack) {
            owner_[cell] = crack;
            world_.cells[cell].terrain = kWall;
            wallCells_.push_back(cell);
        }
    }

    // Whether the 2 x 2 brush at (x, y) keeps its distance from every wall but the crack's
    // own cells and the parent's cells round the root. Any other wall near the root would
    // let the new crack join two walls and close off the ground between them.
    bool clear(double x, double y, int crack, int parent, Point root) const {
        const int reach = static_cast<int>(std::ceil(kClearance)) + 1;
        const int bx = static_cast<int>(std::floor(x));
        const int by = static_cast<int>(std::floor(y));
        for (int ny = by - reach; ny <= by + 1 + reach; ++ny) {
            for (int nx = bx - reach; nx <= bx + 1 + reach; ++nx) {
                if (nx < 0 || ny < 0 || nx >= kGridSize || ny >= kGridSize) {
                    continue; // the frame inside the grid keeps cracks off the edge
                }
                const int owner = owner_[cellIndex(nx, ny)];
                if (owner == kNoCrack || owner == crack) {
                    continue;
                }
                const Point c = cellCentre(nx, ny);
                const double gap = std::hypot(std::max(0.0, std::abs(c.x - (bx + 1.0)) - 1.0),
                                              std::max(0.0, std::abs(c.y - (by + 1.0)) - 1.0));
                if (gap < kClearance && (owner != parent || distance(c, root) > kClearance + 3.0)) {
                    return false;
                }
            }
        }
        return true;
    }

    void tryCrack(int rootX, int rootY) {
        const double angle = random_.between(0.0, 2.0 * std::numbers::pi);
        const double stepX = std::cos(angle) * kStep;
        const double stepY = std::sin(angle) * kStep;
        const Point root = cellCentre(rootX, rootY);
        // Only from a wall cell whose next cell in that direction is free.
        const int aheadX = static_cast<int>(std::floor(root.x + std::cos(angle) * 1.5));
        const int aheadY = static_cast<int>(std::floor(root.y + std::sin(angle) * 1.5));
        if (aheadX < 0 || aheadY < 0 || aheadX >= kGridSize || aheadY >= kGridSize ||
            owner_[cellIndex(aheadX, aheadY)] != kNoCrack) {
            return;
        }
        const int parent = owner_[cellIndex(rootX, rootY)];
        const int crack = ++crackCount_;
        const double length = random_.between(8.0, 90.0);
        const std::size_t firstCell = wallCells_.size();
        double x = root.x - 0.5;
        double y = root.y - 0.5;
        double grown = 0.0;
        for (; grown < length; grown += kStep) {
            const double nextX = x + stepX;
            const double nextY = y + stepY;
            if (!clear(nextX, nextY, crack, parent, root)) {
                break;
            }
            x = nextX;
            y = nextY;
            const int bx = static_cast<int>(std::floor(x));
            const int by = static_cast<int>(std::floor(y));
            mark(bx, by, crack);
            mark(bx + 1, by, crack);
            mark(bx, by + 1, crack);
            mark(bx + 1, by + 1, crack);
        }
        if (grown < kShortestCrack) {
            // A stub would only roughen the wall it grew from: take it back.
            for (std::size_t i = firstCell; i < wallCells_.size(); ++i) {
                owner_[wallCells_[i]] = kNoCrack;
                world_.cells[wallCells_[i]].terrain = 0;
            }
            wallCells_.resize(firstCell);
        }
    }

    World& world_;
    SeededRandom& random_;
    std::vector<int> owner_;
    std::vector<int> wallCells_;
    int crackCount_ = kFrameCrack;
};

} // namespace

void buildCrackMaze(World& world) {
    SeededRandom random(0xC7AC6);
    CrackGrower grower(world, random);
    grower.grow(400000);
    keepLargestFreeArea(world);
    world.finishMap();
}

void buildCavernMaze(World& world) {
    // The automaton runs on cells two grid cells wide, so the narrowest tunnel it leaves
    // is two cells wide; one smoothing round at full size rounds the blocky edges.
    constexpr int kCoarse = kGridSize / 2;
    SeededRandom random(0xCA7E7);
    const auto smooth = [](std::vector<std::uint8_t>& rock, int size, int rounds) {
        std::vector<std::uint8_t> next(rock.size());
        for (int round = 0; round < rounds; ++round) {
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    int walls = 0;
                    for (int ny = y - 1; ny <= y + 1; ++ny) {
                        for (int nx = x - 1; nx <= x + 1; ++nx) {
                            const bool outside = nx < 0 || ny < 0 || nx >= size || ny >= size;
                            walls += outside || rock[static_cast<std::size_t>(ny * size + nx)] != 0
                                         ? 1
                                         : 0;
                        }
                    }
                    next[static_cast<std::size_t>(y * size + x)] = walls >= 5 ? 1 : 0;
                }
            }
            rock.swap(next);
        }
    };
    std::vector<std::uint8_t> coarse(kCoarse * kCoarse);
    for (int y = 0; y < kCoarse; ++y) {
        for (int x = 0; x < kCoarse; ++x) {
            const bool edge = std::min({x, y, kCoarse - 1 - x, kCoarse - 1 - y}) < 2;
            coarse[static_cast<std::size_t>(y * kCoarse + x)] = edge || random.chance(0.49) ? 1 : 0;
        }
    }
    smooth(coarse, kCoarse, 5);
    std::vector<std::uint8_t> rock(kCellCount);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            rock[cellIndex(x, y)] = coarse[static_cast<std::size_t>((y / 2) * kCoarse + x / 2)];
        }
    }
    smooth(rock, kGridSize, 1);
    const ValueNoise rubble(0xCA7E8, 9.0);
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const int cell = cellIndex(x, y);
            world.cells[cell].terrain =
                rock[cell] != 0 ? kWall : terrainLevel(rubble.fractal(x, y, 3) * 5.0 - 1.0);
        }
    }
    joinCaves(world, 24);
    world.finishMap();
}

} // namespace wayscout
