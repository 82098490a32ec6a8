#include "app/start_up.h"

#include "world/map_locator.h"
#include "world/tga_map.h"

namespace wayscout {

std::string loadStartUpMap(World& world) {
    std::string path = locateBuiltInMap(kStartUpMap);
    loadTgaMap(world, path);
    return path;
}

std::unique_ptr<SearchHost> startUp(World& world, RandomSequence& random, const StartUpPlan& plan) {
    world.setStart(plan.start);
    world.setGoal(plan.goal);
    if (plan.loadMap) {
        plan.loadMap(world);
    }
    return std::make_unique<SearchHost>(world, random);
}

} // namespace wayscout
