#include "search/float_a_star_settings.h"

#include "search/number_rules.h"

namespace wayscout {

void declareFloatAStarOptions(World& world) {
    world.uniformCostApplies = 1;
    world.terrainCostApplies = 1;
    world.distanceMethodApplies = 1;
    world.directionsApply = 1;
}

void loadFloatMoveCosts(const World& world, DirectionTable<float>& directions) {
    const float straight = world.costByTerrain != 0 ? world.medianTerrainCost : world.uniformCost;
    const float diagonal =
        roundToFloat(static_cast<double>(straight) * static_cast<double>(world.diagonalCost));
    for (int i = 0; i < 8; ++i) {
        directions[static_cast<std::size_t>(i)].cost = i < 4 ? straight : diagonal;
    }
}

} // namespace wayscout
