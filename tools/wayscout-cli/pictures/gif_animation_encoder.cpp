#include "tools/wayscout-cli/pictures/gif_animation_encoder.h"

#include <algorithm>
#include <array>
#include <string>

#include "tools/wayscout-cli/runner/usage_error.h"

namespace wayscout::cli {
namespace {

// The smallest rectangle that holds every pixel that differs; a single pixel when none does,
// so the frame still carries its time.
FrameArea changedArea(const PixelFrame& before, const PixelFrame& after) {
    int left = after.width();
    int right = -1;
    int top = after.height();
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (((before.pixel(x, y) ^ after.pixel(x, y)) & 0xFFFFFFu) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// GIF delays are in hundredths of a second; rounding both ends keeps the total right.
int centiseconds(std::int64_t fromMs, std::int64_t toMs) {
    return static_cast<int>((toMs + 5) / 10 - (fromMs + 5) / 10);
}

} // namespace

GifAnimationEncoder::GifAnimationEncoder(int width, int height) {
    int error = 0;
    gif_ = EGifOpen(this, &GifAnimationEncoder::append, &error);
    if (gif_ == nullptr) {
        throw UsageError(std::string("cannot start a GIF animation: ") + GifErrorString(error));
    }
    EGifSetGifVersion(gif_, true);
    check(EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr), "screen");
    writeLoopExtension();
}

GifAnimationEncoder::~GifAnimationEncoder() {
    if (gif_ != nullptr) {
        EGifCloseFile(gif_, nullptr);
    }
}

int GifAnimationEncoder::append(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* self = static_cast<GifAnimationEncoder*>(gif->UserData);
    self->bytes_.insert(self->bytes_.end(), bytes, bytes + length);
    return length;
}

void GifAnimationEncoder::check(int result, const char* what) const {
    if (result == GIF_ERROR) {
        throw UsageError(std::string("cannot encode the GIF animation (") + what +
                         "): " + GifErrorString(gif_->Error));
    }
}

// The application extension browsers read as "loop forever".
void GifAnimationEncoder::writeLoopExtension() {
    static constexpr char kApplication[] = "NETSCAPE2.0";
    static constexpr std::array<GifByteType, 3> kForever{1, 0, 0};
    check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE), "loop");
    check(EGifPutExtensionBlock(gif_, 11, kApplication), "loop");
    check(EGifPutExtensionBlock(gif_, static_cast<int>(kForever.size()), kForever.data()), "loop");
    check(EGifPutExtensionTrailer(gif_), "loop");
}

void GifAnimationEncoder::addFrame(const PixelFrame& frame, std::int64_t timestampMs) {
    if (pending_) {
        writePending(timestampMs);
    }
    const FrameArea area =
        previous_ ? changedArea(*previous_, frame) : FrameArea{0, 0, frame.width(), frame.height()};
    pending_ = indexFrame(frame, area, previous_ ? &*previous_ : nullptr);
    previous_ = frame;
    pendingSinceMs_ = timestampMs;
    quantisedFrames_ += pending_->exact ? 0 : 1;
}

void GifAnimationEncoder::writePending(std::int64_t untilMs) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = centiseconds(pendingSinceMs_, untilMs);
    control.TransparentColor = pending_->transparentIndex;
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()),
                           extension.data()),
          "timing");

    // A GIF palette has a power of two entries, at least two.
    const IndexedFrame& frame = *pending_;
    int size = 2;
    while (size < static_cast<int>(frame.palette.size())) {
        size *= 2;
    }
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t k = 0; k < frame.palette.size(); ++k) {
        const std::uint32_t c = frame.palette[k];
        colours[k] = GifColorType{static_cast<GifByteType>(c >> 16),
                                  static_cast<GifByteType>(c >> 8), static_cast<GifByteType>(c)};
    }
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    if (map == nullptr) {
        throw UsageError("cannot encode the GIF animation: out of memory");
    }
    const FrameArea& area = frame.area;
    const int described =
        EGifPutImageDesc(gif_, area.left, area.top, area.width, area.height, false, map);
    GifFreeMapObject(map);
    check(described, "frame");
    // giflib masks the pixels of the line it is given, so it gets a copy.
    std::vector<GifPixelType> row(static_cast<std::size_t>(area.width));
    for (int y = 0; y < area.height; ++y) {
        const auto first = frame.indices.begin() + static_cast<std::ptrdiff_t>(y) * area.width;
        std::copy(first, first + area.width, row.begin());
        check(EGifPutLine(gif_, row.data(), area.width), "pixels");
    }
    pending_.reset();
}

std::vector<std::uint8_t> GifAnimationEncoder::finish(std::int64_t endMs) {
    if (pending_) {
        writePending(endMs);
    }
    int error = 0;
    const int closed = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (closed == GIF_ERROR) {
        throw UsageError(std::string("cannot encode the GIF animation: ") + GifErrorString(error));
    }
    return std::move(bytes_);
}

} // namespace wayscout::cli
