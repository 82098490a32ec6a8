#include "indexed_frame.h"

#include <gif_lib.h>

#include <array>
#include <unordered_map>

#include "cli_options.h"

namespace wayscout::cli {
namespace {

constexpr std::size_t kMaxColours = 256;

std::size_t pixelCount(const PixelFrame& frame) {
    return static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(frame.height());
}

// False when the frame has more colours than a palette holds.
bool indexExactly(const PixelFrame& frame, IndexedFrame& indexed) {
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    const std::uint32_t* pixels = frame.pixels();
    const std::size_t count = pixelCount(frame);
    indexed.indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t colour = pixels[i] & 0xFFFFFFu;
        auto [entry, added] = indexOf.try_emplace(colour, 0);
        if (added) {
            if (indexed.palette.size() == kMaxColours) {
                return false;
            }
            entry->second = static_cast<std::uint8_t>(indexed.palette.size());
            indexed.palette.push_back(colour);
        }
        indexed.indices[i] = entry->second;
    }
    return true;
}

void quantise(const PixelFrame& frame, IndexedFrame& indexed) {
    const std::size_t count = pixelCount(frame);
    std::vector<GifByteType> red(count);
    std::vector<GifByteType> green(count);
    std::vector<GifByteType> blue(count);
    const std::uint32_t* pixels = frame.pixels();
    for (std::size_t i = 0; i < count; ++i) {
        red[i] = static_cast<GifByteType>(pixels[i] >> 16);
        green[i] = static_cast<GifByteType>(pixels[i] >> 8);
        blue[i] = static_cast<GifByteType>(pixels[i]);
    }
    std::array<GifColorType, kMaxColours> boxColours{};
    int colourCount = static_cast<int>(kMaxColours);
    indexed.indices.resize(count);
    if (GifQuantizeBuffer(static_cast<unsigned>(frame.width()),
                          static_cast<unsigned>(frame.height()), &colourCount, red.data(),
                          green.data(), blue.data(), indexed.indices.data(),
                          boxColours.data()) == GIF_ERROR) {
        throw UsageError("cannot reduce a frame to 256 colours: out of memory");
    }
    // The quantiser's colours are box means at 5 bits a channel; the means of the pixels
    // themselves keep a flat colour (a white panel, the black background) exact.
    std::vector<std::array<std::uint64_t, 4>> sums(static_cast<std::size_t>(colourCount));
    for (std::size_t i = 0; i < count; ++i) {
        auto& sum = sums[indexed.indices[i]];
        sum[0] += red[i];
        sum[1] += green[i];
        sum[2] += blue[i];
        ++sum[3];
    }
    indexed.palette.clear();
    for (const auto& sum : sums) {
        const std::uint64_t n = sum[3];
        const auto mean = [n](std::uint64_t total) {
            return n == 0 ? 0u : static_cast<unsigned>((total + n / 2) / n);
        };
        indexed.palette.push_back(rgbPixel(mean(sum[0]), mean(sum[1]), mean(sum[2])));
    }
    indexed.exact = false;
}

} // namespace

IndexedFrame indexFrame(const PixelFrame& frame) {
    IndexedFrame indexed;
    if (!indexExactly(frame, indexed)) {
        quantise(frame, indexed);
    }
    return indexed;
}

} // namespace wayscout::cli
