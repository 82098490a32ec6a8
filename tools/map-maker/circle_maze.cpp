// Every cell of the grid is classified by its polar position: which ring and sector it lies
// in and how close it is to that cell's four boundaries. A boundary is wall unless the maze
// opens it; where two boundaries meet the corner post is always wall, so no diagonal step
// slips past the end of a wall.
#include "circle_maze.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "maze_carving.h"
#include "maze_graph.h"
#include "seeded_random.h"
#include "terrain_painting.h"

namespace wayscout {

namespace {

constexpr double kCircleCentreRadius = 8.0;
constexpr double kRingWidth = 7.0;
constexpr int kRingCount = 15;
constexpr int kInnerSectors = 6;
constexpr double kCircleWallWidth = 2.4;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

class RingLayout {
public:
    RingLayout() {
        sectors_.push_back(1); // the centre cell
        firstNode_.push_back(0);
        int count = kInnerSectors;
        int nodes = 1;
        for (int ring = 1; ring <= kRingCount; ++ring) {
            if (ring > 1 && kTwoPi * innerRadius(ring) / count > 2.0 * kRingWidth) {
                count *= 2;
            }
            sectors_.push_back(count);
            firstNode_.push_back(nodes);
            nodes += count;
        }
        nodeCount_ = nodes;
    }

    int nodeCount() const { return nodeCount_; }
    int sectors(int ring) const { return sectors_[static_cast<std::size_t>(ring)]; }
    int node(int ring, int sector) const {
        return firstNode_[static_cast<std::size_t>(ring)] + sector;
    }
    double innerRadius(int ring) const { return kCircleCentreRadius + (ring - 1) * kRingWidth; }
    double outerRadius() const { return kCircleCentreRadius + kRingCount * kRingWidth; }

    // The sector of `ring` that holds angle `theta` in [0, 2 pi).
    int sectorAt(int ring, double theta) const {
        const int count = sectors(ring);
        return std::min(count - 1, static_cast<int>(theta / kTwoPi * count));
    }

private:
    std::vector<int> sectors_;
    std::vector<int> firstNode_;
    int nodeCount_ = 0;
};

// The rings' cells, each joined to its neighbours along its ring and to the one it faces
// inwards, carved into a maze from the centre.
MazeGraph carvedRingMaze(const RingLayout& layout) {
    MazeGraph graph(layout.nodeCount());
    for (int ring = 1; ring <= kRingCount; ++ring) {
        const int count = layout.sectors(ring);
        const int inwardCount = layout.sectors(ring - 1);
        for (int sector = 0; sector < count; ++sector) {
            graph.addEdge(layout.node(ring, sector), layout.node(ring, (sector + 1) % count));
            graph.addEdge(layout.node(ring, sector),
                          layout.node(ring - 1, sector * inwardCount / count));
        }
    }
    SeededRandom random(0xC1C1E);
    carveDepthFirst(graph, layout.node(0, 0), random);
    return graph;
}

// The carved ring maze and which points of the grid its walls cover.
class CircleMazeDrawing {
public:
    CircleMazeDrawing()
        : graph_(carvedRingMaze(layout_)),
          // The way in: the outer sector facing up and to the left.
          entrance_(layout_.sectorAt(kRingCount, 1.25 * std::numbers::pi)) {}

    // Free unless a wall of the maze covers the point at radius r and angle theta.
    bool isFree(double r, double theta) const {
        // The bands half a wall wide on either side of the centre's edge and of the outer
        // edge belong to the innermost and the outermost ring.
        if (r < kCircleCentreRadius - kHalfWall || r >= layout_.outerRadius() + kHalfWall) {
            return true;
        }
        const int ring =
            std::clamp(static_cast<int>(std::floor((r - kCircleCentreRadius) / kRingWidth)) + 1, 1,
                       kRingCount);
        const int count = layout_.sectors(ring);
        const int sector = layout_.sectorAt(ring, theta);
        const double sectorAngle = kTwoPi / count;
        const bool inner = r - layout_.innerRadius(ring) < kHalfWall;
        const bool outer = layout_.innerRadius(ring) + kRingWidth - r < kHalfWall;
        const bool start = r * (theta - sector * sectorAngle) < kHalfWall;
        const bool end = r * ((sector + 1) * sectorAngle - theta) < kHalfWall;
        if ((inner || outer) && (start || end)) {
            return false;
        }
        const int here = layout_.node(ring, sector);
        if (inner) {
            return opens(here, ring - 1, theta);
        }
        if (outer) {
            return ring == kRingCount ? sector == entrance_ : opens(here, ring + 1, theta);
        }
        if (start) {
            return graph_.isPassage(here, layout_.node(ring, (sector + count - 1) % count));
        }
        if (end) {
            return graph_.isPassage(here, layout_.node(ring, (sector + 1) % count));
        }
        return true;
    }

private:
    static constexpr double kHalfWall = kCircleWallWidth / 2.0;

    // Whether the maze opens the way from `here` to the cell of `ring` at angle theta.
    bool opens(int here, int ring, double theta) const {
        return graph_.isPassage(here, layout_.node(ring, layout_.sectorAt(ring, theta)));
    }

    RingLayout layout_;
    MazeGraph graph_;
    int entrance_;
};

} // namespace

void buildCircleMaze(World& world) {
    const CircleMazeDrawing maze;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            const double dx = p.x - 128.0;
            const double dy = p.y - 128.0;
            double theta = std::atan2(dy, dx);
            if (theta < 0.0) {
                theta += kTwoPi;
            }
            world.cells[cellIndex(x, y)].terrain =
                maze.isFree(std::hypot(dx, dy), theta) ? 0 : kWall;
        }
    }
    world.finishMap();
}

} // namespace wayscout
