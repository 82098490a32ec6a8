// The agent record every search writes its route into, and that the routing view reads.
#pragma once

#include <array>
#include <cstdint>

#include "world/world.h"

namespace wayscout {

constexpr int kRouteCapacity = 2048;

struct AiAgent {
    std::uint32_t colour = 0; // 0x00RRGGBB, each component 0..254
    std::uint8_t reserved = 0;
    std::uint8_t agentFlags = 0;
    std::uint16_t cursorIndex = 0;
    std::uint16_t cursorSteps = 0;
    CellIndex start = 0;
    CellIndex goal = 0;
    // The route: move i is routeSteps[routeStart + i], a direction index 0..7, for
    // i < routeLength; routeStart + routeLength = 2048 whenever routeLength > 0.
    std::uint16_t routeStart = 0;
    std::uint16_t routeLength = 0;
    std::array<std::uint8_t, kRouteCapacity> routeSteps{};
};

} // namespace wayscout
