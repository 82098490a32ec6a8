// The Draw Mode view: the map alone at double size in the top-left 512 x 512 pixels, beside
// it the palette of the sixteen terrain greys, the two brush boxes with a red frame round
// the selected one, and a swatch of the current brush. The click regions of Draw Mode are
// laid over these same pixels, so the view draws nothing else: no text, no marks.
#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "world/world.h"

namespace wayscout {

// The shell's Draw Mode brush state, which the view shows beside the map.
struct DrawModeBrush {
    std::int32_t brushValue = 15;
    bool bigBrush = false;
};

// The swatch grey of a brush: 240 - 16 x brushValue, modulo 256 (15 is black, 0 is 240).
std::uint32_t brushSwatchGrey(std::int32_t brushValue);

void drawModeViewPaint(const World& world, PixelFrame& frame, DeviceContext& dc,
                       const DrawModeBrush& brush);

} // namespace wayscout
