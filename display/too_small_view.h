// The screen shown instead of every other view while the client area is smaller than the
// views need: a notice and how many pixels the width and the height are short by.
#pragma once

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "world/world.h"

namespace wayscout {

void tooSmallPaint(const World& world, PixelFrame& frame, DeviceContext& dc, int widthShort,
                   int heightShort);

} // namespace wayscout
