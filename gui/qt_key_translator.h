// Turns a Qt key event into the toolkit-free key stroke the command table matches. Keypad
// keys are told apart by Qt::KeypadModifier; keypad Enter, and the keypad's Insert and
// Delete with NumLock off, are the same keys as the main ones, as they are to the table.
#pragma once

#include <QKeyEvent>

#include "app/key_stroke.h"

namespace wayscout {

KeyStroke translateKeyEvent(const QKeyEvent& event);

} // namespace wayscout
