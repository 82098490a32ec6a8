// A room's two walls are Archimedean spirals. At radius r and angle a the spiral coordinate
// r / P - t, with t the turn fraction of a measured from the room's own start angle in its
// own sense of rotation and P the radial distance of one full turn, grows by one per turn
// outwards; its fraction names the place across the spiral: [0, w) wall, [w, 0.5) the first
// corridor, [0.5, 0.5 + w) wall, [0.5 + w, 1) the second corridor, w = wall / P.
//
// The room ends where the coordinate reaches a limit that is half a turn lower on one half
// of the room than on the other. The room's edge then runs along the spiral, so no corridor
// is cut off in slivers, and the outermost lane is the first corridor on one half and the
// second on the other, with the step between the halves closing both lanes' ends. Doors to
// the four neighbours point a quarter turn apart: a room's start angle puts two
// neighbouring door directions on one half and the other two on the other half, each an
// eighth of a turn from the half's middle, so a door always opens straight into a lane.
#include "spiral_maze.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "maze_carving.h"
#include "seeded_random.h"
#include "square_grid_maze.h"
#include "terrain_painting.h"

namespace wayscout {

namespace {

constexpr int kRoomsPerSide = 3;
constexpr double kRoomSpacing = 85.0;
constexpr double kFirstCentre = 43.5; // on a cell centre, so passages are whole cells wide
constexpr double kCorridor = 3.0;
constexpr double kSpiralWallWidth = 2.0;
constexpr double kTurnPitch = 2.0 * (kCorridor + kSpiralWallWidth);
constexpr double kSpiralCentreRadius = 5.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The coordinate's limit on one half: a whole number of half turns, so the outermost lane is
// a full corridor wide. The room reaches out to 3.5 to 4 turns, 35 to 40 cells.
constexpr double kOuterTurns = 3.5;

// Door directions in screen angles (y down): east, south, west, north.
constexpr std::array<int, 4> kStepX{1, 0, -1, 0};
constexpr std::array<int, 4> kStepY{0, 1, 0, -1};

double fraction(double value) {
    return value - std::floor(value);
}

struct RoomSpiral {
    double start = 0.0; // the room's own start angle
    double sense = 1.0; // +1 or -1

    double turnFraction(double angle) const { return fraction(sense * (angle - start) / kTwoPi); }

    // The spiral coordinate's limit at this angle: half a turn lower on the half where t is
    // 0.5 or more, whose outermost lane is therefore the other corridor.
    double limit(double angle) const {
        return turnFraction(angle) >= 0.5 ? kOuterTurns - 0.5 : kOuterTurns;
    }

    // Inside the room and on one of its corridors (the centre where they meet included).
    bool isFree(double r, double angle) const {
        if (r < kSpiralCentreRadius) {
            return true;
        }
        const double coordinate = r / kTurnPitch - turnFraction(angle);
        if (coordinate >= limit(angle)) {
            return false;
        }
        const double wallShare = kSpiralWallWidth / kTurnPitch;
        const double place = fraction(coordinate);
        return !(place < wallShare || (place >= 0.5 && place < 0.5 + wallShare));
    }

    // How far out the room reaches at this angle.
    double edge(double angle) const { return kTurnPitch * (limit(angle) + turnFraction(angle)); }
};

// The start angle that centres the half where t is 0.5 or more between door directions
// `first` and `first + 1` (mod 4), leaving the other two directions on the other half.
RoomSpiral spiralFor(int first, double sense) {
    const double between = (first + 0.5) * kTwoPi / 4.0;
    RoomSpiral spiral;
    spiral.sense = sense;
    spiral.start = between - sense * 0.75 * kTwoPi;
    return spiral;
}

// Nine spiral rooms, three by three, joined into a maze by doors between neighbours.
class SpiralRooms {
public:
    SpiralRooms() : rooms_(kRoomsPerSide, kRoomsPerSide) {
        SeededRandom random(0x5719A1);
        carveDepthFirst(rooms_.graph(), rooms_.node(1, 1), random);
        for (int row = 0; row < kRoomsPerSide; ++row) {
            for (int column = 0; column < kRoomsPerSide; ++column) {
                spirals_[static_cast<std::size_t>(rooms_.node(column, row))] =
                    spiralFor(firstOfBestDoorPair(column, row), random.chance(0.5) ? 1.0 : -1.0);
            }
        }
    }

    // In the nearest room's corridors or on a passage from it through one of its doors.
    bool isFree(Point p) const {
        const int column =
            std::clamp(static_cast<int>(std::lround((p.x - kFirstCentre) / kRoomSpacing)), 0,
                       kRoomsPerSide - 1);
        const int row =
            std::clamp(static_cast<int>(std::lround((p.y - kFirstCentre) / kRoomSpacing)), 0,
                       kRoomsPerSide - 1);
        const double dx = p.x - (kFirstCentre + column * kRoomSpacing);
        const double dy = p.y - (kFirstCentre + row * kRoomSpacing);
        const RoomSpiral& spiral = spirals_[static_cast<std::size_t>(rooms_.node(column, row))];
        const double angle = std::atan2(dy, dx);
        bool free = spiral.isFree(std::hypot(dx, dy), angle);
        // A passage to a neighbour: a straight strip along the line between the two
        // centres, from the edge of one room's outermost lane to the other's.
        for (int direction = 0; direction < 4 && !free; ++direction) {
            const double along = dx * kStepX[direction] + dy * kStepY[direction];
            const double across = dx * kStepY[direction] - dy * kStepX[direction];
            free = hasDoor(column, row, direction) && along > spiral.edge(angle) - 1.0 &&
                   std::abs(across) < kCorridor / 2.0;
        }
        return free;
    }

private:
    bool hasDoor(int column, int row, int direction) const {
        const int c = column + kStepX[direction];
        const int r = row + kStepY[direction];
        if (c < 0 || r < 0 || c >= kRoomsPerSide || r >= kRoomsPerSide) {
            return false;
        }
        return rooms_.graph().isPassage(rooms_.node(column, row), rooms_.node(c, r));
    }

    // The door direction `first` that, with `first + 1`, splits the room's doors most evenly
    // between the spiral's two halves (the lowest such direction).
    int firstOfBestDoorPair(int column, int row) const {
        int bestFirst = 0;
        int bestSplit = -1;
        for (int first = 0; first < 4; ++first) {
            int onFirst = 0;
            int onSecond = 0;
            for (int direction = 0; direction < 4; ++direction) {
                if (hasDoor(column, row, direction)) {
                    const bool firstCorridor = direction == first || direction == (first + 1) % 4;
                    (firstCorridor ? onFirst : onSecond) += 1;
                }
            }
            if (onFirst * onSecond > bestSplit) {
                bestSplit = onFirst * onSecond;
                bestFirst = first;
            }
        }
        return bestFirst;
    }

    SquareGridMaze rooms_;
    std::array<RoomSpiral, kRoomsPerSide * kRoomsPerSide> spirals_{};
};

} // namespace

void buildSpiralMaze(World& world) {
    const SpiralRooms rooms;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            world.cells[cellIndex(x, y)].terrain = rooms.isFree(cellCentre(x, y)) ? 0 : kWall;
        }
    }
    world.finishMap();
}

} // namespace wayscout
