// The device context of the window and of the PNG export: QPainter drawing on a QImage that
// wraps the frame's own pixel memory, so the views' direct pixel stores and the painted
// fills and texts land in the same buffer, in call order.
//
// Text is drawn line by line in one proportional sans font, each line 16 pixels high, with
// the background colour behind each line's own extent (an opaque text background), clipped
// to the rectangle. The frame must outlive the context; the painter ends with the context.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/device_context.h"
#include "platform/pixel_frame.h"

namespace wayscout {

class QtDeviceContext : public DeviceContext {
public:
    static constexpr int kLineHeight = 16;

    explicit QtDeviceContext(PixelFrame& frame);
    ~QtDeviceContext() override;

    QtDeviceContext(const QtDeviceContext&) = delete;
    QtDeviceContext& operator=(const QtDeviceContext&) = delete;

    void fillRect(const Rect& rect, ColourRef colour) override;
    void setBkColor(ColourRef colour) override;
    void setTextColor(ColourRef colour) override;
    void drawText(std::string_view text, const Rect& rect, TextAlign align) override;

    // The font every text is drawn in: DejaVu Sans at 12 pixels, whose glyph box fits the
    // 16-pixel line, narrow enough that every caption fits the 256 pixels under its panel
    // and every statistics header fits beside the panels of a 1000-pixel-wide window.
    static QFont textFont();

private:
    QImage image_;
    QPainter painter_;
    QColor background_{Qt::white};
    QColor text_{Qt::black};
    int ascent_ = 0;
};

// 0x00BBGGRR to a QColor.
QColor colourRefToQColor(ColourRef colour);

} // namespace wayscout
