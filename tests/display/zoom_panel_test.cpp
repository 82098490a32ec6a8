/*
 * Checks that zoomPanel doubles the top left 256 x 256 pixels of a frame in place, so they cover
 * 512 x 512, leaves the rest alone and copes with a frame smaller than that.
 */
#include "display/zoom_panel.h"

#include <gtest/gtest.h>

namespace wayscout {
namespace {

// A distinct value for every pixel, so each copy can be traced to its source.
std::uint32_t marker(int x, int y) {
    // Distinct as long as x stays below 4096: pixel (1, 2) gives 8193.
    return static_cast<std::uint32_t>(y * 4096 + x);
}

TEST(ZoomPanel, EnlargesTheTopLeftPanelIntoTwoByTwoBlocks) {
    PixelFrame frame(800, 600);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            frame.setPixel(x, y, marker(x, y));
        }
    }
    zoomPanel(frame);

    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            // Source and target overlap, so this also proves that no source pixel is overwritten
            // before it is read. Pixel (5, 3) must hold marker(2, 1), which is 4098.
            ASSERT_EQ(frame.pixel(x, y), marker(x / 2, y / 2)) << x << "," << y;
        }
    }
    for (int y = 0; y < frame.height(); ++y) {
        // Column 512 is the first one outside the enlarged area.
        ASSERT_EQ(frame.pixel(512, y), marker(512, y)) << y;
    }
    for (int x = 0; x < frame.width(); ++x) {
        ASSERT_EQ(frame.pixel(x, 512), marker(x, 512)) << x;
    }
}

TEST(ZoomPanel, CornerPixelsFillTheirBlocks) {
    PixelFrame frame(780, 528);
    frame.setPixel(0, 0, 0x112233u);
    frame.setPixel(255, 255, 0x445566u);
    zoomPanel(frame);
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            EXPECT_EQ(frame.pixel(dx, dy), 0x112233u);
            EXPECT_EQ(frame.pixel(510 + dx, 510 + dy), 0x445566u);
        }
    }
    // These neighbours come from the untouched sources (1, 0) and (254, 255).
    EXPECT_EQ(frame.pixel(2, 0), 0u);
    EXPECT_EQ(frame.pixel(509, 510), 0u);
}

TEST(ZoomPanel, StaysInsideAFrameSmallerThanTheZoom) {
    // Both sides are below 512, so the copy is clipped: the last pixel (299, 99) comes from (149,
    // 49).
    PixelFrame frame(300, 100);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            frame.setPixel(x, y, marker(x, y));
        }
    }
    zoomPanel(frame);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            ASSERT_EQ(frame.pixel(x, y), marker(x / 2, y / 2)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace wayscout
