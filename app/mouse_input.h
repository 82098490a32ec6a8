// What the mouse does to the workbench. Outside Draw Mode the left button places the start
// and the right button the goal on the map of the top-left panel; in Draw Mode the left
// button picks the brush or starts a stroke on the double-size map and each move with the
// stroke active paints; the middle button switches Draw Mode in either mode; releasing the
// left or right button ends the stroke. So does anything that keeps the release from the
// canvas: a modal dialog opening, the window losing the mouse or the keyboard, or a move that
// comes with the left button up (its release went elsewhere), so no stroke outlives its
// button and paints on plain moves.
//
// Positions are client pixels as the window message carries them: each coordinate is an
// unsigned 16-bit value, so a position left of or above the client area (which a held
// button still reports) wraps to a large one and falls outside every region.
#pragma once

#include <cstdint>

namespace wayscout {

class Workbench;

enum class MouseButton { Left, Right, Middle };

struct ClientPoint {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
};

// A toolkit position in client pixels, each coordinate wrapped to 16 bits.
ClientPoint clientPoint(int x, int y);

// The buttons down when a move arrives.
struct HeldButtons {
    bool left = false;
    bool right = false;
    bool middle = false;
};

void mouseButtonDown(Workbench& bench, MouseButton button, ClientPoint point);
void mouseMove(Workbench& bench, ClientPoint point, HeldButtons held);
void mouseButtonUp(Workbench& bench, MouseButton button);
// The canvas will not see the release of a button held now: a modal dialog is opening, or
// the window lost the mouse or the keyboard.
void mouseInputLost(Workbench& bench);

} // namespace wayscout
