// What a paint draws, for the tests of every search's view: the report (the one right-aligned
// text), the captions and the panel pixels of one paint, its calls recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "views/common/panel_painter.h"
#include "views/search_view.h"
#include "world/world.h"

namespace wayscout::test_kit {

// The statistics block: the one right-aligned text of a paint.
inline std::string reportOf(const RecordingDeviceContext& dc) {
    for (const auto& entry : dc.texts()) {
        if (entry.align == TextAlign::Right) {
            return entry.text;
        }
    }
    return {};
}

// Paints the search into `frame`, its calls recorded in `dc`; returns the report.
template <class Search>
std::string reportOf(Search& search, PixelFrame& frame, RecordingDeviceContext& dc) {
    paintSearch(search, &frame, dc);
    return reportOf(dc);
}

template <class Search> std::string reportOf(Search& search, PixelFrame& frame) {
    RecordingDeviceContext dc(&frame);
    return reportOf(search, frame, dc);
}

// The pixel of cell (x, y) in a panel, without the unused fourth byte.
inline std::uint32_t panelPixel(const PixelFrame& frame, PanelSlot slot, int x, int y) {
    return frame.pixel(slot.left + x, slot.top + y) & 0xFFFFFFu;
}

// One paint into a frame large enough for every panel of the search, its calls recorded.
struct Painted {
    Painted(int width, int height) : frame(width, height), dc(&frame) {}

    PixelFrame frame;
    RecordingDeviceContext dc;

    std::string report() const { return reportOf(dc); }
    std::vector<std::string> captions() const {
        std::vector<std::string> result;
        for (const auto& entry : dc.texts()) {
            if (entry.align == TextAlign::Centre) {
                result.push_back(entry.text);
            }
        }
        return result;
    }
    std::uint32_t pixel(int panelLeft, int panelTop, CellIndex cell) const {
        return frame.pixel(panelLeft + cellX(cell), panelTop + cellY(cell));
    }
    std::uint32_t pixel(PanelSlot slot, CellIndex cell) const {
        return pixel(slot.left, slot.top, cell);
    }
};

// A cell's expected colour in the panel whose top-left corner is (left, top).
struct PanelPixel {
    int left;
    int top;
    CellIndex cell;
    std::uint32_t rgb;
};

inline void expectPixels(const Painted& painted, std::span<const PanelPixel> pixels) {
    for (const PanelPixel& p : pixels) {
        EXPECT_EQ(painted.pixel(p.left, p.top, p.cell), p.rgb)
            << p.left << "," << p.top << " cell " << cellX(p.cell) << "," << cellY(p.cell);
    }
}

// Large enough for the panels and captions of every search.
inline constexpr int kPaintWidth = 1000;
inline constexpr int kPaintHeight = 620;

template <class Search> std::unique_ptr<Painted> paintOf(Search& search) {
    auto painted = std::make_unique<Painted>(kPaintWidth, kPaintHeight);
    paintSearch(search, &painted->frame, painted->dc);
    return painted;
}

} // namespace wayscout::test_kit
