// A frame as a GIF holds it: a palette of at most 256 colours and an index per pixel.
// A frame of 256 colours or fewer keeps every colour. A frame of more is reduced by
// giflib's median-cut quantiser, which groups the colours (cut to their top 5 bits a
// channel) into 256 boxes; each pixel takes the mean colour of the pixels in its box,
// without dithering, so flat areas keep their exact colour and only gradients band.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_frame.h"

namespace wayscout::cli {

struct IndexedFrame {
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, 1..256 entries
    std::vector<std::uint8_t> indices;  // one per pixel, rows top-down
    bool exact = true;                  // every pixel kept its colour
};

IndexedFrame indexFrame(const PixelFrame& frame);

} // namespace wayscout::cli
