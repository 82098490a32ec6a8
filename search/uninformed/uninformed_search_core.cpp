#include "search/uninformed/uninformed_search_core.h"

#include "search/common/route_writer.h"

namespace wayscout {

void UninformedSearchCore::declareOptions(bool costsApply) {
    world.uniformCostApplies = costsApply ? 1 : 0;
    world.terrainCostApplies = costsApply ? 1 : 0;
    world.distanceMethodApplies = 0;
    world.directionsApply = 1;
}

void UninformedSearchCore::loadSettings() {
    SearchRun::loadSettings();
    directionCount = world.directionCount;
}

void UninformedSearchCore::syncTerrain() {
    timed([this] { grid.copyTerrain(world); });
}

} // namespace wayscout
