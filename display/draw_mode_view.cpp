// Everything is stored straight into the frame, in the order map, palette, swatch, brush
// boxes and selection frame, so that the frame lies over the box it marks. The selection
// frame is one pixel wider and taller than its box: its right column and bottom row fall
// just outside it, and the bottom row of the small brush's frame lies on the big box's top.
#include "display/draw_mode_view.h"

#include "display/draw_mode_layout.h"
#include "host/cell_block_painter.h"
#include "views/common/panel_painter.h"

namespace wayscout {
namespace {

constexpr std::uint32_t kGreen = 0x00FF00u;
constexpr std::uint32_t kRed = 0xFF0000u;

std::uint32_t grey(std::uint32_t level) {
    return (level & 0xFFu) * 0x010101u;
}

// The pixels of rect; those outside the frame are skipped.
void fill(PixelFrame& frame, const Rect& rect, std::uint32_t rgb) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (frame.contains(x, y)) {
                frame.setPixel(x, y, rgb);
            }
        }
    }
}

// The one-pixel frame round box: its top row and left column on the box, its bottom row and
// right column just outside it.
void frameBox(PixelFrame& frame, const Rect& box, std::uint32_t rgb) {
    fill(frame, Rect{box.left, box.top, box.right, box.top + 1}, rgb);
    fill(frame, Rect{box.left, box.bottom, box.right, box.bottom + 1}, rgb);
    fill(frame, Rect{box.left, box.top, box.left + 1, box.bottom}, rgb);
    fill(frame, Rect{box.right, box.top, box.right + 1, box.bottom}, rgb);
}

} // namespace

std::uint32_t brushSwatchGrey(std::int32_t brushValue) {
    // Unsigned arithmetic keeps the modulo exact for any brush value.
    return (240u - 16u * static_cast<std::uint32_t>(brushValue)) & 0xFFu;
}

void drawModeViewPaint(const World& world, PixelFrame& frame, DeviceContext& dc,
                       const DrawModeBrush& brush) {
    if (frame.pixels() == nullptr) {
        return;
    }
    paintPrologue(world, frame, dc);

    CellBlockPainter map(frame, kDrawModeMap.left, kDrawModeMap.top);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        map.set(index, terrainGreyRgb(world.cells[index].terrain));
    }

    for (int k = 0; k < kPaletteBands; ++k) {
        const int top = kPalette.top + k * kPaletteBandHeight;
        fill(frame, Rect{kPalette.left, top, kPalette.right, top + kPaletteBandHeight},
             terrainGreyRgb(k));
    }

    fill(frame, kBrushSwatch, grey(brushSwatchGrey(brush.brushValue)));

    // The small brush's box is a line across its middle, the big brush's box is filled.
    const int smallBoxMiddle = (kSmallBrushBox.top + kSmallBrushBox.bottom) / 2;
    fill(frame, Rect{kSmallBrushBox.left, smallBoxMiddle, kSmallBrushBox.right, smallBoxMiddle + 1},
         kGreen);
    fill(frame, kBigBrushBox, kGreen);

    frameBox(frame, brush.bigBrush ? kBigBrushBox : kSmallBrushBox, kRed);
}

} // namespace wayscout
