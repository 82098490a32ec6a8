// The frame the workbench window shows for one client size, painted from a session's
// current state: one composition, exactly as the window's paint does it, texts drawn with
// Qt on the frame's own memory. Both the still picture and every frame of an animation
// come from here.
#pragma once

#include "display/frame_composer.h"
#include "platform/pixel_frame.h"
#include "tools/wayscout-cli/pictures/picture_options.h"
#include "tools/wayscout-cli/runner/session.h"

namespace wayscout::cli {

class FramePainter {
public:
    // Puts the host into the routing view when the picture asks for it. A Qt application
    // must exist while the painter paints.
    FramePainter(Session& session, const PictureOptions& picture);

    // A fresh frame of the session as it is now.
    const PixelFrame& paint();

private:
    Session& session_;
    DisplayFlags flags_;
    PixelFrame frame_;
};

} // namespace wayscout::cli
