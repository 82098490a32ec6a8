#include "search/uninformed/uninformed_search_core.h"

#include "search/common/route_writer.h"

namespace wayscout {

void UninformedSearchCore::declareOptions(bool costsApply) {
    world.uniformCostApplies = costsApply;
    world.terrainCostApplies = costsApply;
    world.distanceMethodApplies = false;
    world.directionsApply = true;
}

void UninformedSearchCore::loadSettings() {
    SearchRun::loadSettings();
    directionCount = world.directionCount;
}

void UninformedSearchCore::syncTerrain() {
    timed([this] { grid.copyTerrain(world); });
}

} // namespace wayscout
