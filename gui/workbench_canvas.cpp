#include "gui/workbench_canvas.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "app/workbench.h"
#include "gui/paint/qt_device_context.h"
#include "gui/qt_key_translator.h"
#include "platform/pixel_frame.h"

namespace wayscout {
namespace {

std::optional<MouseButton> workbenchButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// The frame pixel under a logical position; held within int so the conversion is defined
// wherever the pointer is.
int framePixel(qreal logical, qreal ratio) {
    const double pixel = std::floor(static_cast<double>(logical) * static_cast<double>(ratio));
    return static_cast<int>(
        std::clamp(pixel, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

WorkbenchCanvas::WorkbenchCanvas(Workbench& bench,
                                 std::function<void(const StatusLine&)> applyStatus,
                                 QWidget* parent)
    : QWidget(parent), bench_(bench), applyStatus_(std::move(applyStatus)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive whether or not a button is held, and the right button is the goal's, not
    // a context menu's.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void WorkbenchCanvas::invalidate() {
    paintPending_ = true;
    update();
}

bool WorkbenchCanvas::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The release of a button held now may go elsewhere.
        bench_.mouseInputLost();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // A key of the table goes to keyPressEvent instead of a menu mnemonic.
        auto* key = static_cast<QKeyEvent*>(event);
        if (bench_.handlesKey(translateKeyEvent(*key))) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab would otherwise move the focus instead of reaching the table.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void WorkbenchCanvas::keyPressEvent(QKeyEvent* event) {
    if (!bench_.keyPressed(translateKeyEvent(*event))) {
        QWidget::keyPressEvent(event);
    }
}

void WorkbenchCanvas::paintEvent(QPaintEvent*) {
    paintPending_ = false;
    applyStatus_(bench_.updateStatus());
    // The frame is in device pixels, so one frame pixel is one pixel on the screen.
    const qreal ratio = devicePixelRatioF();
    const int width = static_cast<int>(std::lround(this->width() * ratio));
    const int height = static_cast<int>(std::lround(this->height() * ratio));
    PixelFrame frame(width, height);
    if (frame.pixels() == nullptr) {
        return;
    }
    {
        QtDeviceContext dc(frame);
        bench_.composeFrame(frame, dc);
    }
    QImage image(reinterpret_cast<const uchar*>(frame.pixels()), width, height,
                 static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

QPoint WorkbenchCanvas::framePosition(const QMouseEvent& event) const {
    const qreal ratio = devicePixelRatioF();
    return QPoint(framePixel(event.position().x(), ratio), framePixel(event.position().y(), ratio));
}

void WorkbenchCanvas::mousePressEvent(QMouseEvent* event) {
    if (const std::optional<MouseButton> button = workbenchButton(event->button())) {
        const QPoint at = framePosition(*event);
        bench_.mousePressed(*button, at.x(), at.y());
    }
}

void WorkbenchCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = framePosition(*event);
    const Qt::MouseButtons buttons = event->buttons();
    bench_.mouseMoved(at.x(), at.y(),
                      HeldButtons{buttons.testFlag(Qt::LeftButton),
                                  buttons.testFlag(Qt::RightButton),
                                  buttons.testFlag(Qt::MiddleButton)});
}

void WorkbenchCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (const std::optional<MouseButton> button = workbenchButton(event->button())) {
        bench_.mouseReleased(*button);
    }
}

} // namespace wayscout
