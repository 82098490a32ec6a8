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

} // namespace

void buildCircleMaze(World& world) {
    const RingLayout layout;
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
    // The way in: the outer sector facing up and to the left.
    const int entrance = layout.sectorAt(kRingCount, 1.25 * std::numbers::pi);

    const double halfWall = kCircleWallWidth / 2.0;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const Point p = cellCentre(x, y);
            const double dx = p.x - 128.0;
            const double dy = p.y - 128.0;
            const double r = std::hypot(dx, dy);
            double theta = std::atan2(dy, dx);
            if (theta < 0.0) {
                theta += kTwoPi;
            }
            bool free = true;
            // The bands half a wall wide on either side of the centre's edge and of the outer
            // edge belong to the innermost and the outermost ring.
            if (r >= kCircleCentreRadius - halfWall && r < layout.outerRadius() + halfWall) {
                const int ring = std::clamp(
                    static_cast<int>(std::floor((r - kCircleCentreRadius) / kRingWidth)) + 1, 1,
                    kRingCount);
                const int count = layout.sectors(ring);
                const int sector = layout.sectorAt(ring, theta);
                const int here = layout.node(ring, sector);
                const double fromInner = r - layout.innerRadius(ring);
                const double toOuter = layout.innerRadius(ring) + kRingWidth - r;
                const double sectorAngle = kTwoPi / count;
                const double fromStart = r * (theta - sector * sectorAngle);
                const double toEnd = r * ((sector + 1) * sectorAngle - theta);
                const bool inner = fromInner < halfWall;
                const bool outer = toOuter < halfWall;
                const bool start = fromStart < halfWall;
                const bool end = toEnd < halfWall;
                if ((inner || outer) && (start || end)) {
                    free = false;
                } else if (inner) {
                    free = graph.isPassage(here,
                                           layout.node(ring - 1, layout.sectorAt(ring - 1, theta)));
                } else if (outer) {
                    free = ring == kRingCount
                               ? sector == entrance
                               : graph.isPassage(
                                     here, layout.node(ring + 1, layout.sectorAt(ring + 1, theta)));
                } else if (start) {
                    free = graph.isPassage(here, layout.node(ring, (sector + count - 1) % count));
                } else if (end) {
                    free = graph.isPassage(here, layout.node(ring, (sector + 1) % count));
                }
            }
            world.cells[cellIndex(x, y)].terrain = free ? 0 : kWall;
        }
    }
    world.finishMap();
}

} // namespace wayscout
