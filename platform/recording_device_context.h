// A device context that records every call, so tests can assert report texts, captions and
// their rectangles exactly. Bound to a frame, it also applies fills to the frame's pixels, so
// that pixel assertions see the background a real paint would leave.
#pragma once

#include <string>
#include <vector>

#include "platform/device_context.h"

namespace wayscout {

class RecordingDeviceContext : public DeviceContext {
public:
    enum class Call { FillRect, SetBkColor, SetTextColor, DrawText };

    struct Entry {
        Call call;
        Rect rect;
        ColourRef colour = 0;
        std::string text;
        TextAlign align = TextAlign::Centre;
    };

    explicit RecordingDeviceContext(PixelFrame* frame = nullptr) : frame_(frame) {}

    void fillRect(const Rect& rect, ColourRef colour) override;
    void setBkColor(ColourRef colour) override;
    void setTextColor(ColourRef colour) override;
    void drawText(std::string_view text, const Rect& rect, TextAlign align) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // The drawText entries only, in call order.
    std::vector<Entry> texts() const;

private:
    PixelFrame* frame_;
    std::vector<Entry> entries_;
};

} // namespace wayscout
