// The few drawing calls the views make besides their direct pixel stores: a filled rectangle,
// the text and background colours, and text drawn centred or right-aligned in a rectangle.
// The Qt layer draws with QPainter on the frame's own memory; tests record the calls.
#pragma once

#include <string_view>

#include "platform/pixel_frame.h"

namespace wayscout {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class TextAlign { Centre, Right };

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    virtual void fillRect(const Rect& rect, ColourRef colour) = 0;
    virtual void setBkColor(ColourRef colour) = 0;
    virtual void setTextColor(ColourRef colour) = 0;
    // Multi-line text: lines split at '\n', each line 16 pixels below the previous one,
    // centred or right-aligned within the rectangle, starting at its top.
    virtual void drawText(std::string_view text, const Rect& rect, TextAlign align) = 0;
};

// The client rectangle of a frame: the whole frame, since a frame is the client area's size.
inline Rect clientRect(const PixelFrame& frame) {
    return Rect{0, 0, frame.width(), frame.height()};
}

} // namespace wayscout
