/*
 * Runs a heap-based A* search on small worlds and checks its route and what its view paints. The
 * view tests compare the recorded texts or the frame's pixels with exact values, so a change in
 * expansion order, text or panel layout shows up here. World settings are made before the search
 * is built from them; a later change is followed by loadSettings, as in FinishedSearch.
 */
#include "search/no_closed/a_star_heap_integer_no_closed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/recording_device_context.h"
#include "tests/search/no_closed/no_closed_heap_test_support.h"
#include "tests/support/view_kit.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using namespace no_closed_test;
using namespace test_kit;

// One step puts the search under way from (10, 10) before the start jumps to (50, 50). The walk
// back from the goal must therefore stop at the cell the search was seeded from, not at
// world->start, which is not on this route.
TEST(AStarHeapIntegerNoClosed, RouteLeadsBackToTheSeedAfterTheStartMoves) {
    const CellIndex seed = cellIndex(10, 10);
    auto world = openWorld(seed, cellIndex(14, 10));
    Search s(std::move(world));
    s.search->step();
    // A left click moves the start without restarting the search.
    s.world->start = cellIndex(50, 50);
    s.search->loadSettings();
    s.runToEnd();
    ASSERT_TRUE(s.search->isFound());
    EXPECT_EQ(routeMoves(s.record), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(s.record.start, seed);

    // The report's walk ends at the seed too, so it reads as if the start had not moved.
    auto unmoved = openWorld(seed, cellIndex(14, 10));
    Search reference(std::move(unmoved));
    reference.runToEnd();
    const std::string report = paintOf(*s.search)->report();
    EXPECT_EQ(report, paintOf(*reference.search)->report());
    // 65537 is the length shown by a bounded walk that never meets its end cell, as with the
    // parent cycle in the A* Complete test.
    EXPECT_EQ(report.find("\nlength= 65537\n"), std::string::npos);
}

// ---- views ----

TEST(AStarHeapIntegerNoClosed, ReportBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(5, 2), cellIndex(9, 5), {.iterationsPerStep = kWholeSearch});
    world->uniformCost = 16.0f;
    world->diagonalCost = kDiagonalCost14;
    Search s(std::move(world));
    PixelFrame frame(800, 600);
    RecordingDeviceContext dc(&frame);
    paintSearch(*s.search, &frame, dc);
    const auto texts = dc.texts();
    ASSERT_FALSE(texts.empty());
    // Cell 517 is 2 x 256 + 5, the start (5, 2). It is the only heap entry, 6 bytes on one level.
    // Its g is 0, yet the g range ends at 1 because the largest value is counted up from 1.
    EXPECT_EQ(texts[0].text, "-- A* Heap, Integer, No Closed (v4) --\n"
                             "f 154 ... 154\ng 0 ... 1\nh 154 ... 154\n\n"
                             "struct size 90112 bytes\n(heap 24576 B)\n(world 65536 B)\n"
                             "[used heap 6 B]\nMAX NODES 65536\n\n"
                             "Best Node  517\nf 154\ng 0\nh 154\n\n"
                             "path found? Not yet...\nlength= 0\n");
    EXPECT_EQ(texts[0].align, TextAlign::Right);
    EXPECT_EQ(texts[0].rect, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(texts[2].text, "open 1 (1 heap levels)");
}

// A 4-direction search from (5, 2) to (8, 2) that ends with eight open entries.
struct FinishedSearch : Search {
    // The base has already built the search when the direction count changes, so loadSettings has
    // to pass it on before startSearch begins again. With kWholeSearch iterations per step, the
    // single step then reaches the end.
    FinishedSearch()
        : Search(openWorld(cellIndex(5, 2), cellIndex(8, 2), {.iterationsPerStep = kWholeSearch})) {
        world->directionCount = 4;
        search->loadSettings();
        search->startSearch(record);
        search->step();
    }
};

TEST(AStarHeapIntegerNoClosed, ReportAndCaptionsAfterASearch) {
    FinishedSearch s;
    ASSERT_TRUE(s.search->isFound());
    // The expansions are (5, 2), (6, 2) and (7, 2). They leave (4, 2), (5, 1), (5, 3), (6, 1), (6,
    // 3), (7, 1) and (7, 3) open, and also the start, entered again from (6, 2) at g 2. That makes
    // eight entries of 6 bytes, 48 in all, with (7, 3), cell 3 x 256 + 7 = 775, at the head.
    EXPECT_EQ(s.search->iterationsDone(), 3);
    PixelFrame frame(800, 600);
    RecordingDeviceContext dc(&frame);
    paintSearch(*s.search, &frame, dc);
    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, "-- A* Heap, Integer, No Closed (v4) --\n"
                             "f 5 ... 5\ng 1 ... 3\nh 2 ... 4\n\n"
                             "struct size 90112 bytes\n(heap 24576 B)\n(world 65536 B)\n"
                             "[used heap 48 B]\nMAX NODES 65536\n\n"
                             "Best Node  775\nf 5\ng 3\nh 2\n\n"
                             "path found? YES!\nlength= 3\n");
    struct Caption {
        const char* text;
        Rect rect;
    };
    // Text 0 is the report, so caption i is text i + 1. Eight entries fill 1 + 2 + 4 places and
    // begin a fourth heap level.
    const std::vector<Caption> captions{
        {"shortest path w/terrain", {0, 256, 256, 600}},
        {"open 8 (4 heap levels)", {0, 528, 256, 600}},
        {"f=blue g=green h=red", {0, 544, 256, 600}},
        {"visited (green) / impassable (red)", {520, 256, 776, 600}},
        {"routes", {520, 528, 776, 600}}};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(texts[i + 1].text, captions[i].text);
        EXPECT_EQ(texts[i + 1].rect, captions[i].rect) << captions[i].text;
        EXPECT_EQ(texts[i + 1].align, TextAlign::Centre);
    }
}

