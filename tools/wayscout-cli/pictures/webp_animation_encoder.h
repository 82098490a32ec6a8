// Animated WebP through libwebp's animation encoder, every frame lossless, so each pixel of
// the animation is the pixel the window painted. The encoder keeps only what it needs to
// choose the next frame's encoding and the frames already encoded.
#pragma once

#include <webp/encode.h>
#include <webp/mux.h>

#include "tools/wayscout-cli/pictures/animation_encoder.h"

namespace wayscout::cli {

class WebpAnimationEncoder : public AnimationEncoder {
public:
    WebpAnimationEncoder(int width, int height);
    ~WebpAnimationEncoder() override;

    WebpAnimationEncoder(const WebpAnimationEncoder&) = delete;
    WebpAnimationEncoder& operator=(const WebpAnimationEncoder&) = delete;

    void addFrame(const PixelFrame& frame, std::int64_t timestampMs) override;
    std::vector<std::uint8_t> finish(std::int64_t endMs) override;
    int quantisedFrames() const override { return 0; }
    const char* colourNote() const override { return "lossless"; }

private:
    [[noreturn]] void fail(const char* what) const;

    int width_;
    int height_;
    WebPConfig config_{};
    WebPAnimEncoder* encoder_ = nullptr;
};

} // namespace wayscout::cli
