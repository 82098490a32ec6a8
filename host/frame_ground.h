// The ground every full-frame view paints on, the routing view's as much as each search's:
// the scheme's background with its text colours, and the grey a terrain value shows as.
#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "world/world.h"

namespace wayscout {

// Fills the client area with the scheme's background and sets the DC's colours.
void paintPrologue(const World& world, PixelFrame& frame, DeviceContext& dc);

// How every view shows a terrain value 0..15: the grey 255 - 16 x terrain.
constexpr std::uint32_t terrainGreyRgb(int terrain) {
    return (static_cast<std::uint32_t>(255 - 16 * terrain) & 0xFFu) * 0x010101u;
}

} // namespace wayscout
