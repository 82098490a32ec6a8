#include "search/common/route_writer.h"

namespace wayscout {

void RouteWriter::begin() {
    record_.routeSteps.fill(0);
    record_.agentFlags = static_cast<std::uint8_t>((record_.agentFlags | 1u) & ~2u);
}

void RouteWriter::finish(CellIndex seed, CellIndex goal, int lastWritten) {
    const int routeStart = (lastWritten <= 0) ? kRouteCapacity : lastWritten;
    record_.routeStart = static_cast<std::uint16_t>(routeStart);
    record_.routeLength = static_cast<std::uint16_t>(kRouteCapacity - routeStart);
    record_.start = seed;
    record_.goal = goal;
    record_.cursorIndex = record_.routeStart;
    record_.cursorSteps = 0;
}

} // namespace wayscout
