// An animation encoded frame by frame as the frames come: each frame is compressed when it
// is added, so only the encoded bytes grow with a long search, never a row of raw frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/pixel_frame.h"

namespace wayscout::cli {

class AnimationEncoder {
public:
    virtual ~AnimationEncoder() = default;

    // The frame is shown from timestampMs on; timestamps rise from 0. Every frame has the
    // size the encoder was made for.
    virtual void addFrame(const PixelFrame& frame, std::int64_t timestampMs) = 0;
    // Ends the last frame at endMs and returns the whole file. Nothing may follow.
    virtual std::vector<std::uint8_t> finish(std::int64_t endMs) = 0;
    // How many frames lost colours to fit the format.
    virtual int quantisedFrames() const = 0;
    // How the format treats colours, for the report: "lossless" or how it reduces them.
    virtual const char* colourNote() const = 0;
};

// GIF where the file name ends in ".gif" (any case), otherwise lossless WebP. Both loop
// forever.
std::unique_ptr<AnimationEncoder> makeAnimationEncoder(std::string_view fileName, int width,
                                                       int height);

} // namespace wayscout::cli
