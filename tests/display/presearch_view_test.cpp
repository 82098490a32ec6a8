#include "display/presearch_view.h"

#include <gtest/gtest.h>

#include "platform/recording_device_context.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

struct LabelColour {
    const char* name;
    std::uint8_t group;
    unsigned red, green, blue;
};

void PrintTo(const LabelColour& c, std::ostream* os) {
    *os << "label " << static_cast<int>(c.group);
}

class PresearchLabelTest : public ::testing::TestWithParam<LabelColour> {};

TEST_P(PresearchLabelTest, SpreadsTheLabelBitsOverTheComponents) {
    const LabelColour& c = GetParam();
    EXPECT_EQ(presearchLabelRgb(c.group), rgbPixel(c.red, c.green, c.blue));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, PresearchLabelTest,
    ::testing::Values(LabelColour{"Unlabelled", 255, 0, 255, 0}, LabelColour{"Wall", 0, 255, 0, 0},
                      LabelColour{"Area1", 1, 128, 0, 0}, LabelColour{"Area2", 2, 0, 128, 0},
                      LabelColour{"Area4", 4, 0, 0, 128}, LabelColour{"Area7", 7, 128, 128, 128},
                      LabelColour{"Area100", 100, 0, 1, 160},
                      LabelColour{"Area253", 253, 160, 33, 160},
                      // bit 7 adds nothing
                      LabelColour{"Area129WhoseBit7AddsNothing", 128 + 1, 128, 0, 0}),
    CaseName{});

TEST(PresearchView, DrawsTheGroupCountCentredOverTheClientArea) {
    World world;
    world.groupCount = 3;
    PixelFrame frame(1000, 600);
    RecordingDeviceContext dc(&frame);
    presearchViewPaint(world, frame, dc);

    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "3 groups of areas unpathable to each other");
    EXPECT_EQ(texts[0].rect, (Rect{0, 0, 1000, 600}));
    EXPECT_EQ(texts[0].align, TextAlign::Centre);
    EXPECT_EQ(dc.entries()[0].call, RecordingDeviceContext::Call::FillRect);
}

TEST(PresearchView, DrawsEachCellAsABlockCentredInTheClientArea) {
    World world;
    world.colourScheme = 0;
    world.cells[cellIndex(0, 0)].group = 1;
    world.cells[cellIndex(255, 255)].group = 253;
    world.cells[cellIndex(3, 1)].group = 255;
    world.cells[cellIndex(4, 1)].group = 0;
    // 1001 x 601: the origin is (500 - 256, 300 - 256) from the integer halves.
    PixelFrame frame(1001, 601);
    RecordingDeviceContext dc(&frame);
    presearchViewPaint(world, frame, dc);

    const int ox = 244;
    const int oy = 44;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            EXPECT_EQ(frame.pixel(ox + dx, oy + dy), rgbPixel(128, 0, 0));
            EXPECT_EQ(frame.pixel(ox + 510 + dx, oy + 510 + dy), rgbPixel(160, 33, 160));
            EXPECT_EQ(frame.pixel(ox + 6 + dx, oy + 2 + dy), rgbPixel(0, 255, 0));
            EXPECT_EQ(frame.pixel(ox + 8 + dx, oy + 2 + dy), rgbPixel(255, 0, 0));
        }
    }
    // Just outside the square: the white background.
    EXPECT_EQ(frame.pixel(ox - 1, oy), 0xFFFFFFu);
    EXPECT_EQ(frame.pixel(ox + 512, oy + 511), 0xFFFFFFu);
    EXPECT_EQ(frame.pixel(ox, oy + 512), 0xFFFFFFu);
}

TEST(PresearchView, AllWallMapShowsARedSquare) {
    World world;
    for (Cell& cell : world.cells) {
        cell = Cell{kWall, 0};
    }
    PixelFrame frame(780, 528);
    RecordingDeviceContext dc(&frame);
    presearchViewPaint(world, frame, dc);
    for (int y = 8; y < 520; ++y) {
        for (int x = 134; x < 646; ++x) {
            ASSERT_EQ(frame.pixel(x, y), 0xFF0000u) << x << "," << y;
        }
    }
}

} // namespace
} // namespace wayscout
