// Below the centre the lanes are vertical strips: the near lane starts half a wall from the
// axis, the far lane one wall beyond the near one. A turn is a stretch of lane joining two
// circuits across the circuits between them; each circuit ends, on each side, at the lane
// of the turn it takes there. The path 3, 2, 1, 4, 7, 6, 5, centre gives:
//   right side: 3 to 2 and 7 to 6 in the far lane, 1 to 4 and 5 to the centre in the near;
//   left side: 2 to 1 and 6 to 5 in the far lane, the entrance to 3 and 4 to 7 in the near.
#include "classical_labyrinth.h"

#include <array>
#include <cmath>
#include <limits>

namespace wayscout {

namespace {

struct Turn {
    bool right;
    bool nearLane;
    int outerCircuit; // 0: the outside
    int innerCircuit; // 8: the centre
};

constexpr int kCentre = 8;
constexpr std::array<Turn, 8> kTurns{{
    {true, false, 2, 3},
    {true, false, 6, 7},
    {true, true, 1, 4},
    {true, true, 5, kCentre},
    {false, false, 1, 2},
    {false, false, 5, 6},
    {false, true, 0, 3},
    {false, true, 4, 7},
}};

// Which lane each circuit reaches, on the left and on the right (true: the near lane).
constexpr std::array<bool, 8> kLeftEndNear{false, false, false, true, true, false, false, true};
constexpr std::array<bool, 8> kRightEndNear{false, true, false, false, true, true, false, false};

} // namespace

ClassicalLabyrinth::ClassicalLabyrinth(RingShape shape, const CircuitRadii& radii)
    : shape_(shape), radii_(radii) {}

double ClassicalLabyrinth::laneStart(Lane lane) const {
    const double nearStart = radii_.wall / 2.0;
    return lane == Lane::Near ? nearStart : nearStart + radii_.corridor + radii_.wall;
}

ClassicalLabyrinth::Lane ClassicalLabyrinth::laneAt(double offAxis) const {
    for (const Lane lane : {Lane::Near, Lane::Far}) {
        if (offAxis >= laneStart(lane) && offAxis < laneStart(lane) + radii_.corridor) {
            return lane;
        }
    }
    return Lane::None;
}

bool ClassicalLabyrinth::turnCovers(bool right, Lane lane, double r) const {
    for (const Turn& turn : kTurns) {
        if (turn.right != right || turn.nearLane != (lane == Lane::Near)) {
            continue;
        }
        const double low = turn.innerCircuit == kCentre ? 0.0 : radii_.inner(turn.innerCircuit);
        const double high = turn.outerCircuit == 0 ? std::numeric_limits<double>::infinity()
                                                   : radii_.outer(turn.outerCircuit);
        if (r >= low && r < high) {
            return true;
        }
    }
    return false;
}

bool ClassicalLabyrinth::isFree(double dx, double dy) const {
    const double r = ringRadius(shape_, dx, dy);
    if (r < radii_.centreRadius) {
        return true;
    }
    const bool below = dy > 0.0;
    const bool right = dx > 0.0;
    if (below) {
        const Lane lane = laneAt(std::abs(dx));
        if (lane != Lane::None && turnCovers(right, lane, r)) {
            return true;
        }
    }
    if (r >= radii_.outside()) {
        return true;
    }
    const int circuit = radii_.circuitAt(r);
    if (circuit == 0) {
        return false;
    }
    if (!below) {
        return true;
    }
    const bool endNear = (right ? kRightEndNear : kLeftEndNear)[static_cast<std::size_t>(circuit)];
    return std::abs(dx) >= laneStart(endNear ? Lane::Near : Lane::Far);
}

} // namespace wayscout
