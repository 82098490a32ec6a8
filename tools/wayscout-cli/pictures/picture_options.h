// What a picture and an animation of a search are asked to be, and what an animation turned
// out to be: the render subcommand's options and results, without Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wayscout::cli {

enum class RenderView { Algorithm, Presearch, Routing };

struct PictureOptions {
    int width = 1000;
    int height = 600;
    RenderView view = RenderView::Algorithm;
    bool zoom = false;
};

constexpr const char* viewName(RenderView view) {
    switch (view) {
    case RenderView::Presearch:
        return "presearch";
    case RenderView::Routing:
        return "routing";
    case RenderView::Algorithm:
        break;
    }
    return "algorithm";
}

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

} // namespace wayscout::cli
