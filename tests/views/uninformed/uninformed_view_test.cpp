// The paint the three uninformed searches share, run against each of them.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "platform/perf_counter.h"
#include "platform/recording_device_context.h"
#include "search/uninformed/breadth_first_search.h"
#include "search/uninformed/depth_first_search.h"
#include "search/uninformed/dijkstra_search.h"
#include "tests/views/uninformed/uninformed_view_support.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using namespace test_kit;
using namespace uninformed_view_test;

template <class Search> class UninformedSearchContract : public ::testing::Test {};

using Searches = ::testing::Types<BreadthFirstSearch, DepthFirstSearch, DijkstraSearch>;
TYPED_TEST_SUITE(UninformedSearchContract, Searches);

TYPED_TEST(UninformedSearchContract, PaintsNothingWithoutPixels) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(200, 200),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    AiAgent agent;
    auto search = std::make_unique<TypeParam>(*world, agent);
    RecordingDeviceContext dc;
    paintSearch(*search, nullptr, dc);
    PixelFrame empty(0, 0);
    paintSearch(*search, &empty, dc);
    EXPECT_TRUE(dc.entries().empty());
}

TYPED_TEST(UninformedSearchContract, PaintStartsWithTheSchemeBackground) {
    auto world = openWorld(cellIndex(20, 20), cellIndex(200, 200),
                           {.directions = 8, .iterationsPerStep = kWholeSearch});
    world->colourScheme = 3; // paper
    AiAgent agent;
    auto search = std::make_unique<TypeParam>(*world, agent);
    PixelFrame frame(kFrameWidth, kFrameHeight);
    RecordingDeviceContext dc(&frame);
    paintSearch(*search, &frame, dc);
    ASSERT_GE(dc.entries().size(), 4u);
    EXPECT_EQ(dc.entries()[0].call, RecordingDeviceContext::Call::FillRect);
    EXPECT_EQ(dc.entries()[0].colour, 0x00C0FFFFu);
    EXPECT_EQ(dc.entries()[1].colour, 0x00C0FFFFu);
    EXPECT_EQ(dc.entries()[2].colour, 0x00303030u);
    const auto texts = dc.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].align, TextAlign::Right);
    EXPECT_EQ(texts[0].rect, (Rect{0, 0, kFrameWidth, kFrameHeight}));
    // Outside every panel the background stays: paper is red 255, green 255, blue 192.
    EXPECT_EQ(frame.pixel(779, 100) & 0xFFFFFFu, 0xFFFFC0u);
}

} // namespace
} // namespace wayscout