TEST(AStarHeapIntegerNoClosed, ReportsNoPathAndAnEmptyHeap) {
    auto world =
        openWorld(cellIndex(11, 11), cellIndex(20, 20), {.iterationsPerStep = kWholeSearch});
    // fillRect leaves out its end column and row: the start sits in a 3 x 3 pocket and the goal in
    // a single free cell, with wall between them. The search can only run its heap empty.
    world->fillTerrain(kWall);
    world->fillRect(10, 10, 13, 13, 0);
    world->fillRect(20, 20, 21, 21, 0);
    world->finishMap();
    world->presearchEnabled = 0;
    Search s(std::move(world));
    s.search->step();
    PixelFrame frame(800, 600);
    RecordingDeviceContext dc(&frame);
    paintSearch(*s.search, &frame, dc);
    const std::string report = dc.texts().at(0).text;
    // With no entry to compare, the ranges keep their initial values, smallest 65535 and largest
    // 1, and so read backwards.
    EXPECT_EQ(
        report.substr(0, report.find("\n\nstruct")),
        "-- A* Heap, Integer, No Closed (v4) --\nf 65535 ... 1\ng 65535 ... 1\nh 65535 ... 1");
    EXPECT_NE(report.find("[used heap 0 B]"), std::string::npos);
    EXPECT_NE(report.find("path found? NO PATH!\n"), std::string::npos);
    EXPECT_EQ(dc.texts().at(2).text, "open 0 (0 heap levels)");
}

TEST(AStarHeapIntegerNoClosed, PanelPixelsAfterASearch) {
    FinishedSearch s;
    PixelFrame frame(800, 600);
    RecordingDeviceContext dc(&frame);
    paintSearch(*s.search, &frame, dc);
    const std::uint32_t background = colourRefToPixel(s.world->schemeColours().first);
    struct Pixel {
        int x, y;
        std::uint32_t rgb;
    };
    // Panels are 256 pixels wide and start at x 0 or 520 and y 0 or 272, hence the offsets. In the
    // open panel (7, 3) has h 2 of 4, giving red 127, and (5, 3) has g 1 of 3, giving green 85. In
    // the routes panel the start has the colour of a move left, since it was entered again from
    // (6, 2).
    const std::vector<Pixel> expected{
        // path panel: terrain grey, start and goal marks, the path over them
        {0, 0, 0x0F0F0F},
        {10, 2, 0xFFFFFF},
        {4, 1, 0xFF0000},
        {9, 2, 0x00FF00},
        {8, 2, 0xFF0000},
        {7, 2, 0xFF0000},
        {7, 1, 0x00FF00},
        // open panel: h / hMax, g / gMax and f / fMax scaled to 255
        {7, 272 + 3, rgbPixel(127, 255, 255)},
        {5, 272 + 3, rgbPixel(255, 85, 255)},
        {8, 272 + 2, background},
        // visited panel
        {520 + 0, 0, 0xFF0000},
        {520 + 6, 2, 0x00FF00},
        {520 + 5, 2, 0x00FF00},
        {520 + 20, 20, 0x000000},
        // routes panel by arrival direction
        {520 + 7, 272 + 3, rgbPixel(255, 0, 0)},
        {520 + 6, 272 + 2, rgbPixel(127, 0, 255)},
        {520 + 5, 272 + 2, rgbPixel(255, 0, 127)},
        {520 + 20, 272 + 20, rgbPixel(0, 0, 255)},
        // outside every panel
        {258, 10, background},
    };
    for (const Pixel& p : expected) {
        EXPECT_EQ(frame.pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
    }
}

TEST(AStarHeapIntegerNoClosed, PaintWithoutAFrameDrawsNothing) {
    // A finished search has a route and open entries to draw, so an empty record can only come
    // from the null frame.
    FinishedSearch s;
    RecordingDeviceContext dc;
    paintSearch(*s.search, nullptr, dc);
    EXPECT_TRUE(dc.entries().empty());
}

} // namespace
} // namespace wayscout
