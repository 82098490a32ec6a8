/*
 * Checks the notice that tooSmallPaint draws when the window lacks room. The tests paint into a
 * PixelFrame through a RecordingDeviceContext and compare the recorded calls: the text lines with
 * their rectangles, the background and colours that come first, and the absence of calls when the
 * frame has no pixels.
 */
#include "display/too_small_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_device_context.h"
#include "tests/case_name.h"

namespace wayscout {
namespace {

struct ExpectedLine {
    std::string text;
    // Only the top edge varies; the rectangle otherwise reaches to the edges of the frame.
    int top;
};

struct TooSmallCase {
    const char* name;
    // A shortfall in pixels. Zero or less means that this dimension suffices, as with -72 below,
    // and no line is expected for it.
    int widthShort;
    int heightShort;
    std::vector<ExpectedLine> lines;
};

void PrintTo(const TooSmallCase& c, std::ostream* os) {
    *os << "short by " << c.widthShort << " x " << c.heightShort;
}

class TooSmallViewTest : public ::testing::TestWithParam<TooSmallCase> {};

TEST_P(TooSmallViewTest, DrawsTheNoticeAndTheShortLinesOneLineApart) {
    const TooSmallCase& c = GetParam();
    World world;
    PixelFrame frame(700, 500);
    RecordingDeviceContext dc(&frame);
    tooSmallPaint(world, frame, dc, c.widthShort, c.heightShort);

    const auto texts = dc.texts();
    // Stops on a mismatch, because the loop indexes both lists with the same counter.
    ASSERT_EQ(texts.size(), c.lines.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, c.lines[i].text);
        EXPECT_EQ(texts[i].rect, (Rect{0, c.lines[i].top, 700, 500}));
        EXPECT_EQ(texts[i].align, TextAlign::Centre);
    }
}

// The two newlines belong to the drawn text but do not move the next line, which still starts 16
// pixels down.
const char* const kNotice = "Window has been resized too small.\n\n";

INSTANTIATE_TEST_SUITE_P(
    Shorts, TooSmallViewTest,
    ::testing::Values(
        TooSmallCase{
            "WidthShortOnly", 1, -72, {{kNotice, 0}, {"<-- width short by 1 pixels -->", 16}}},
        TooSmallCase{"WidthAndHeightShort",
                     80,
                     28,
                     {{kNotice, 0},
                      {"<-- width short by 80 pixels -->", 16},
                      {">-- height short by 28 pixels --<", 32}}},
        // Without a width line the height line takes the first place under the notice.
        TooSmallCase{
            "HeightShortOnly", -20, 1, {{kNotice, 0}, {">-- height short by 1 pixels --<", 16}}}),
    CaseName{});

TEST(TooSmallView, StartsWithTheSchemeBackgroundAndColours) {
    World world;
    world.colourScheme = 3;
    const auto [background, text] = world.schemeColours();
    PixelFrame frame(300, 200);
    RecordingDeviceContext dc(&frame);
    tooSmallPaint(world, frame, dc, 480, 328);

    const auto& entries = dc.entries();
    // The three entries read below must exist before they are indexed.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0].call, RecordingDeviceContext::Call::FillRect);
    EXPECT_EQ(entries[0].rect, (Rect{0, 0, 300, 200}));
    EXPECT_EQ(entries[0].colour, background);
    EXPECT_EQ(entries[1].call, RecordingDeviceContext::Call::SetBkColor);
    EXPECT_EQ(entries[1].colour, background);
    EXPECT_EQ(entries[2].call, RecordingDeviceContext::Call::SetTextColor);
    EXPECT_EQ(entries[2].colour, text);
    // The last pixel of a 300 x 200 frame, so the fill has to reach the far corner.
    EXPECT_EQ(frame.pixel(299, 199), colourRefToPixel(background));
}

TEST(TooSmallView, DrawsNothingWithoutPixelMemory) {
    World world;
    // Both shortfalls are positive, so the empty frame is what suppresses the drawing.
    PixelFrame frame(0, 0);
    RecordingDeviceContext dc(&frame);
    tooSmallPaint(world, frame, dc, 780, 528);
    EXPECT_TRUE(dc.entries().empty());
}

} // namespace
} // namespace wayscout
