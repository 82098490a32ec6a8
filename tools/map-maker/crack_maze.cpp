// A crack starts on an existing wall and grows straight until it would come closer than a
// corridor's width to any other wall. Since every crack is joined to the walls at its root
// and touches nothing else, the walls stay one connected piece and the free ground stays one
// piece without loops: a perfect maze. Pockets that a crack may pinch off right beside its
// root are filled at the end.
#include "crack_maze.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "seeded_random.h"
#include "terrain_painting.h"

namespace wayscout {

namespace {

constexpr int kNoCrack = 0;
constexpr int kFrameCrack = 1;

bool isFloor(std::uint8_t terrain) {
    return terrain != kWall;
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
    static constexpr double kCrackStep = 0.5;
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
        const double stepX = std::cos(angle) * kCrackStep;
        const double stepY = std::sin(angle) * kCrackStep;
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
        for (; grown < length; grown += kCrackStep) {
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
    // Walls over any pocket a crack pinched off beside its root.
    std::vector<int> labels;
    const int largest = labelAreas(world, isFloor, labels);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (labels[cell] != largest) {
            world.cells[cell].terrain = kWall;
        }
    }
    world.finishMap();
}

} // namespace wayscout
