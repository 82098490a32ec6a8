#include "tools/wayscout-cli/pictures/frame_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace wayscout::cli {

void PrintTo(const ScheduledFrame& frame, std::ostream* out) {
    *out << "{" << frame.iterations << ", " << frame.timeSlots << (frame.end ? ", end}" : "}");
}

namespace {

struct ScheduleCase {
    const char* name;
    FrameSchedule schedule;
    std::vector<ScheduledFrame> frames;
};

TEST(FrameSchedule, SlotsFallOnIterationCountsAndEndOnTheEnd) {
    const ScheduleCase cases[] = {
        {"evenly, a long run",
         FrameSchedule::evenly(1000, 5),
         {{0, 1, false}, {250, 1, false}, {500, 1, false}, {750, 1, false}, {1000, 1, true}}},
        // floor(k * 10 / 3): every slot before the end lies below the total.
        {"evenly, rounding down",
         FrameSchedule::evenly(10, 4),
         {{0, 1, false}, {3, 1, false}, {6, 1, false}, {10, 1, true}}},
        {"evenly, fewer iterations than slots",
         FrameSchedule::evenly(2, 7),
         {{0, 3, false}, {1, 3, false}, {2, 1, true}}},
        {"evenly, a run without iterations",
         FrameSchedule::evenly(0, 100),
         {{0, 99, false}, {0, 1, true}}},
        {"evenly, two slots", FrameSchedule::evenly(500, 2), {{0, 1, false}, {500, 1, true}}},
        {"evenly, one slot is the end alone", FrameSchedule::evenly(500, 1), {{500, 1, true}}},
        {"every, a multiple",
         FrameSchedule::every(30, 10),
         {{0, 1, false}, {10, 1, false}, {20, 1, false}, {30, 1, true}}},
        {"every, a remainder",
         FrameSchedule::every(25, 10),
         {{0, 1, false}, {10, 1, false}, {20, 1, false}, {25, 1, true}}},
        {"every, longer than the run", FrameSchedule::every(7, 100), {{0, 1, false}, {7, 1, true}}},
        {"every, a run without iterations",
         FrameSchedule::every(0, 5),
         {{0, 1, false}, {0, 1, true}}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.schedule.frames(), c.frames);
    }
}

TEST(FrameSchedule, EverySlotIsCountedOnce) {
    EXPECT_EQ(FrameSchedule::evenly(2, 7).slotCount(), 7);
    EXPECT_EQ(FrameSchedule::evenly(0, 100).slotCount(), 100);
    EXPECT_EQ(FrameSchedule::every(25, 10).slotCount(), 4);
    for (const auto& [total, interval] : {std::pair{25, 10}, {30, 10}, {0, 5}, {7, 100}}) {
        EXPECT_EQ(FrameSchedule::everyFrameCount(total, interval),
                  static_cast<std::int64_t>(FrameSchedule::every(total, interval).frames().size()))
            << total << " every " << interval;
    }
}

} // namespace
} // namespace wayscout::cli
