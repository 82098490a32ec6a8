// Where Draw Mode's parts lie in the client area, in pixels. The view draws each part in its
// rectangle and the mouse input hits the same rectangles, so what is clicked is what is shown.
// A rectangle runs from left, top up to but not including right, bottom.
#pragma once

#include "platform/device_context.h"
#include "world/world.h"

namespace wayscout {

// The grid at double size: cell (x, y) is the 2 x 2 block at (2x, 2y).
inline constexpr Rect kDrawModeMap{0, 0, 2 * kGridSize, 2 * kGridSize};

// The sixteen terrain greys, one band per value from 0 at the top.
inline constexpr int kPaletteBandHeight = 20;
inline constexpr int kPaletteBands = 16;
inline constexpr Rect kPalette{512, 0, 552, kPaletteBands* kPaletteBandHeight};

// The two brush boxes, one under the other, and the swatch of the brush's grey below them.
inline constexpr Rect kSmallBrushBox{572, 0, 632, 20};
inline constexpr Rect kBigBrushBox{572, 20, 632, 40};
inline constexpr Rect kBrushSwatch{572, 256, 632, 316};

} // namespace wayscout
