#include "tools/wayscout-cli/pictures/indexed_frame.h"

#include <gif_lib.h>

#include <array>
#include <unordered_map>

#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {
namespace {

constexpr std::size_t kMaxColours = 256;

// The area's pixels, rows top-down, the fourth byte cleared, and which of them changed.
struct AreaPixels {
    std::vector<std::uint32_t> colours;
    std::vector<bool> changed;
    std::vector<std::uint32_t> changedColours;
};

AreaPixels areaPixels(const PixelFrame& frame, const FrameArea& area, const PixelFrame* before) {
    AreaPixels pixels;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const std::uint32_t colour = frame.pixel(x, y) & 0xFFFFFFu;
            const bool changed = before == nullptr || (before->pixel(x, y) & 0xFFFFFFu) != colour;
            pixels.colours.push_back(colour);
            pixels.changed.push_back(changed);
            if (changed) {
                pixels.changedColours.push_back(colour);
            }
        }
    }
    return pixels;
}

// Indices of the colours, in a palette of at most maxColours; false when it would hold more.
bool indexExactly(const std::vector<std::uint32_t>& colours, std::size_t maxColours,
                  std::vector<std::uint32_t>& palette, std::vector<std::uint8_t>& indices) {
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    indices.resize(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto [entry, added] = indexOf.try_emplace(colours[i], 0);
        if (added) {
            if (palette.size() == maxColours) {
                return false;
            }
            entry->second = static_cast<std::uint8_t>(palette.size());
            palette.push_back(colours[i]);
        }
        indices[i] = entry->second;
    }
    return true;
}

// Each palette entry the mean of the pixels that take it; an entry no pixel takes is black.
std::vector<std::uint32_t> meansOf(const std::vector<std::uint32_t>& colours,
                                   const std::vector<std::uint8_t>& indices, std::size_t size) {
    std::vector<std::array<std::uint64_t, 4>> sums(size);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto& sum = sums[indices[i]];
        sum[0] += (colours[i] >> 16) & 0xFFu;
        sum[1] += (colours[i] >> 8) & 0xFFu;
        sum[2] += colours[i] & 0xFFu;
        ++sum[3];
    }
    std::vector<std::uint32_t> palette;
    for (const auto& sum : sums) {
        const std::uint64_t n = sum[3];
        const auto mean = [n](std::uint64_t total) {
            return n == 0 ? 0u : static_cast<unsigned>((total + n / 2) / n);
        };
        palette.push_back(rgbPixel(mean(sum[0]), mean(sum[1]), mean(sum[2])));
    }
    return palette;
}

int squaredDistance(std::uint32_t a, std::uint32_t b) {
    int total = 0;
    for (const int shift : {16, 8, 0}) {
        const int d =
            static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu);
        total += d * d;
    }
    return total;
}

// Each pixel takes the nearest palette entry, looked up once for each distinct colour.
void takeNearest(const std::vector<std::uint32_t>& colours,
                 const std::vector<std::uint32_t>& palette, std::vector<std::uint8_t>& indices) {
    std::unordered_map<std::uint32_t, std::uint8_t> nearest;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto [entry, added] = nearest.try_emplace(colours[i], 0);
        if (added) {
            int best = squaredDistance(colours[i], palette[0]);
            for (std::size_t k = 1; k < palette.size() && best > 0; ++k) {
                const int distance = squaredDistance(colours[i], palette[k]);
                if (distance < best) {
                    best = distance;
                    entry->second = static_cast<std::uint8_t>(k);
                }
            }
        }
        indices[i] = entry->second;
    }
}

// Median cut to at most maxColours, then a few rounds of moving every pixel to the nearest
// entry and every entry to the mean of its pixels: the quantiser's boxes are cut at 5 bits a
// channel, so its colours alone band gradients more than they must.
void quantise(const std::vector<std::uint32_t>& colours, std::size_t maxColours,
              std::vector<std::uint32_t>& palette, std::vector<std::uint8_t>& indices) {
    constexpr int kRefinements = 3;
    const std::size_t count = colours.size();
    std::vector<GifByteType> red(count);
    std::vector<GifByteType> green(count);
    std::vector<GifByteType> blue(count);
    for (std::size_t i = 0; i < count; ++i) {
        red[i] = static_cast<GifByteType>(colours[i] >> 16);
        green[i] = static_cast<GifByteType>(colours[i] >> 8);
        blue[i] = static_cast<GifByteType>(colours[i]);
    }
    std::array<GifColorType, kMaxColours> boxColours{};
    int colourCount = static_cast<int>(maxColours);
    indices.resize(count);
    // One row of the changed pixels: the quantiser looks at colours, not at places.
    if (GifQuantizeBuffer(static_cast<unsigned>(count), 1, &colourCount, red.data(), green.data(),
                          blue.data(), indices.data(), boxColours.data()) == GIF_ERROR) {
        throw UsageError("cannot reduce a frame to 256 colours: out of memory");
    }
    palette = meansOf(colours, indices, static_cast<std::size_t>(colourCount));
    for (int round = 0; round < kRefinements; ++round) {
        takeNearest(colours, palette, indices);
        palette = meansOf(colours, indices, palette.size());
    }
}

} // namespace

IndexedFrame indexFrame(const PixelFrame& frame, const FrameArea& area, const PixelFrame* before) {
    IndexedFrame indexed;
    indexed.area = area;
    const AreaPixels pixels = areaPixels(frame, area, before);
    const bool someUnchanged = pixels.changedColours.size() < pixels.colours.size();
    const std::size_t maxColours = someUnchanged ? kMaxColours - 1 : kMaxColours;
    std::vector<std::uint8_t> changedIndices;
    if (!indexExactly(pixels.changedColours, maxColours, indexed.palette, changedIndices)) {
        quantise(pixels.changedColours, maxColours, indexed.palette, changedIndices);
        indexed.exact = false;
    }
    if (someUnchanged) {
        indexed.transparentIndex = static_cast<int>(indexed.palette.size());
        indexed.palette.push_back(0); // shown as whatever was there
    }
    indexed.indices.resize(pixels.colours.size());
    for (std::size_t i = 0, k = 0; i < pixels.colours.size(); ++i) {
        indexed.indices[i] = pixels.changed[i]
                                 ? changedIndices[k++]
                                 : static_cast<std::uint8_t>(indexed.transparentIndex);
    }
    return indexed;
}

} // namespace wayscout::cli
