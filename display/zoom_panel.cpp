#include "display/zoom_panel.h"

#include <algorithm>

#include "world/world.h"

namespace wayscout {
namespace {

// The 2 x 2 block that cell (x, y) becomes, as far as it lies in the frame.
void setDoubledCell(PixelFrame& frame, int x, int y, std::uint32_t pixel) {
    for (int dy = 1; dy >= 0; --dy) {
        for (int dx = 1; dx >= 0; --dx) {
            if (frame.contains(2 * x + dx, 2 * y + dy)) {
                frame.setPixel(2 * x + dx, 2 * y + dy, pixel);
            }
        }
    }
}

} // namespace

void zoomPanel(PixelFrame& frame) {
    if (frame.pixels() == nullptr) {
        return;
    }
    // Clipped to the frame, so a frame smaller than the panel enlarges only what it holds.
    const int lastX = std::min(kLastGridIndex, frame.width() - 1);
    const int lastY = std::min(kLastGridIndex, frame.height() - 1);
    for (int y = lastY; y >= 0; --y) {
        for (int x = lastX; x >= 0; --x) {
            setDoubledCell(frame, x, y, frame.pixel(x, y));
        }
    }
}

} // namespace wayscout
