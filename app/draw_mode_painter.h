// Draw Mode's terrain painting: one cell, a Bresenham line of cells between two stroke
// points, and a stroke segment with the small (one cell) or big (6 x 6) brush. The big brush
// is one line per brush cell, each shifted by the cell's offset, so a fast mouse leaves a
// solid band rather than a trail of squares. Cells outside the grid are skipped; the border
// may be painted, since leaving Draw Mode makes it walls again.
#pragma once

#include <cstdint>

namespace wayscout {

class World;

class DrawModePainter {
public:
    DrawModePainter(World& world, std::int32_t brushValue);

    // The brush's terrain into cell (x, y) when it lies in the grid; nothing else changes.
    void paintCell(int x, int y);
    // Every cell of the line from (x0, y0) to (x1, y1), both ends included.
    void paintLine(int x0, int y0, int x1, int y1);
    // The stroke from the previous point to the new one: one line for the small brush, for
    // the big brush one line per offset -3..2 in each direction, rows outermost.
    void paintStroke(int fromX, int fromY, int toX, int toY, bool bigBrush);

    std::uint8_t terrain() const { return terrain_; }

private:
    World& world_;
    std::uint8_t terrain_;
};

} // namespace wayscout
