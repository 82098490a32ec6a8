// The shell's own state for the whole run: the flags the commands toggle, the Draw Mode
// brush, the frame timer's interval, the smallest client area the views are drawn in, the
// window class name and the repaint guard (the title bar's text is the status line's). Plain data
// with its start-up values; the workbench owns the one instance and the commands change it.
#pragma once

#include <cstdint>

namespace wayscout {

inline constexpr const char* kClassName = "WAYSCOUT2D";

struct ShellState {
    bool running = true;
    bool drawMode = false;
    bool presearchView = false;
    bool zoomX2 = false;
    bool strokeActive = false;
    bool bigBrush = false;
    std::int32_t brushValue = 15;
    std::int32_t lastCellX = 0;
    std::int32_t lastCellY = 0;
    std::int32_t timerIntervalMs = 100;
    std::int32_t minClientWidth = 780;
    std::int32_t minClientHeight = 528;
    const char* className = kClassName;
    // Keeps requestRepaint from re-entering itself.
    std::int32_t repaintGuard = 0;
};

} // namespace wayscout
