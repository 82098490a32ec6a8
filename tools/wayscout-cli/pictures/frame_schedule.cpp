#include "tools/wayscout-cli/pictures/frame_schedule.h"

#include <algorithm>
#include <numeric>

namespace wayscout::cli {

FrameSchedule FrameSchedule::evenly(std::int64_t totalIterations, int slotCount) {
    FrameSchedule schedule;
    for (int k = 0; k + 1 < slotCount; ++k) {
        schedule.addSlot(k * totalIterations / (slotCount - 1));
    }
    schedule.addEnd(totalIterations);
    return schedule;
}

FrameSchedule FrameSchedule::every(std::int64_t totalIterations, std::int64_t interval) {
    FrameSchedule schedule;
    // The start has a slot even when the run ends without an iteration.
    std::int64_t iterations = 0;
    do {
        schedule.addSlot(iterations);
        iterations += interval;
    } while (iterations < totalIterations);
    schedule.addEnd(totalIterations);
    return schedule;
}

std::int64_t FrameSchedule::everyFrameCount(std::int64_t totalIterations, std::int64_t interval) {
    return std::max<std::int64_t>(1, (totalIterations + interval - 1) / interval) + 1;
}

int FrameSchedule::slotCount() const {
    return std::accumulate(
        frames_.begin(), frames_.end(), 0,
        [](int sum, const ScheduledFrame& frame) { return sum + frame.timeSlots; });
}

void FrameSchedule::addSlot(std::int64_t iterations) {
    if (!frames_.empty() && frames_.back().iterations == iterations) {
        ++frames_.back().timeSlots;
        return;
    }
    frames_.push_back({iterations, 1, false});
}

void FrameSchedule::addEnd(std::int64_t totalIterations) {
    frames_.push_back({totalIterations, 1, true});
}

} // namespace wayscout::cli
