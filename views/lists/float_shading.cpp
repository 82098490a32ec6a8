/*
 * Computes single colour components from numbers, for the array and list views to pack into
 * pixels.
 */
#include "views/lists/float_shading.h"

#include "search/common/direction_table.h"
#include "search/common/number_rules.h"

namespace wayscout {

std::uint32_t shade(double value, float maximum, Shading shading, double full) {
    // The two forms can differ by a step: at value = maximum = 25 division gives 255, but the
    // reciprocal rounds to just under 0.04 as a float and gives 254.
    const double scaled =
        shading == Shading::Division
            ? full * value / static_cast<double>(maximum)
            : value * static_cast<double>(roundToFloat(1.0 / static_cast<double>(maximum))) * full;
    // The mask keeps the low byte, so a scaled value of 256 would wrap to 0.
    return static_cast<std::uint32_t>(truncToInt64(scaled)) & 0xFFu;
}

std::uint32_t successorRed(const std::array<std::uint16_t, 8>& children, int directionCount) {
    std::uint32_t successors = 0;
    const int tried = triedDirections(directionCount);
    for (int i = 0; i < tried; ++i) {
        successors += children[static_cast<std::size_t>(i)] != 0 ? 1u : 0u;
    }
    // Eight successors give 248 and four give 252, so a full count still fits one component.
    return successors * (directionCount == 8 ? 31u : 63u);
}

} // namespace wayscout
