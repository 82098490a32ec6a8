// Decodes an animated WebP (libwebp's animation decoder) or GIF (giflib) back into whole
// pictures, one at a time, so a test sees each frame as a browser would show it.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

namespace wayscout::cli {

struct AnimationInfo {
    int width = 0;
    int height = 0;
    int frameCount = 0;
    std::int64_t durationMs = 0;
    bool loopsForever = false;
};

// visit(index, picture, startMs, durationMs) for every frame in order. The picture lives
// only for the call. Throws std::runtime_error when the file does not decode.
using FrameVisitor =
    std::function<void(int index, const QImage& picture, std::int64_t startMs, int durationMs)>;
AnimationInfo readAnimation(const std::string& path, const FrameVisitor& visit);

} // namespace wayscout::cli
