// Direct pixel stores for the views that show the whole grid at double size: cell (x, y) is
// the 2 x 2 block whose top-left pixel is (ox + 2x, oy + 2y) for the view's origin. Pixels
// that fall outside the frame are skipped, so a view never writes past its frame whatever
// the origin.
#pragma once

#include <cstdint>

#include "platform/pixel_frame.h"
#include "world/world.h"

namespace wayscout {

class CellBlockPainter {
public:
    CellBlockPainter(PixelFrame& frame, int originX, int originY)
        : frame_(frame), originX_(originX), originY_(originY) {}

    void set(CellIndex cell, std::uint32_t rgb) {
        const int left = originX_ + 2 * cellX(cell);
        const int top = originY_ + 2 * cellY(cell);
        for (int y = top; y < top + 2; ++y) {
            for (int x = left; x < left + 2; ++x) {
                if (frame_.contains(x, y)) {
                    frame_.setPixel(x, y, rgb);
                }
            }
        }
    }

private:
    PixelFrame& frame_;
    int originX_;
    int originY_;
};

} // namespace wayscout
