// The configuration that makes the shared integer heap search the Development variant.
#include "search/development_search.h"

namespace wayscout {
namespace {

constexpr NoClosedHeapVariant kVariant{
    .options = kAllOptionsApply,
    .diagonalCostsNeedEightDirections = true,
    .fullHeapRule = FullHeapRule::DropNewcomer,
    .reportFormat =
        "-- Development --\nf %d ... %d\ng %d ... %d\nh %d ... %d\n\n"
        "struct size %d bytes\n(heap %d B)\n(world %d B)\n[used heap %d B]\nMAX world %d\n\n"
        "Best Node %4d\nf %d\ng %d\nh %d\n\npath found? %s\nlength= %d\n"};

} // namespace

DevelopmentSearch::DevelopmentSearch(World& world, AiAgent& route)
    : NoClosedHeapSearch(world, route, kVariant) {}

DevelopmentSearch::~DevelopmentSearch() = default;

} // namespace wayscout
