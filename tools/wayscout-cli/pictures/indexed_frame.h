// A frame, or a part of one, as a GIF holds it: a palette of at most 256 colours and an
// index per pixel. Given the frame before, pixels that did not change take a transparent
// index of their own, so they show what was there, cost the palette nothing and compress
// to almost nothing. The changed pixels keep every colour when they have 256 or fewer
// (255 beside the transparent index). With more, giflib's median-cut quantiser groups the
// colours (cut to their top 5 bits a channel) into boxes; then, three times, every pixel
// takes the nearest entry and every entry becomes the mean of its pixels. There is no
// dithering, so flat areas keep their exact colour and only gradients band.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_frame.h"

namespace wayscout::cli {

// A rectangle of a frame, in pixels.
struct FrameArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const FrameArea&) const = default;
};

struct IndexedFrame {
    FrameArea area;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, 1..256 entries
    std::vector<std::uint8_t> indices;  // one per pixel of the area, rows top-down
    int transparentIndex = -1;          // the pixels left as they were; -1 when none are
    bool exact = true;                  // every changed pixel kept its colour
};

// The area's pixels (inside the frame, not empty) with their own palette; before, when
// given, is the frame shown until now, of the same size.
IndexedFrame indexFrame(const PixelFrame& frame, const FrameArea& area,
                        const PixelFrame* before = nullptr);

} // namespace wayscout::cli
