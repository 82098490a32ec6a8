/*
 * Refreshes the shared settings from the world, starting with those of the base run.
 */
#include "search/lists/float_search_core.h"

namespace wayscout {

void FloatSearchCore::loadSettings() {
    SearchRun::loadSettings();
    costByTerrain = world.costByTerrain;
    distance.load(world.distanceMethod, goal);
    directionCount = world.directionCount;
}

} // namespace wayscout
