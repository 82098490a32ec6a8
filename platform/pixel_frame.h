// The off-screen frame every view paints into: 32-bit pixels 0x00RRGGBB, top-down rows,
// width x height, created zeroed for every paint. It lives in platform/ rather than display/
// because the searches (below display in the layering) paint their own panels into it.
#pragma once

#include <cstdint>
#include <vector>

namespace wayscout {

// Colours of the colour schemes and the device context are 0x00BBGGRR values; pixels are
// 0x00RRGGBB. Converting swaps red and blue.
using ColourRef = std::uint32_t;

constexpr std::uint32_t colourRefToPixel(ColourRef colour) {
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

constexpr std::uint32_t rgbPixel(unsigned red, unsigned green, unsigned blue) {
    return ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}

class PixelFrame {
public:
    PixelFrame(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Null when the frame has no pixel memory (an empty client area); views then draw nothing.
    std::uint32_t* pixels() { return pixels_.empty() ? nullptr : pixels_.data(); }
    const std::uint32_t* pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }

    std::uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, std::uint32_t value) { pixels_[index(x, y)] = value; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace wayscout
