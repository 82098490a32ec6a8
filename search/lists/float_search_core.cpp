#include "search/lists/float_search_core.h"

namespace wayscout {

void FloatSearchCore::loadSettings() {
    start = world.start;
    goal = world.goal;
    costByTerrain = world.costByTerrain;
    distance.load(world.distanceMethod, goal);
    iterationsPerStep = world.iterationsPerStep;
    directionCount = world.directionCount;
}

} // namespace wayscout
