/*
 * Carries out fills and text calls with a painter opened once on the frame's memory and kept open
 * until destruction. The colour setters only store values, which the next drawText uses, so they
 * must be called before the text they are meant for. Without pixel memory the painter never
 * becomes active, and that is what the drawing calls test.
 */
#include "gui/paint/qt_device_context.h"

#include <algorithm>

#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace wayscout {

namespace {

// Right and bottom are exclusive: left 10 and right 20 give width 10, covering pixels 10 to 19.
QRect toQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

// Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor colourRefToQColor(ColourRef colour) {
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

QFont QtDeviceContext::textFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}

// The image borrows the frame's memory without copying it, with rows packed at 4 bytes a pixel: a
// width of 100 gives a stride of 400.
QtDeviceContext::QtDeviceContext(PixelFrame& frame)
    : image_(frame.pixels() == nullptr
                 ? QImage()
                 : QImage(reinterpret_cast<uchar*>(frame.pixels()), frame.width(), frame.height(),
                          static_cast<qsizetype>(frame.width()) * 4, QImage::Format_RGB32)) {
    if (image_.isNull()) {
        return; // no pixel memory: every call draws nothing
    }
    painter_.begin(&image_);
    painter_.setFont(textFont());
    ascent_ = painter_.fontMetrics().ascent();
}

QtDeviceContext::~QtDeviceContext() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void QtDeviceContext::fillRect(const Rect& rect, ColourRef colour) {
    if (!painter_.isActive()) {
        return;
    }
    painter_.fillRect(toQRect(rect), colourRefToQColor(colour));
}

void QtDeviceContext::setBkColor(ColourRef colour) {
    background_ = colourRefToQColor(colour);
}

void QtDeviceContext::setTextColor(ColourRef colour) {
    text_ = colourRefToQColor(colour);
}

void QtDeviceContext::drawText(std::string_view text, const Rect& rect, TextAlign align) {
    if (!painter_.isActive() || rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    // For example, a metrics height of 14 and an ascent of 11 put the baseline (16 - 14) / 2 + 11
    // = 12 pixels below the line's top.
    const QFontMetrics metrics = painter_.fontMetrics();
    // The glyph box sits centred in the line.
    const int baselineOffset = (kLineHeight - metrics.height()) / 2 + ascent_;
    painter_.save();
    painter_.setClipRect(toQRect(rect));
    painter_.setPen(text_);

    int top = rect.top;
    std::size_t begin = 0;
    // The last line has no newline, so find returns npos and min cuts it to the text's end; begin
    // then passes size and the loop stops. Empty text makes one pass and draws nothing.
    while (begin <= text.size() && top < rect.bottom) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const QString line =
            QString::fromLatin1(text.data() + begin, static_cast<qsizetype>(end - begin));
        if (!line.isEmpty()) {
            const int width = metrics.horizontalAdvance(line);
            // A line wider than the rectangle starts left of it. The clip then cuts its beginning
            // when right-aligned, or both ends when centred.
            const int left = align == TextAlign::Right
                                 ? rect.right - width
                                 : rect.left + (rect.right - rect.left - width) / 2;
            painter_.fillRect(QRect(left, top, width, kLineHeight), background_);
            painter_.drawText(left, top + baselineOffset, line);
        }
        // Blank lines advance too, so consecutive newlines leave a gap with no background painted.
        top += kLineHeight;
        begin = end + 1;
    }
    painter_.restore();
}

} // namespace wayscout
