// The four option flags a search writes into the World in its declareOptions, from which the
// menu enables the uniform-cost, cost-by-terrain, distance-method and directions choices.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace wayscout {

struct OptionFlags {
    std::uint8_t uniformCostApplies = 0;
    std::uint8_t terrainCostApplies = 0;
    std::uint8_t distanceMethodApplies = 0;
    std::uint8_t directionsApply = 0;
};

inline constexpr OptionFlags kAllOptionsApply{1, 1, 1, 1};

inline void declareOptionFlags(World& world, OptionFlags flags) {
    world.uniformCostApplies = flags.uniformCostApplies;
    world.terrainCostApplies = flags.terrainCostApplies;
    world.distanceMethodApplies = flags.distanceMethodApplies;
    world.directionsApply = flags.directionsApply;
}

} // namespace wayscout
