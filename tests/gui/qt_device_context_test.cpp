/*
 * Paints into small in-memory frames through QtDeviceContext, then reads the pixels back to check
 * where ink landed and in what colour. Several text tests use drawWhiteText to paint and inkBounds
 * to reduce the frame to the box of changed pixels, whose edges are compared with the rectangle
 * passed in. Rectangles are half-open: right and bottom lie one past the last pixel. Colours given
 * to the context hold red in the low byte, while frame pixels hold blue there.
 */
#include "gui/paint/qt_device_context.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <optional>

namespace wayscout {
namespace {

// Comparisons use the low 24 bits, so whatever painting leaves in a pixel's top byte does not
// matter.
constexpr std::uint32_t kRgbMask = 0xFFFFFFu;

// The smallest rectangle holding every pixel that differs from `background`.
std::optional<Rect> inkBounds(const PixelFrame& frame, std::uint32_t background) {
    std::optional<Rect> bounds;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // The background is compared unmasked, so it must be passed with a zero top byte, or
            // every pixel would count as ink.
            if ((frame.pixel(x, y) & kRgbMask) == background) {
                continue;
            }
            if (!bounds) {
                // The first differing pixel seeds a one-pixel box: (7, 3) gives {7, 3, 8, 4}. With
                // no such pixel the optional stays empty, so callers check it before reading
                // edges.
                bounds = Rect{x, y, x + 1, y + 1};
            }
            bounds->left = std::min(bounds->left, x);
            bounds->top = std::min(bounds->top, y);
            bounds->right = std::max(bounds->right, x + 1);
            bounds->bottom = std::max(bounds->bottom, y + 1);
        }
    }
    return bounds;
}

// White text on the black frame, with a black text background, so ink is only glyphs.
void drawWhiteText(PixelFrame& frame, std::string_view text, const Rect& rect, TextAlign align) {
    QtDeviceContext dc(frame);
    dc.setBkColor(0x000000u);
    dc.setTextColor(0xFFFFFFu);
    dc.drawText(text, rect, align);
}

TEST(QtDeviceContext, DrawsInTheDejaVuSansFont) {
    // QFontInfo describes the font Qt actually matched, not the one requested, so a substituted
    // fallback font fails here.
    const QFontInfo font(QtDeviceContext::textFont());
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(font.fixedPitch());
}

TEST(QtDeviceContext, FillsExactlyTheRectangleWithTheConvertedColour) {
    PixelFrame frame(40, 30);
    {
        QtDeviceContext dc(frame);
        // 0x00332211 means blue 0x33, green 0x22 and red 0x11, which the frame stores as 0x112233.
        dc.fillRect(Rect{5, 6, 15, 20}, 0x00332211u);
    }
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 6 && y < 20;
            ASSERT_EQ(frame.pixel(x, y) & kRgbMask, inside ? 0x112233u : 0u) << x << "," << y;
        }
    }
}

TEST(QtDeviceContext, CentredTextStandsInTheMiddleOfTheRectangleTop) {
    PixelFrame frame(400, 200);
    const Rect rect{100, 50, 300, 150};
    drawWhiteText(frame, "Open and closed", rect, TextAlign::Centre);
    const auto ink = inkBounds(frame, 0u);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->left, rect.left);
    EXPECT_LE(ink->right, rect.right);
    EXPECT_GE(ink->top, rect.top);
    // The text is centred sideways only: it keeps to the first line's height although the
    // rectangle is 100 pixels high.
    EXPECT_LE(ink->bottom, rect.top + QtDeviceContext::kLineHeight);
    EXPECT_NEAR((ink->left + ink->right) / 2.0, 200.0, 3.0);
    EXPECT_GT(ink->right - ink->left, 80); // fifteen characters of readable text
}

TEST(QtDeviceContext, RightAlignedTextEndsAtTheRightEdge) {
    PixelFrame frame(400, 100);
    const Rect rect{0, 10, 350, 100};
    drawWhiteText(frame, "YES!", rect, TextAlign::Right);
    const auto ink = inkBounds(frame, 0u);
    ASSERT_TRUE(ink.has_value());
    EXPECT_LE(ink->right, 350);
    // Ink may stop up to four pixels short of 350, because a glyph can have blank space on its
    // right.
    EXPECT_GE(ink->right, 346);
    EXPECT_GE(ink->top, 10);
}

TEST(QtDeviceContext, EachFurtherLineStandsSixteenPixelsLower) {
    PixelFrame single(200, 100);
    drawWhiteText(single, "Heap", Rect{0, 0, 200, 100}, TextAlign::Centre);
    PixelFrame triple(200, 100);
    // The two empty lines before the word must still take their height, 2 * 16 = 32 pixels.
    drawWhiteText(triple, "\n\nHeap", Rect{0, 0, 200, 100}, TextAlign::Centre);

    const auto first = inkBounds(single, 0u);
    const auto third = inkBounds(triple, 0u);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(third.has_value());
    EXPECT_EQ(third->top, first->top + 32);
    EXPECT_EQ(third->bottom, first->bottom + 32);
    EXPECT_EQ(third->left, first->left);
}

