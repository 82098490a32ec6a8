// The client area of the workbench window. Each paint runs the paint sequence (status
// first, then one view into a fresh frame the size of the client area) and shows the frame
// one frame pixel per device pixel; nothing is erased first, the frame covers everything.
// Keys go to the command table, Tab included, and a key the table binds wins over a menu
// mnemonic, as an accelerator does. The left, right and middle buttons and every move, with
// or without a button held (and which are held), go to the workbench in frame pixels, and so
// does the loss of the keyboard or of the window's showing, after which a held button's
// release may never come; the canvas decides nothing.
#pragma once

#include <QWidget>
#include <functional>

#include "app/status_line.h"

namespace wayscout {

class Workbench;

class WorkbenchCanvas : public QWidget {
public:
    WorkbenchCanvas(Workbench& bench, std::function<void(const StatusLine&)> applyStatus,
                    QWidget* parent = nullptr);

    // Invalidate the whole area; the paint follows from the event loop.
    void invalidate();
    // Whether an invalidation has not been painted yet.
    bool paintPending() const { return paintPending_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The event's position in frame pixels, the frame being in device pixels.
    QPoint framePosition(const QMouseEvent& event) const;

    Workbench& bench_;
    std::function<void(const StatusLine&)> applyStatus_;
    bool paintPending_ = false;
};

} // namespace wayscout
