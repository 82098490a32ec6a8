#include "views/common/panel_painter.h"

namespace wayscout {

bool beginPaint(const World& world, PixelFrame* pixels, DeviceContext& dc) {
    if (pixels == nullptr || pixels->pixels() == nullptr) {
        return false;
    }
    paintPrologue(world, *pixels, dc);
    return true;
}

void drawReport(PixelFrame& frame, DeviceContext& dc, std::string_view text) {
    dc.drawText(text, clientRect(frame), TextAlign::Right);
}

void drawCaption(PixelFrame& frame, DeviceContext& dc, PanelSlot slot, std::string_view line,
                 const char* secondLine) {
    Rect rect{slot.left, slot.top + 256, slot.left + 256, frame.height()};
    dc.drawText(line, rect, TextAlign::Centre);
    if (secondLine != nullptr) {
        rect.top += 16;
        dc.drawText(secondLine, rect, TextAlign::Centre);
    }
}

void PanelPainter::mark(CellIndex cell, std::uint32_t rgb) {
    const int cx = cellX(cell);
    const int cy = cellY(cell);
    for (int y = cy - 1; y <= cy + 1; ++y) {
        for (int x = cx - 1; x <= cx + 1; ++x) {
            if (x >= 0 && x < kGridSize && y >= 0 && y < kGridSize) {
                set(x, y, rgb);
            }
        }
    }
}

} // namespace wayscout
