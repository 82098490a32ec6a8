#include "host/routing_view.h"

#include <algorithm>
#include <cstdint>

#include "search/common/panel_painter.h"

namespace wayscout {
namespace {

// Cell (x, y) as the 2 x 2 block at (ox + 2x, oy + 2y); pixels outside the frame are
// skipped, so a frame smaller than the square is safe.
void drawBlock(PixelFrame& frame, int ox, int oy, int x, int y, std::uint32_t rgb) {
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = ox + 2 * x + dx;
            const int py = oy + 2 * y + dy;
            if (frame.contains(px, py)) {
                frame.setPixel(px, py, rgb);
            }
        }
    }
}

void drawRoute(PixelFrame& frame, int ox, int oy, const AiAgent& record,
               const HostDirectionTable& directions) {
    // A route runs to the end of the 2048 move bytes; a record that claimed more would
    // make the walk read past them.
    const int moves = std::min<int>(record.routeLength, kRouteCapacity - record.routeStart);
    int cell = record.start;
    for (int k = 0; k < moves; ++k) {
        const int x = cell & 255;
        const int y = cell >> 8;
        if (y >= 0 && y < kGridSize) {
            drawBlock(frame, ox, oy, x, y, record.colour);
        }
        const std::uint8_t move =
            record.routeSteps[static_cast<std::size_t>(record.routeStart + k)];
        cell += directions[std::min<std::size_t>(move, directions.size() - 1)].offset;
    }
}

} // namespace

void routingViewPaint(const World& world, std::span<const AiAgent> records,
                      const HostDirectionTable& directions, PixelFrame* pixels, DeviceContext& dc) {
    if (pixels == nullptr || pixels->pixels() == nullptr) {
        return;
    }
    PixelFrame& frame = *pixels;
    paintPrologue(world, frame, dc);
    // The grid at double size, centred: its half side is one grid side.
    const int ox = frame.width() / 2 - kGridSize;
    const int oy = frame.height() / 2 - kGridSize;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const auto grey = static_cast<std::uint32_t>((255 - 16 * world.terrainAt(x, y)) & 255);
            drawBlock(frame, ox, oy, x, y, grey * 0x010101u);
        }
    }
    for (const AiAgent& record : records) {
        if (record.routeLength > 0) {
            drawRoute(frame, ox, oy, record, directions);
        }
    }
}

} // namespace wayscout
