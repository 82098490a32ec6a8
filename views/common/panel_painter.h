// The frame every search view follows and the panel drawing they share: the first steps of
// a paint, the right-aligned statistics text, captions under the panel slots, and direct
// pixel stores into a 256 x 256 panel with the 3 x 3 start and goal marks clipped to the
// panel.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/frame_ground.h"
#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "search/common/number_rules.h"
#include "world/world.h"

namespace wayscout {

struct PanelSlot {
    int left;
    int top;
};

inline constexpr PanelSlot kTopLeft{0, 0};
inline constexpr PanelSlot kTopMiddle{260, 0};
inline constexpr PanelSlot kTopRight{520, 0};
inline constexpr PanelSlot kBottomLeft{0, 272};
inline constexpr PanelSlot kBottomMiddle{260, 272};
inline constexpr PanelSlot kBottomRight{520, 272};

// The first steps of every search's paint: false for a null frame or one without pixel
// memory, where nothing is drawn; otherwise the prologue, and true.
bool beginPaint(const World& world, PixelFrame* pixels, DeviceContext& dc);

// The statistics block, right-aligned over the whole client rectangle.
void drawReport(PixelFrame& frame, DeviceContext& dc, std::string_view text);

// A caption centred under the panel; a second line, if any, 16 pixels lower.
void drawCaption(PixelFrame& frame, DeviceContext& dc, PanelSlot slot, std::string_view line,
                 const char* secondLine = nullptr);

class PanelPainter {
public:
    PanelPainter(PixelFrame& frame, PanelSlot slot) : frame_(frame), slot_(slot) {}

    // Cell (x, y) at panel pixel (x, y); pixels outside the frame are skipped.
    void set(int x, int y, std::uint32_t rgb) {
        const int px = slot_.left + x;
        const int py = slot_.top + y;
        if (frame_.contains(px, py)) {
            frame_.setPixel(px, py, rgb);
        }
    }
    void set(CellIndex cell, std::uint32_t rgb) { set(cellX(cell), cellY(cell), rgb); }

    // Replaces only the red byte of the cell's pixel, for a view that lays one figure over
    // the colours an earlier pass left.
    void setRed(CellIndex cell, std::uint32_t red) {
        const int px = slot_.left + cellX(cell);
        const int py = slot_.top + cellY(cell);
        if (frame_.contains(px, py)) {
            frame_.setPixel(px, py, (frame_.pixel(px, py) & 0x00FFFFu) | ((red & 0xFFu) << 16));
        }
    }

    // A 3 x 3 square centred on the cell, clipped to the panel.
    void mark(CellIndex cell, std::uint32_t rgb);

    // The terrain grey of every cell; terrainOf(cell) yields 0..15.
    template <class TerrainOf> void fillTerrain(TerrainOf terrainOf) {
        for (int cell = 0; cell < kCellCount; ++cell) {
            set(static_cast<CellIndex>(cell),
                terrainGreyRgb(terrainOf(static_cast<CellIndex>(cell))));
        }
    }

private:
    PixelFrame& frame_;
    PanelSlot slot_;
};

inline constexpr std::uint32_t kStartMarkRgb = 0xFF0000u;
inline constexpr std::uint32_t kGoalMarkRgb = 0x00FF00u;
// The path of the shortest-path panels, red like the start mark.
inline constexpr std::uint32_t kPathRgb = 0xFF0000u;

// The grey terrain of every cell, then the red start and the green goal marks: the ground of
// every shortest-path panel.
template <class TerrainOf>
void paintTerrainWithMarks(PanelPainter& painter, TerrainOf terrainOf, CellIndex start,
                           CellIndex goal) {
    painter.fillTerrain(terrainOf);
    painter.mark(start, kStartMarkRgb);
    painter.mark(goal, kGoalMarkRgb);
}

// A colour component value / maximum x scale (255 unless a panel says otherwise), truncated
// toward zero, as the panels draw it.
inline std::uint32_t scaledComponent(double value, double maximum, double scale = 255.0) {
    return static_cast<std::uint32_t>(truncToInt64(value / maximum * scale)) & 0xFFu;
}

// The same component written as value x (1 / maximum) x scale, the form the float views
// use; the reciprocal is a double unless a view keeps it as a float.
inline std::uint32_t reciprocalScaledComponent(double value, double reciprocal,
                                               double scale = 255.0) {
    return static_cast<std::uint32_t>(truncToInt64(value * reciprocal * scale)) & 0xFFu;
}

// The routes panel's colour of each arrival direction 0..7 (up, right, down, left, up-right,
// down-right, down-left, up-left).
inline constexpr std::array<std::uint32_t, 8> kRouteColours{
    rgbPixel(0, 0, 255),   rgbPixel(127, 0, 255),   rgbPixel(255, 0, 0),   rgbPixel(255, 0, 127),
    rgbPixel(0, 255, 255), rgbPixel(127, 255, 255), rgbPixel(255, 255, 0), rgbPixel(255, 255, 127)};

} // namespace wayscout
