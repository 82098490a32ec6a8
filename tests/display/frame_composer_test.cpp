#include "display/frame_composer.h"

#include <gtest/gtest.h>

namespace wayscout {
namespace {

struct ChoiceCase {
    int width;
    int height;
    DisplayFlags flags;
    bool routingView;
    FrameView view;
    bool zoom;
};

class ChooseViewTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseViewTest, PicksExactlyOneView) {
    const ChoiceCase& c = GetParam();
    const ViewChoice choice = chooseView(c.width, c.height, c.flags, c.routingView);
    EXPECT_EQ(choice.view, c.view);
    EXPECT_EQ(choice.zoom, c.zoom);
}

constexpr DisplayFlags kNone{false, false, false};
constexpr DisplayFlags kDraw{true, false, false};
constexpr DisplayFlags kPresearch{false, true, false};
constexpr DisplayFlags kZoom{false, false, true};
constexpr DisplayFlags kAll{true, true, true};
constexpr DisplayFlags kPresearchZoom{false, true, true};
constexpr DisplayFlags kDrawZoom{true, false, true};

INSTANTIATE_TEST_SUITE_P(
    FlagCombinations, ChooseViewTest,
    ::testing::Values(ChoiceCase{779, 600, kNone, false, FrameView::TooSmall, false},
                      ChoiceCase{1000, 527, kAll, true, FrameView::TooSmall, false},
                      ChoiceCase{700, 500, kZoom, false, FrameView::TooSmall, false},
                      ChoiceCase{780, 528, kNone, false, FrameView::Host, false},
                      ChoiceCase{780, 528, kZoom, false, FrameView::Host, true},
                      ChoiceCase{1000, 600, kZoom, true, FrameView::Host, false},
                      ChoiceCase{1000, 600, kNone, true, FrameView::Host, false},
                      ChoiceCase{1000, 600, kDraw, false, FrameView::DrawMode, false},
                      ChoiceCase{1000, 600, kDrawZoom, false, FrameView::DrawMode, false},
                      ChoiceCase{1000, 600, kAll, false, FrameView::DrawMode, false},
                      ChoiceCase{1000, 600, kPresearch, true, FrameView::Presearch, false},
                      ChoiceCase{1000, 600, kPresearchZoom, false, FrameView::Presearch, false}));

} // namespace
} // namespace wayscout
