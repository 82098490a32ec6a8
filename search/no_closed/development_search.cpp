// The configuration that makes the shared integer heap search the Development variant.
#include "search/no_closed/development_search.h"

namespace wayscout {
namespace {

constexpr NoClosedHeapVariant kVariant{.options = kAllOptionsApply,
                                       .diagonalCostsNeedEightDirections = true,
                                       .fullHeapRule = FullHeapRule::DropNewcomer};

} // namespace

DevelopmentSearch::DevelopmentSearch(World& world, AiAgent& route)
    : NoClosedHeapSearch(world, route, kVariant) {}

} // namespace wayscout
