#include "tools/wayscout-cli/pictures/webp_animation_encoder.h"

#include <limits>
#include <memory>
#include <string>

#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {
namespace {

// Lossless effort 0..9: low, since a long search brings many large frames and the panels
// compress well even so.
constexpr int kLosslessLevel = 1;

int milliseconds(std::int64_t timestampMs) {
    return static_cast<int>(std::min<std::int64_t>(timestampMs, std::numeric_limits<int>::max()));
}

} // namespace

WebpAnimationEncoder::WebpAnimationEncoder(int width, int height) : width_(width), height_(height) {
    WebPAnimEncoderOptions options;
    if (WebPAnimEncoderOptionsInit(&options) == 0 || WebPConfigInit(&config_) == 0 ||
        WebPConfigLosslessPreset(&config_, kLosslessLevel) == 0) {
        throw UsageError("this build's libwebp does not match its headers");
    }
    options.anim_params.loop_count = 0; // forever
    options.allow_mixed = 0;            // never a lossy frame
    encoder_ = WebPAnimEncoderNew(width, height, &options);
    if (encoder_ == nullptr) {
        throw UsageError("cannot start a WebP animation of " + std::to_string(width) + " x " +
                         std::to_string(height));
    }
}

WebpAnimationEncoder::~WebpAnimationEncoder() {
    WebPAnimEncoderDelete(encoder_);
}

void WebpAnimationEncoder::fail(const char* what) const {
    throw UsageError(std::string("cannot encode the WebP animation (") + what +
                     "): " + WebPAnimEncoderGetError(encoder_));
}

void WebpAnimationEncoder::addFrame(const PixelFrame& frame, std::int64_t timestampMs) {
    WebPPicture picture;
    if (WebPPictureInit(&picture) == 0) {
        fail("picture");
    }
    picture.use_argb = 1;
    picture.width = width_;
    picture.height = height_;
    if (WebPPictureAlloc(&picture) == 0) {
        fail("picture memory");
    }
    const std::unique_ptr<WebPPicture, void (*)(WebPPicture*)> owned(&picture, WebPPictureFree);
    // The frame's fourth byte is no alpha (Qt's text pixels carry 0xFF there, the views'
    // own pixels 0): every pixel is opaque.
    const std::uint32_t* source = frame.pixels();
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* row = picture.argb + static_cast<std::ptrdiff_t>(y) * picture.argb_stride;
        for (int x = 0; x < width_; ++x) {
            row[x] = 0xFF000000u | (*source++ & 0xFFFFFFu);
        }
    }
    if (WebPAnimEncoderAdd(encoder_, &picture, milliseconds(timestampMs), &config_) == 0) {
        fail("frame");
    }
}

std::vector<std::uint8_t> WebpAnimationEncoder::finish(std::int64_t endMs) {
    if (WebPAnimEncoderAdd(encoder_, nullptr, milliseconds(endMs), nullptr) == 0) {
        fail("end");
    }
    WebPData data;
    WebPDataInit(&data);
    if (WebPAnimEncoderAssemble(encoder_, &data) == 0) {
        fail("assembly");
    }
    std::vector<std::uint8_t> bytes(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    return bytes;
}

} // namespace wayscout::cli
