// Each extra line moves the rectangle's top down by one 16-pixel line before it is drawn,
// so the lines stack under the notice in the order width, height.
#include "display/too_small_view.h"

#include <cstdio>

#include "views/common/panel_painter.h"

namespace wayscout {

void tooSmallPaint(const World& world, PixelFrame& frame, DeviceContext& dc, int widthShort,
                   int heightShort) {
    if (frame.pixels() == nullptr) {
        return;
    }
    paintPrologue(world, frame, dc);
    Rect rect = clientRect(frame);
    dc.drawText("Window has been resized too small.\n\n", rect, TextAlign::Centre);
    char line[64];
    if (widthShort > 0) {
        rect.top += 16;
        std::snprintf(line, sizeof line, "<-- width short by %d pixels -->", widthShort);
        dc.drawText(line, rect, TextAlign::Centre);
    }
    if (heightShort > 0) {
        rect.top += 16;
        std::snprintf(line, sizeof line, ">-- height short by %d pixels --<", heightShort);
        dc.drawText(line, rect, TextAlign::Centre);
    }
}

} // namespace wayscout
