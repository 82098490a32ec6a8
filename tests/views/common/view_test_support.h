// What a paint draws, for the tests of every search's view: the report (the one right-aligned
// text), the captions and the panel pixels of one paint, its calls recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixel_frame.h"
#include "platform/recording_device_context.h"
#include "views/search_view.h"
#include "world/world.h"

namespace wayscout::view_test_support {

// The statistics block: the one right-aligned text of a paint.
inline std::string reportOf(const RecordingDeviceContext& dc) {
    for (const auto& entry : dc.texts()) {
        if (entry.align == TextAlign::Right) {
            return entry.text;
        }
    }
    return {};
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

template <class Search>
std::unique_ptr<Painted> paintOf(Search& search, int frameWidth, int frameHeight) {
    auto painted = std::make_unique<Painted>(frameWidth, frameHeight);
    paintSearch(search, &painted->frame, painted->dc);
    return painted;
}

} // namespace wayscout::view_test_support
