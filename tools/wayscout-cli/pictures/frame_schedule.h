// Which points of a search an animation shows. The animation is a row of equal time slots;
// each slot shows the search after a number of iterations, the last slot shows it ended.
// Slots that fall on the same iteration count make one frame held for all of them, so a
// short search is not padded with copies.
#pragma once

#include <cstdint>
#include <vector>

namespace wayscout::cli {

struct ScheduledFrame {
    std::int64_t iterations = 0; // the count to reach; for the end frame, the run's total
    int timeSlots = 1;           // how many time slots the frame is shown for
    bool end = false;            // the run's final state, whatever the count

    bool operator==(const ScheduledFrame&) const = default;
};

class FrameSchedule {
public:
    // slotCount slots from the start to the end, spaced evenly by iterations: slot k of
    // n - 1 at floor(k * total / (n - 1)), the last the end. One slot shows only the end.
    static FrameSchedule evenly(std::int64_t totalIterations, int slotCount);
    // A slot at every multiple of interval below the total, then the end.
    static FrameSchedule every(std::int64_t totalIterations, std::int64_t interval);
    // The frames every() would make, without making them.
    static std::int64_t everyFrameCount(std::int64_t totalIterations, std::int64_t interval);

    const std::vector<ScheduledFrame>& frames() const { return frames_; }
    int slotCount() const;

private:
    void addSlot(std::int64_t iterations);
    void addEnd(std::int64_t totalIterations);

    std::vector<ScheduledFrame> frames_;
};

} // namespace wayscout::cli
