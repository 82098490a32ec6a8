// The paint sequence of every frame: exactly one view fills the frame, chosen from the
// client size, the shell's view flags and the host's routing view; the zoom of the first
// panel follows the host's views. The shell creates the frame and its device context, calls
// composeFrame and shows the frame.
#pragma once

#include "platform/device_context.h"
#include "platform/pixel_frame.h"
#include "world/world.h"

namespace wayscout {

// The smallest client area in which the views are drawn; below it the too-small screen.
inline constexpr int kMinClientWidth = 780;
inline constexpr int kMinClientHeight = 528;

struct DisplayFlags {
    bool drawMode = false;
    bool presearchView = false;
    bool zoomX2 = false;
};

// The shell's Draw Mode brush state, which the Draw Mode view shows beside the map.
struct DrawModeBrush {
    int brushValue = 15;
    bool bigBrush = false;
};

enum class FrameView { TooSmall, DrawMode, Presearch, Host };

struct ViewChoice {
    FrameView view;
    bool zoom; // enlarge the top-left panel after the view
};

ViewChoice chooseView(int width, int height, const DisplayFlags& flags, bool routingView);

} // namespace wayscout