TEST(QtDeviceContext, RightAlignsEveryLineOfABlock) {
    PixelFrame frame(300, 100);
    drawWhiteText(frame, "Iterations\n7", Rect{0, 0, 300, 100}, TextAlign::Right);
    // The short second line ends at the same edge as the first.
    PixelFrame second(300, 100);
    // The leading newline puts the same digit on the second line with nothing above it. Its box
    // then shows where to compare the two frames.
    drawWhiteText(second, "\n7", Rect{0, 0, 300, 100}, TextAlign::Right);
    const auto seven = inkBounds(second, 0u);
    ASSERT_TRUE(seven.has_value());
    EXPECT_GE(seven->right, 296);
    EXPECT_GE(seven->top, 16);
    for (int y = seven->top; y < seven->bottom; ++y) {
        for (int x = seven->left; x < seven->right; ++x) {
            ASSERT_EQ(frame.pixel(x, y) & kRgbMask, second.pixel(x, y) & kRgbMask);
        }
    }
}

TEST(QtDeviceContext, PaintsTheBackgroundColourBehindEachLineOnly) {
    PixelFrame frame(300, 100);
    {
        QtDeviceContext dc(frame);
        dc.setBkColor(0x000000FFu);   // red
        dc.setTextColor(0x00FF0000u); // blue
        dc.drawText("ab\n\nabcd", Rect{0, 0, 300, 100}, TextAlign::Centre);
    }
    // The two-character line's box: centred, 16 pixels high, red wherever no glyph is.
    const auto redOrBlue = [&](int x, int y) {
        const std::uint32_t rgb = frame.pixel(x, y) & kRgbMask;
        return rgb != 0u;
    };
    // The red boxes count as ink too, so the bounds cover all three 16-pixel lines, rows 0 to 47.
    const auto ink = inkBounds(frame, 0u);
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(ink->top, 0);
    EXPECT_EQ(ink->bottom, 48);
    EXPECT_EQ(frame.pixel(ink->left, 47) & kRgbMask, 0xFF0000u);
    EXPECT_TRUE(redOrBlue(150, 0));
    EXPECT_TRUE(redOrBlue(150, 15));
    // The empty middle line and everything beside the boxes stay untouched.
    for (int x = 0; x < 300; ++x) {
        ASSERT_EQ(frame.pixel(x, 20) & kRgbMask, 0u) << x;
    }
    EXPECT_EQ(frame.pixel(0, 0) & kRgbMask, 0u);
    EXPECT_EQ(frame.pixel(299, 40) & kRgbMask, 0u);
    // The first line's box is narrower than the third's.
    int firstLeft = 0;
    // Row 8 lies inside the first line, so this finds that box's left edge. Both lines are
    // centred, so the narrower box starts further right.
    while (!redOrBlue(firstLeft, 8)) {
        ++firstLeft;
    }
    EXPECT_GT(firstLeft, ink->left);
}

TEST(QtDeviceContext, ClipsTextToTheRectangle) {
    PixelFrame frame(300, 60);
    // Only ten pixels high, less than one line, so the second line at row 16 falls wholly outside.
    const Rect rect{100, 0, 130, 10};
    {
        QtDeviceContext dc(frame);
        dc.setBkColor(0x000000FFu);
        dc.setTextColor(0xFFFFFFu);
        dc.drawText("a long line that overflows\nsecond", rect, TextAlign::Centre);
    }
    const auto ink = inkBounds(frame, 0u);
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(*ink, rect); // the opaque background fills the clipped box exactly
}

TEST(QtDeviceContext, AFrameWithoutPixelsDrawsNothing) {
    PixelFrame frame(0, 0);
    QtDeviceContext dc(frame);
    dc.fillRect(Rect{0, 0, 10, 10}, 0xFFFFFFu);
    dc.drawText("text", Rect{0, 0, 10, 10}, TextAlign::Right);
    EXPECT_EQ(frame.pixels(), nullptr);
}

TEST(QtDeviceContext, DirectPixelStoresAndPaintedCallsShareTheFrame) {
    PixelFrame frame(20, 20);
    QtDeviceContext dc(frame);
    dc.fillRect(Rect{0, 0, 20, 20}, 0x00FFFFFFu);
    // The pixel is stored while the context is still open, and the next fill does not cover it. A
    // context painting on a private copy would lose one of the two.
    frame.setPixel(3, 4, 0x123456u);
    dc.fillRect(Rect{10, 10, 20, 20}, 0x00000000u);
    EXPECT_EQ(frame.pixel(0, 0) & kRgbMask, 0xFFFFFFu);
    EXPECT_EQ(frame.pixel(3, 4), 0x123456u);
    EXPECT_EQ(frame.pixel(15, 15) & kRgbMask, 0u);
}

} // namespace
} // namespace wayscout
