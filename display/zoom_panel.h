// The x2 zoom of the top-left panel, enlarged in place over the panels beside and below it.
#pragma once

#include "platform/pixel_frame.h"

namespace wayscout {

// Each pixel (x, y) of x 0..255, y 0..255 becomes the 2 x 2 block at (2x, 2y). The copy runs
// backwards from (255, 255), so no source pixel is overwritten before it has been read.
void zoomPanel(PixelFrame& frame);

} // namespace wayscout
