#include "tools/wayscout-cli/pictures/frame_painter.h"

#include "gui/paint/qt_device_context.h"

namespace wayscout::cli {

FramePainter::FramePainter(Session& session, const PictureOptions& picture)
    : session_(session), frame_(picture.width, picture.height) {
    session.host->setRoutingView(picture.view == RenderView::Routing);
    flags_.presearchView = picture.view == RenderView::Presearch;
    flags_.zoomX2 = picture.zoom;
}

const PixelFrame& FramePainter::paint() {
    // Every paint starts from a zeroed frame, as the window's does.
    frame_ = PixelFrame(frame_.width(), frame_.height());
    QtDeviceContext dc(frame_);
    composeFrame(frame_, dc, session_.world, *session_.host, flags_, DrawModeBrush{});
    return frame_;
}

} // namespace wayscout::cli
