#include "host/frame_ground.h"

namespace wayscout {

void paintPrologue(const World& world, PixelFrame& frame, DeviceContext& dc) {
    const auto [background, text] = world.schemeColours();
    dc.fillRect(clientRect(frame), background);
    dc.setBkColor(background);
    dc.setTextColor(text);
}

} // namespace wayscout
