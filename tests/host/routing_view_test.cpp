#include "host/routing_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/recording_device_context.h"
#include "search/common/direction_table.h"

namespace wayscout {
namespace {

constexpr std::uint32_t kRouteRgb = 0x123456u;
constexpr std::uint32_t kOtherRgb = 0x00FE00u;

HostDirectionTable hostTable() {
    HostDirectionTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = HostDirection{kDirectionOffsets[i], kDirectionReverse[i]};
    }
    return table;
}

// A record whose route is the given moves from start, stored as a route write leaves it.
AiAgent routeRecord(CellIndex start, const std::vector<std::uint8_t>& moves, std::uint32_t rgb) {
    AiAgent record{};
    record.colour = rgb;
    record.start = start;
    record.routeLength = static_cast<std::uint16_t>(moves.size());
    record.routeStart = static_cast<std::uint16_t>(kRouteCapacity - moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        record.routeSteps[record.routeStart + i] = moves[i];
    }
    return record;
}

class RoutingViewTest : public ::testing::Test {
protected:
    RoutingViewTest() {
        world.fillTerrain(0);
        world.cells[cellIndex(40, 30)].terrain = 5;
        world.finishMap();
    }

    // The 2 x 2 block of cell (x, y) in a 1000 x 600 frame, whose square starts at (244, 44).
    void expectBlock(int x, int y, std::uint32_t rgb) const {
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                EXPECT_EQ(frame.pixel(244 + 2 * x + dx, 44 + 2 * y + dy), rgb)
                    << "cell " << x << "," << y;
            }
        }
    }

    void paint(std::span<const AiAgent> records) {
        routingViewPaint(world, records, hostTable(), &frame, dc);
    }

    World world;
    PixelFrame frame{1000, 600};
    RecordingDeviceContext dc{&frame};
};

TEST_F(RoutingViewTest, PrologueOnlyAndGreyTerrainInTheCentredSquare) {
    world.colourScheme = 3;
    paint({});
    using Call = RecordingDeviceContext::Call;
    ASSERT_EQ(dc.entries().size(), 3u);
    EXPECT_EQ(dc.entries()[0].call, Call::FillRect);
    EXPECT_EQ(dc.entries()[0].rect, (Rect{0, 0, 1000, 600}));
    EXPECT_EQ(dc.entries()[0].colour, 0x00C0FFFFu);
    EXPECT_EQ(dc.entries()[1].call, Call::SetBkColor);
    EXPECT_EQ(dc.entries()[2].call, Call::SetTextColor);
    EXPECT_EQ(dc.entries()[2].colour, 0x00303030u);

    expectBlock(0, 0, 0x0F0F0Fu);     // border wall
    expectBlock(255, 255, 0x0F0F0Fu); // last cell, bottom-right of the square
    expectBlock(1, 1, 0xFFFFFFu);     // free ground
    expectBlock(40, 30, 0xAFAFAFu);   // terrain 5: 255 - 80
    const std::uint32_t background = colourRefToPixel(0x00C0FFFFu);
    EXPECT_EQ(frame.pixel(243, 44), background);
    EXPECT_EQ(frame.pixel(244, 43), background);
    EXPECT_EQ(frame.pixel(756, 555), background);
}

TEST_F(RoutingViewTest, RouteCellsFromStartButNotTheGoal) {
    // right, right, down, down-right from (10, 10)
    const AiAgent record = routeRecord(cellIndex(10, 10), {1, 1, 2, 5}, kRouteRgb);
    paint(std::span(&record, 1));
    expectBlock(10, 10, kRouteRgb);
    expectBlock(11, 10, kRouteRgb);
    expectBlock(12, 10, kRouteRgb);
    expectBlock(12, 11, kRouteRgb);
    expectBlock(13, 12, 0xFFFFFFu); // the goal
    expectBlock(9, 10, 0xFFFFFFu);
}

TEST_F(RoutingViewTest, LaterRecordsPaintOverEarlierOnesAndEmptyRoutesDrawNothing) {
    std::array<AiAgent, 3> records{
        routeRecord(cellIndex(20, 20), {1, 1, 1}, kRouteRgb),
        routeRecord(cellIndex(21, 19), {2, 2}, kOtherRgb),
        routeRecord(cellIndex(30, 30), {}, kRouteRgb),
    };
    records[2].start = cellIndex(30, 30);
    paint(records);
    expectBlock(20, 20, kRouteRgb);
    expectBlock(21, 20, kOtherRgb);
    expectBlock(22, 20, kRouteRgb);
    expectBlock(21, 19, kOtherRgb);
    expectBlock(30, 30, 0xFFFFFFu);
}

TEST_F(RoutingViewTest, CellsOffTheGridRowsAreNotDrawn) {
    // Up from row 1 leaves the grid: rows -1 and -2 must not reach the frame above the square.
    const AiAgent upward = routeRecord(cellIndex(5, 1), {0, 0, 0, 1}, kRouteRgb);
    // Down from row 254 runs below it.
    const AiAgent downward = routeRecord(cellIndex(7, 254), {2, 2, 2}, kRouteRgb);
    const std::array<AiAgent, 2> records{upward, downward};
    paint(records);
    expectBlock(5, 1, kRouteRgb);
    expectBlock(5, 0, kRouteRgb);
    expectBlock(7, 254, kRouteRgb);
    expectBlock(7, 255, kRouteRgb);
    for (int y = 0; y < 44; ++y) {
        for (int x = 244; x < 756; ++x) {
            ASSERT_EQ(frame.pixel(x, y), 0u) << x << "," << y;
        }
    }
    for (int y = 556; y < 600; ++y) {
        for (int x = 244; x < 756; ++x) {
            ASSERT_EQ(frame.pixel(x, y), 0u) << x << "," << y;
        }
    }
}

TEST_F(RoutingViewTest, RouteClaimingMoreThanItsBytesStopsAtTheirEnd) {
    AiAgent record = routeRecord(cellIndex(50, 50), {1, 1}, kRouteRgb);
    record.routeLength = 40;
    paint(std::span(&record, 1));
    expectBlock(50, 50, kRouteRgb);
    expectBlock(51, 50, kRouteRgb);
    expectBlock(52, 50, 0xFFFFFFu);
}

TEST(RoutingView, NullFrameOrTinyFrameIsSafe) {
    World world;
    RecordingDeviceContext dc;
    routingViewPaint(world, {}, hostTable(), nullptr, dc);
    EXPECT_TRUE(dc.entries().empty());

    // A frame smaller than the square: the square starts at (-241, -246), so only the
    // blocks of cells near the centre land on it and the rest must be skipped.
    PixelFrame tiny(30, 20);
    const AiAgent record = routeRecord(cellIndex(125, 125), {7, 7, 7, 7}, kRouteRgb);
    routingViewPaint(world, std::span(&record, 1), hostTable(), &tiny, dc);
    EXPECT_EQ(tiny.pixel(9, 4), kRouteRgb);
    EXPECT_EQ(tiny.pixel(10, 5), kRouteRgb);
    EXPECT_EQ(tiny.pixel(7, 2), kRouteRgb); // one move up-left
    EXPECT_EQ(tiny.pixel(11, 6), 0xFFFFFFu);
    EXPECT_EQ(tiny.pixel(0, 0), 0xFFFFFFu);
}

} // namespace
} // namespace wayscout
