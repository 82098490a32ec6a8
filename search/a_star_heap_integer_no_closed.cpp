// The configuration that makes the shared integer heap search the v4 A*.
#include "search/a_star_heap_integer_no_closed.h"

namespace wayscout {
namespace {

// The report format expects fifteen integers, then a string, then one more integer. Its
// conversions have to stay in step with the arguments the shared search passes, so a line cannot
// be added or moved here alone.
constexpr NoClosedHeapVariant kVariant{
    .options = {.uniformCostApplies = 1,
                .terrainCostApplies = 1,
                .distanceMethodApplies = 0,
                .directionsApply = 1},
    .diagonalCostsNeedEightDirections = false,
    .fullHeapRule = FullHeapRule::OverwriteLastSlot,
    .reportFormat =
        "-- A* Heap, Integer, No Closed (v4) --\nf %d ... %d\ng %d ... %d\nh %d ... %d\n\n"
        "struct size %d bytes\n(heap %d B)\n(world %d B)\n[used heap %d B]\nMAX NODES %d\n\n"
        "Best Node %4d\nf %d\ng %d\nh %d\n\npath found? %s\nlength= %d\n"};

} // namespace

// No behaviour is added here; the variant passed to the base is the whole difference.
AStarHeapIntegerNoClosed::AStarHeapIntegerNoClosed(World& world, AiAgent& route)
    : NoClosedHeapSearch(world, route, kVariant) {}

AStarHeapIntegerNoClosed::~AStarHeapIntegerNoClosed() = default;

} // namespace wayscout
