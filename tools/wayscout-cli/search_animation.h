// A search as an animation: the run is made once as `render` makes it, to learn where it
// ends, then made again on a fresh session and painted at the iteration counts of a
// FrameSchedule, each frame the one the window shows at that point. Frames go to the
// encoder as they are painted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "frame_painter.h"

namespace wayscout::cli {

constexpr int kDefaultAnimationSlots = 100;
constexpr int kMaxAnimationFrames = 10000;
constexpr int kDefaultFramesPerSecond = 10;
constexpr int kMaxFramesPerSecond = 50;
// The final frame stays this long after its own slot, so a looping player shows the result.
constexpr std::int64_t kFinalHoldMs = 2000;

struct AnimationOptions {
    std::string file;
    int timeSlots = kDefaultAnimationSlots;
    std::optional<std::int64_t> every; // a slot every this many iterations instead
    int framesPerSecond = kDefaultFramesPerSecond;
};

struct AnimationResult {
    std::vector<std::uint8_t> bytes; // the whole file
    std::string state;               // of the run, as `run` reports it
    std::int64_t steps = 0;          // the run's steps at its own budget
    std::int64_t iterations = 0;     // the run's total
    int frames = 0;                  // distinct frames in the file
    int timeSlots = 0;
    std::int64_t durationMs = 0; // the final hold included
    int quantisedFrames = 0;
    std::string colours; // how the format kept the colours
};

// Throws UsageError as openSession does, and when --every would make more than
// kMaxAnimationFrames frames.
AnimationResult recordAnimation(const SearchOptions& options, const PictureOptions& picture,
                                const AnimationOptions& animation);

} // namespace wayscout::cli
