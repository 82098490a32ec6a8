// The configuration that makes the shared integer heap search the v4 A*.
#include "search/no_closed/a_star_heap_integer_no_closed.h"

namespace wayscout {
namespace {

constexpr NoClosedHeapVariant kVariant{.options = {.uniformCostApplies = 1,
                                                   .terrainCostApplies = 1,
                                                   .distanceMethodApplies = 0,
                                                   .directionsApply = 1},
                                       .diagonalCostsNeedEightDirections = false,
                                       .fullHeapRule = FullHeapRule::OverwriteLastSlot};

} // namespace

AStarHeapIntegerNoClosed::AStarHeapIntegerNoClosed(World& world, AiAgent& route)
    : NoClosedHeapSearch(world, route, kVariant) {}

} // namespace wayscout
