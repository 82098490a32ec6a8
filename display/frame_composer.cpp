#include "display/frame_composer.h"

namespace wayscout {

ViewChoice chooseView(int width, int height, const DisplayFlags& flags, bool routingView) {
    if (width < kMinClientWidth || height < kMinClientHeight) {
        return {FrameView::TooSmall, false};
    }
    if (flags.drawMode) {
        return {FrameView::DrawMode, false};
    }
    if (flags.presearchView) {
        return {FrameView::Presearch, false};
    }
    // The routing view has no panels to enlarge.
    return {FrameView::Host, flags.zoomX2 && !routingView};
}

} // namespace wayscout
