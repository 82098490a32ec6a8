// The brush can hold 16 and more (a click below the palette's last band picks y / 20), but a
// cell holds only 0..15. The cell gets the brush's low four bits: the grey every view and the
// swatch show for such a brush and the value a saved map file records for it, so what is
// painted is what was shown, and the presearch and the searches agree on which cells are walls.
#include "app/draw_mode_painter.h"

#include <cstdlib>

#include "world/world.h"

namespace wayscout {
namespace {

constexpr int kBigBrushFirstOffset = -3;
constexpr int kBigBrushLastOffset = 2;

} // namespace

DrawModePainter::DrawModePainter(World& world, std::int32_t brushValue)
    : world_(world), terrain_(static_cast<std::uint8_t>(brushValue & 15)) {}

void DrawModePainter::paintCell(int x, int y) {
    if (x >= 0 && x < kGridSize && y >= 0 && y < kGridSize) {
        world_.cells[cellIndex(x, y)].terrain = terrain_;
    }
}

void DrawModePainter::paintLine(int x0, int y0, int x1, int y1) {
    int x = x0;
    int y = y0;
    const int dx = std::abs(x1 - x0);
    const int sx = x1 < x0 ? -1 : 1;
    const int dy = std::abs(y1 - y0);
    const int sy = y1 < y0 ? -1 : 1;
    if (dx >= dy) {
        int e = 2 * dy - dx;
        while (x != x1) {
            paintCell(x, y);
            if (e >= 0) {
                y += sy;
                e -= 2 * dx;
            }
            x += sx;
            e += 2 * dy;
        }
    } else {
        int e = 2 * dx - dy;
        while (y != y1) {
            paintCell(x, y);
            if (e >= 0) {
                x += sx;
                e -= 2 * dy;
            }
            y += sy;
            e += 2 * dx;
        }
    }
    paintCell(x1, y1);
}

void DrawModePainter::paintStroke(int fromX, int fromY, int toX, int toY, bool bigBrush) {
    if (!bigBrush) {
        paintLine(fromX, fromY, toX, toY);
        return;
    }
    for (int dy = kBigBrushFirstOffset; dy <= kBigBrushLastOffset; ++dy) {
        for (int dx = kBigBrushFirstOffset; dx <= kBigBrushLastOffset; ++dx) {
            paintLine(fromX + dx, fromY + dy, toX + dx, toY + dy);
        }
    }
}

} // namespace wayscout
