// The square shape measures by the larger offset, so a labyrinth designed with round rings
// draws square ones with the same circuits, lanes and gates.
#include "labyrinth_shape.h"

#include <algorithm>
#include <cmath>

namespace wayscout {

int CircuitRadii::circuitAt(double r) const {
    for (int circuit = 1; circuit <= circuits; ++circuit) {
        if (r >= inner(circuit) && r < outer(circuit)) {
            return circuit;
        }
    }
    return 0;
}

double ringRadius(RingShape shape, double dx, double dy) {
    return shape == RingShape::Round ? std::hypot(dx, dy) : std::max(std::abs(dx), std::abs(dy));
}

} // namespace wayscout
