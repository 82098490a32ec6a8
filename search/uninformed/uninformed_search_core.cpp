#include "search/uninformed/uninformed_search_core.h"

#include <array>

#include "search/common/route_writer.h"

namespace wayscout {

namespace {

// The route panel's colour for each back direction, the way back to the parent; 8..15 none.
constexpr std::array<std::uint32_t, 16> kBackDirectionRgb{rgbPixel(0, 0, 255),
                                                          rgbPixel(127, 0, 255),
                                                          rgbPixel(255, 0, 0),
                                                          rgbPixel(255, 0, 127),
                                                          rgbPixel(0, 127, 255),
                                                          rgbPixel(127, 127, 255),
                                                          rgbPixel(255, 127, 0),
                                                          rgbPixel(255, 127, 127),
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0,
                                                          0};

} // namespace

void UninformedSearchCore::declareOptions(bool costsApply) {
    world.uniformCostApplies = costsApply;
    world.terrainCostApplies = costsApply;
    world.distanceMethodApplies = false;
    world.directionsApply = true;
}

void UninformedSearchCore::loadSettings() {
    SearchRun::loadSettings();
    directionCount = world.directionCount;
}

void UninformedSearchCore::syncTerrain() {
    timed([this] { grid.copyTerrain(world); });
}

bool UninformedSearchCore::beginPaint(PixelFrame* pixels, DeviceContext& dc) const {
    if (pixels == nullptr || pixels->pixels() == nullptr) {
        return false;
    }
    paintPrologue(world, *pixels, dc);
    return true;
}

void UninformedSearchCore::paintClosedNodes(PixelFrame& frame, DeviceContext& dc) const {
    char caption[32];
    std::snprintf(caption, sizeof caption, "closed nodes %d", closedCount);
    drawCaption(frame, dc, kBottomMiddle, caption);
    PanelPainter panel(frame, kBottomMiddle);
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (grid.state(static_cast<CellIndex>(cell)) == MarkedCell::kClosed) {
            panel.set(static_cast<CellIndex>(cell), kOpenClosedRgb);
        }
    }
}

void UninformedSearchCore::paintRoute(PixelFrame& frame, DeviceContext& dc) const {
    drawCaption(frame, dc, kTopMiddle, "route");
    PanelPainter panel(frame, kTopMiddle);
    for (int cell = 0; cell < kCellCount; ++cell) {
        const auto index = static_cast<CellIndex>(cell);
        panel.set(index, kBackDirectionRgb[grid.backDirection(index)]);
    }
}

} // namespace wayscout
