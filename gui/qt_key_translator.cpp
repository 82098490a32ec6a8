/*
 * Fills a key stroke from two independent sources: the typed character comes from the event's
 * text, the key from its Qt code. Letters, digits and function keys are computed from their offset
 * in Qt's consecutive codes, keypad operators need the keypad modifier, and the remaining codes go
 * through a table that answers Key::None when nothing matches.
 */
#include "gui/qt_key_translator.h"

namespace wayscout {
namespace {

// Qt reports Shift+Tab as Backtab, so both become Tab and the stroke's shift flag tells them
// apart.
Key namedKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Pause:
        return Key::Pause;
    case Qt::Key_Insert:
        return Key::Insert;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    default:
        return Key::None;
    }
}

// The keypad's operator keys are virtual keys of their own; the main keyboard's are only
// the characters they type.
char keypadOperator(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Plus:
        return '+';
    case Qt::Key_Minus:
        return '-';
    case Qt::Key_Asterisk:
        return '*';
    case Qt::Key_Slash:
        return '/';
    default:
        return 0;
    }
}

// Returns 0 for empty or longer text and for anything outside 0x21 to 0x7E. Space is therefore no
// character here but a named key, and the control code 0x01 that Ctrl+A can produce is dropped.
char printableCharacter(const QString& text) {
    if (text.size() != 1) {
        return 0;
    }
    const char16_t c = text.front().unicode();
    return c > 0x20 && c < 0x7F ? static_cast<char>(c) : 0;
}

} // namespace

KeyStroke translateKeyEvent(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const int qtKey = event.key();
    KeyStroke stroke;
    stroke.alt = modifiers.testFlag(Qt::AltModifier);
    stroke.ctrl = modifiers.testFlag(Qt::ControlModifier);
    stroke.shift = modifiers.testFlag(Qt::ShiftModifier);
    stroke.character = printableCharacter(event.text());
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        // Key_C lies 2 after Key_A, giving 'C'. Qt's code is the same with or without Shift, so
        // case shows only in the character.
        stroke.key = asciiKey(static_cast<char>('A' + (qtKey - Qt::Key_A)));
    } else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        stroke.key = asciiKey(static_cast<char>('0' + (qtKey - Qt::Key_0)));
        // Digits keep the same key on both pads; only this flag separates them.
        stroke.keypad = keypad;
    } else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        stroke.key = functionKey(1 + (qtKey - Qt::Key_F1));
    } else if (const char op = keypadOperator(qtKey); op != 0 && keypad) {
        stroke.key = asciiKey(op);
        stroke.keypad = true;
    } else {
        // A main keyboard plus also lands here: its key is None and its character is '+'.
        stroke.key = namedKey(qtKey);
    }
    return stroke;
}

} // namespace wayscout
