#include "search/common/route_writer.h"

namespace wayscout {

void RouteWriter::begin() {
    record_.routeSteps.fill(0);
    record_.agentFlags = static_cast<std::uint8_t>((record_.agentFlags | 1u) & ~2u);
    position_ = kRouteCapacity - 1;
    lastWritten_ = -1;
}

void RouteWriter::put(std::uint8_t direction) {
    record_.routeSteps[static_cast<std::size_t>(position_)] = direction;
    lastWritten_ = position_;
    position_ = position_ == 0 ? kRouteCapacity - 1 : position_ - 1;
}

void RouteWriter::finish(CellIndex seed, CellIndex goal) {
    const int routeStart = (lastWritten_ <= 0) ? kRouteCapacity : lastWritten_;
    record_.routeStart = static_cast<std::uint16_t>(routeStart);
    record_.routeLength = static_cast<std::uint16_t>(kRouteCapacity - routeStart);
    record_.start = seed;
    record_.goal = goal;
    record_.cursorIndex = record_.routeStart;
    record_.cursorSteps = 0;
}

} // namespace wayscout
