/*
 * Pins how a paint turns cells and text into frame pixels and device calls. The recording context
 * logs each call and also fills the frame it was built on, so the first test can check both. The
 * other tests read pixels back from a fresh frame, where an untouched pixel is 0. A panel adds its
 * slot's left and top to a cell's x and y, and drops what falls outside the panel or the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/recording_device_context.h"
#include "views/common/panel_painter.h"

namespace wayscout {
namespace {

using Call = RecordingDeviceContext::Call;

TEST(PaintFrame, FillsTheClientAreaThenDrawsTheReportAndTheCaptions) {
    auto world = std::make_unique<World>();
    world->colourScheme = 3;
    PixelFrame frame(900, 600);
    RecordingDeviceContext dc(&frame);
    paintPrologue(*world, frame, dc);
    drawReport(frame, dc, "-- report --\nline");
    drawCaption(frame, dc, kBottomMiddle, "caption", "second line");

    const std::vector<RecordingDeviceContext::Entry>& calls = dc.entries();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].call, Call::FillRect);
    EXPECT_EQ(calls[0].rect, (Rect{0, 0, 900, 600}));
    // The device colour holds red in its low byte, the frame pixel in its high byte, so 0x00C0FFFF
    // here is the rgbPixel(255, 255, 192) read back below.
    EXPECT_EQ(calls[0].colour, 0x00C0FFFFu);
    EXPECT_EQ(calls[1].call, Call::SetBkColor);
    EXPECT_EQ(calls[1].colour, 0x00C0FFFFu);
    EXPECT_EQ(calls[2].call, Call::SetTextColor);
    EXPECT_EQ(calls[2].colour, 0x00303030u);
    EXPECT_EQ(frame.pixel(899, 599), rgbPixel(255, 255, 192));

    EXPECT_EQ(calls[3].text, "-- report --\nline");
    EXPECT_EQ(calls[3].rect, (Rect{0, 0, 900, 600}));
    EXPECT_EQ(calls[3].align, TextAlign::Right);
    EXPECT_EQ(calls[4].text, "caption");
    // The slot starts at (260, 272) and a panel is 256 high, so the caption starts at 272 + 256 =
    // 528. Its second line sits 16 lower, and both rectangles run down to the frame's bottom.
    EXPECT_EQ(calls[4].rect, (Rect{260, 528, 516, 600}));
    EXPECT_EQ(calls[4].align, TextAlign::Centre);
    EXPECT_EQ(calls[5].text, "second line");
    EXPECT_EQ(calls[5].rect, (Rect{260, 544, 516, 600}));
}

TEST(PaintFrame, NothingIsDrawnWithoutPixels) {
    auto world = std::make_unique<World>();
    RecordingDeviceContext dc;
    // One zero dimension is enough to refuse the paint, even with a height of 300.
    PixelFrame empty(0, 300);
    EXPECT_FALSE(beginPaint(*world, nullptr, dc));
    EXPECT_FALSE(beginPaint(*world, &empty, dc));
    EXPECT_TRUE(dc.entries().empty());

    PixelFrame frame(10, 10);
    EXPECT_TRUE(beginPaint(*world, &frame, dc));
    ASSERT_EQ(dc.entries().size(), 3u);
    EXPECT_EQ(dc.entries()[0].rect, (Rect{0, 0, 10, 10}));
}

// A 3 x 3 mark on a cell at the panel's edge draws only the pixels inside the panel.
TEST(PaintFrame, MarksAreClippedToThePanel) {
    const struct {
        const char* name;
        PanelSlot slot;
        CellIndex cell;
        // Pixels of the mark's colour in the whole frame: 2 x 2 at a corner, 3 x 2 on an edge, 3 x
        // 3 inside.
        int marked;
        std::vector<std::pair<int, int>> drawn;  // frame pixels
        std::vector<std::pair<int, int>> spared; // frame pixels just outside the panel
    } cases[] = {
        {"TopLeftCorner",
         kTopMiddle,
         cellIndex(0, 0),
         4,
         {{260, 0}, {261, 1}},
         {{259, 0}, {259, 1}}},
        {"BottomRightCorner",
         kTopLeft,
         cellIndex(255, 255),
         4,
         {{254, 254}, {255, 255}},
         {{256, 255}, {255, 256}, {256, 256}}},
        {"TopEdge", kBottomLeft, cellIndex(100, 0), 6, {{99, 272}, {101, 273}}, {{100, 271}}},
        {"Inside", kTopRight, cellIndex(100, 100), 9, {{619, 99}, {621, 101}}, {{618, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelFrame frame(800, 560);
        PanelPainter(frame, c.slot).mark(c.cell, kGoalMarkRgb);
        // Counting over the whole frame also catches a stray pixel that the spared list does not
        // name.
        int marked = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                marked += frame.pixel(x, y) == kGoalMarkRgb ? 1 : 0;
            }
        }
        EXPECT_EQ(marked, c.marked);
        for (const auto& [x, y] : c.drawn) {
            EXPECT_EQ(frame.pixel(x, y), kGoalMarkRgb) << x << "," << y;
        }
        for (const auto& [x, y] : c.spared) {
            EXPECT_EQ(frame.pixel(x, y), 0u) << x << "," << y;
        }
    }
}

TEST(PaintFrame, TerrainIsGreyAndPixelsPastTheFrameAreSkipped) {
    PixelFrame frame(300, 100); // smaller than the panel
    PanelPainter painter(frame, kTopMiddle);
    // Grey is 255 - 16 x terrain, so terrain 1 gives 239, or 0xEF. Only 40 of the panel's columns
    // fit, from x 260 to 299.
    painter.fillTerrain([](CellIndex cell) { return cellX(cell) % 16; });
    EXPECT_EQ(frame.pixel(260, 0), 0xFFFFFFu); // terrain 0
    EXPECT_EQ(frame.pixel(261, 99), 0xEFEFEFu);
    EXPECT_EQ(frame.pixel(275, 50), 0x0F0F0Fu); // terrain 15, a wall
    EXPECT_EQ(frame.pixel(259, 0), 0u);

    // Only the red byte is replaced; green and blue keep the terrain's grey.
    painter.setRed(cellIndex(1, 1), 0x80);
    EXPECT_EQ(frame.pixel(261, 1), 0x80EFEFu);
}

} // namespace
} // namespace wayscout
