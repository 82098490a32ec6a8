// Everything is stored straight into the frame, in the order map, palette, swatch, brush
// boxes and selection frame, so that the frame lies over the box it marks. The selection
// frame is one pixel wider and taller than its box: its right column and bottom row fall
// just outside it, and the bottom row of the small brush's frame lies on the big box's top.
#include "display/draw_mode_view.h"

#include "display/cell_block_painter.h"
#include "search/common/panel_painter.h"

namespace wayscout {
namespace {

constexpr int kPaletteLeft = 512;
constexpr int kPaletteRight = 551;
constexpr int kPaletteBandHeight = 20;
constexpr int kTerrainValues = 16;
constexpr int kBoxLeft = 572;
constexpr int kBoxRight = 631;
constexpr int kBoxHeight = 20;
constexpr int kSmallBoxTop = 0;
constexpr int kSmallBoxLineY = 10;
constexpr int kBigBoxTop = 20;
constexpr int kFrameRight = 632;
constexpr int kSwatchTop = 256;
constexpr int kSwatchBottom = 315;

constexpr std::uint32_t kGreen = 0x00FF00u;
constexpr std::uint32_t kRed = 0xFF0000u;

std::uint32_t grey(std::uint32_t level) {
    return (level & 0xFFu) * 0x010101u;
}

// Pixels left..right, top..bottom, both inclusive; pixels outside the frame are skipped.
void fill(PixelFrame& frame, int left, int top, int right, int bottom, std::uint32_t rgb) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (frame.contains(x, y)) {
                frame.setPixel(x, y, rgb);
            }
        }
    }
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

    CellBlockPainter map(frame, 0, 0);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        map.set(index, grey(255u - 16u * world.cells[index].terrain));
    }

    for (int k = 0; k < kTerrainValues; ++k) {
        const int top = k * kPaletteBandHeight;
        fill(frame, kPaletteLeft, top, kPaletteRight, top + kPaletteBandHeight - 1,
             grey(255u - 16u * static_cast<std::uint32_t>(k)));
    }

    fill(frame, kBoxLeft, kSwatchTop, kBoxRight, kSwatchBottom,
         grey(brushSwatchGrey(brush.brushValue)));

    fill(frame, kBoxLeft, kSmallBoxLineY, kBoxRight, kSmallBoxLineY, kGreen);
    fill(frame, kBoxLeft, kBigBoxTop, kBoxRight, kBigBoxTop + kBoxHeight - 1, kGreen);

    const int top = brush.bigBrush ? kBigBoxTop : kSmallBoxTop;
    fill(frame, kBoxLeft, top, kBoxRight, top, kRed);
    fill(frame, kBoxLeft, top + kBoxHeight, kBoxRight, top + kBoxHeight, kRed);
    fill(frame, kBoxLeft, top, kBoxLeft, top + kBoxHeight - 1, kRed);
    fill(frame, kFrameRight, top, kFrameRight, top + kBoxHeight - 1, kRed);
}

} // namespace wayscout
