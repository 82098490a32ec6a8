#include "display/presearch_view.h"

#include <cstdio>

#include "host/cell_block_painter.h"
#include "views/common/panel_painter.h"

namespace wayscout {

std::uint32_t presearchLabelRgb(std::uint8_t group) {
    if (group == kUnlabelled) {
        return rgbPixel(0, 255, 0);
    }
    if (group == kWallLabel) {
        return rgbPixel(255, 0, 0);
    }
    const auto bit = [group](int n) { return (group >> n) & 1u; };
    const unsigned red = 128 * bit(0) + 32 * bit(3);
    const unsigned green = 128 * bit(1) + 32 * bit(4) + bit(6);
    const unsigned blue = 128 * bit(2) + 32 * bit(5);
    return rgbPixel(red, green, blue);
}

void presearchViewPaint(const World& world, PixelFrame& frame, DeviceContext& dc) {
    if (frame.pixels() == nullptr) {
        return;
    }
    paintPrologue(world, frame, dc);
    char text[64];
    std::snprintf(text, sizeof text, "%d groups of areas unpathable to each other",
                  world.groupCount);
    dc.drawText(text, clientRect(frame), TextAlign::Centre);

    // The grid at double size, centred: its half side is one grid side.
    CellBlockPainter blocks(frame, frame.width() / 2 - kGridSize, frame.height() / 2 - kGridSize);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        blocks.set(index, presearchLabelRgb(world.cells[index].group));
    }
}

} // namespace wayscout
