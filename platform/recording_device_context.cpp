#include "platform/recording_device_context.h"

#include <algorithm>

namespace wayscout {

void RecordingDeviceContext::fillRect(const Rect& rect, ColourRef colour) {
    entries_.push_back({Call::FillRect, rect, colour, {}, TextAlign::Centre});
    if (frame_ == nullptr || frame_->pixels() == nullptr) {
        return;
    }
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, frame_->width());
    const int bottom = std::min(rect.bottom, frame_->height());
    const std::uint32_t pixel = colourRefToPixel(colour);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            frame_->setPixel(x, y, pixel);
        }
    }
}

void RecordingDeviceContext::setBkColor(ColourRef colour) {
    entries_.push_back({Call::SetBkColor, {}, colour, {}, TextAlign::Centre});
}

void RecordingDeviceContext::setTextColor(ColourRef colour) {
    entries_.push_back({Call::SetTextColor, {}, colour, {}, TextAlign::Centre});
}

void RecordingDeviceContext::drawText(std::string_view text, const Rect& rect, TextAlign align) {
    entries_.push_back({Call::DrawText, rect, 0, std::string(text), align});
}

std::vector<RecordingDeviceContext::Entry> RecordingDeviceContext::texts() const {
    std::vector<Entry> result;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(result),
                 [](const Entry& e) { return e.call == Call::DrawText; });
    return result;
}

} // namespace wayscout
