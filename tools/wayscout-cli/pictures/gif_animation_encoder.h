// Animated GIF through giflib. After the first, each frame holds only the rectangle that
// changed since the frame before, its unchanged pixels transparent, with its own palette
// (see IndexedFrame for how colours are kept or reduced), drawn over the picture and left
// in place. A frame is indexed when it is
// added but written when the next one comes, since a GIF frame carries its display time
// before its pixels; the frame before is kept to find what changed.
#pragma once

#include <gif_lib.h>

#include <optional>

#include "tools/wayscout-cli/pictures/animation_encoder.h"
#include "tools/wayscout-cli/pictures/indexed_frame.h"

namespace wayscout::cli {

class GifAnimationEncoder : public AnimationEncoder {
public:
    GifAnimationEncoder(int width, int height);
    ~GifAnimationEncoder() override;

    GifAnimationEncoder(const GifAnimationEncoder&) = delete;
    GifAnimationEncoder& operator=(const GifAnimationEncoder&) = delete;

    void addFrame(const PixelFrame& frame, std::int64_t timestampMs) override;
    std::vector<std::uint8_t> finish(std::int64_t endMs) override;
    int quantisedFrames() const override { return quantisedFrames_; }
    const char* colourNote() const override {
        return "256 colours a frame, median cut where a frame changes more";
    }

private:
    static int append(GifFileType* gif, const GifByteType* bytes, int length);
    void check(int result, const char* what) const;
    void writeLoopExtension();
    void writePending(std::int64_t untilMs);

    std::vector<std::uint8_t> bytes_;
    GifFileType* gif_ = nullptr;
    std::optional<PixelFrame> previous_;
    std::optional<IndexedFrame> pending_;
    std::int64_t pendingSinceMs_ = 0;
    int quantisedFrames_ = 0;
};

} // namespace wayscout::cli
