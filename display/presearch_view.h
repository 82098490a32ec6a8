// The presearch view: the number of areas and every cell's area label as a colour, the grid
// at double size centred in the client area, so that areas unreachable from each other
// stand apart.
#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "world/world.h"

namespace wayscout {

// The colour (0x00RRGGBB) of a group label: green for an unlabelled passable cell (255), red
// for a wall (0), and for an area label its bits spread over the three components so that
// neighbouring labels differ clearly.
std::uint32_t presearchLabelRgb(std::uint8_t group);

void presearchViewPaint(const World& world, PixelFrame& frame, DeviceContext& dc);

} // namespace wayscout
