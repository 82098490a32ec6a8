/*
 * Paints a freshly built search that has taken no step and checks its report, the first and last
 * captions and the number of texts. Apart from the title and the "MAX world" label, the expected
 * report equals the one the heap search's own test expects for the same world, so a change to
 * shared figures or wording has to be made in both.
 */
#include "search/no_closed/development_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/recording_device_context.h"
#include "search/no_closed/a_star_heap_integer_no_closed.h"
#include "tests/search/no_closed/no_closed_heap_test_support.h"
#include "views/search_view.h"

namespace wayscout {
namespace {

using namespace no_closed_test;
using namespace test_kit;

TEST(DevelopmentSearch, ReportBeforeTheFirstStep) {
    auto world = openWorld(cellIndex(5, 2), cellIndex(9, 5), {.iterationsPerStep = kWholeSearch});
    world->uniformCost = 16.0f;
    world->diagonalCost = kDiagonalCost14;
    AiAgent record;
    // Construction alone puts the start in the heap, hence the 6 used bytes, so both costs must be
    // set before this line to count in the 154.
    DevelopmentSearch search(*world, record);
    PixelFrame frame(800, 600);
    RecordingDeviceContext dc(&frame);
    paintSearch(search, &frame, dc);
    const auto texts = dc.texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, "-- Development --\n"
                             "f 154 ... 154\ng 0 ... 1\nh 154 ... 154\n\n"
                             "struct size 90112 bytes\n(heap 24576 B)\n(world 65536 B)\n"
                             "[used heap 6 B]\nMAX world 65536\n\n"
                             "Best Node  517\nf 154\ng 0\nh 154\n\n"
                             "path found? Not yet...\nlength= 0\n");
    EXPECT_EQ(texts[0].align, TextAlign::Right);
    EXPECT_EQ(texts[1].text, "shortest path w/terrain");
    EXPECT_EQ(texts[5].text, "routes");
}

} // namespace
} // namespace wayscout
