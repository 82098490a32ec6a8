// The four option flags a search writes into the World in its declareOptions, from which the
// menu enables the uniform-cost, cost-by-terrain, distance-method and directions choices.
#pragma once

#include "world/world.h"

namespace wayscout {

struct OptionFlags {
    bool uniformCostApplies = false;
    bool terrainCostApplies = false;
    bool distanceMethodApplies = false;
    bool directionsApply = false;
};

inline constexpr OptionFlags kAllOptionsApply{true, true, true, true};

inline void declareOptionFlags(World& world, OptionFlags flags) {
    world.uniformCostApplies = flags.uniformCostApplies;
    world.terrainCostApplies = flags.terrainCostApplies;
    world.distanceMethodApplies = flags.distanceMethodApplies;
    world.directionsApply = flags.directionsApply;
}

} // namespace wayscout
