// Panel pieces the views of the float A* searches share: the colour shade of a value against
// its maximum and the red shade that counts a node's successors.
#pragma once

#include <array>
#include <cstdint>

namespace wayscout {

// How a panel scales a value to a colour component. The views differ here, and the
// difference shows in the last shade step: full x value / maximum, or value x (1 / maximum)
// x full with the reciprocal rounded to float first.
enum class Shading { Division, Reciprocal };

// The component, truncated toward zero; full is 255 for most panels, 239 for a few.
std::uint32_t shade(double value, float maximum, Shading shading, double full = 255.0);

// Red for a node with this many successors among its first directionCount children:
// 31 per successor with 8 directions, 63 with 4.
std::uint32_t successorRed(const std::array<std::uint16_t, 8>& children, int directionCount);

} // namespace wayscout
